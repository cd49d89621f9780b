#include "ArrangementLoaders.h"

#include "app/Diagnostics.h"
#include "app/StandInWindow.h"

namespace ArrangementLoaders {

namespace {

void open(const QString &window, const char *action, qint64 id, qint64 channel)
{
    Diagnostics::log(
        QStringLiteral("%1 is not available yet: %2 of %3").arg(window, QLatin1String(action)).arg(id));
    StandInWindow &w = StandInWindow::Named(window);
    w.setProperty("Action", QString::fromLatin1(action));
    w.setProperty("mPrgID", id);
    w.setProperty("mCHAN", channel);
    w.show();
    w.raise();
}

}  // namespace

void OpenSetupLoader(const char *action, qint64 setupId)
{
    open(QStringLiteral("SetupLoader"), action, setupId, 0);
}

}  // namespace ArrangementLoaders
