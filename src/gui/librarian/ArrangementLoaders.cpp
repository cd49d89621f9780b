#include "ArrangementLoaders.h"

#include "app/Diagnostics.h"
#include "app/StandInWindow.h"
#include "librarian/SetupLoader.h"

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

void OpenProgramLoader(const char *action, qint64 programId, qint64 channel)
{
    open(QStringLiteral("ProgramLoader"), action, programId, channel);
}

void OpenSetupLoader(const char *action, qint64 setupId)
{
    const QLatin1String name(action);
    if (name == QLatin1String("SaveSetup"))
        SetupLoader().SaveSetup(setupId);
    else if (name == QLatin1String("LoadSetup"))
        SetupLoader().LoadSetup(setupId);
    else
        SetupLoader().ShowMeX(setupId);
}

}  // namespace ArrangementLoaders
