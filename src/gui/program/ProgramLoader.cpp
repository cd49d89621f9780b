#include "ProgramLoader.h"

#include "app/Diagnostics.h"
#include "app/StandInWindow.h"

namespace ProgramLoader {

namespace {

void request(const char *action, qint64 programId, qint64 channel)
{
    Diagnostics::log(QStringLiteral("program arrangement window is not available yet: %1 of program %2")
                         .arg(QLatin1String(action))
                         .arg(programId));
    StandInWindow &w = StandInWindow::Named(QStringLiteral("ProgramLoader"));
    // The properties are set before show, so the window already holds this request when it
    // appears.
    w.setProperty("Action", QString::fromLatin1(action));
    w.setProperty("mPrgID", programId);
    w.setProperty("mCHAN", channel);
    w.show();
}

}  // namespace

void SaveProgram(qint64 programId, qint64 channel)
{
    request("SaveProgram", programId, channel);
}

void LoadProgram(qint64 programId, qint64 channel)
{
    request("LoadProgram", programId, channel);
}

}  // namespace ProgramLoader
