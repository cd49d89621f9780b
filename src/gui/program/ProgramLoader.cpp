#include "ProgramLoader.h"

#include "librarian/ArrangementLoaders.h"

namespace ProgramLoader {

void SaveProgram(qint64 programId, qint64 channel)
{
    ArrangementLoaders::OpenProgramLoader("SaveProgram", programId, channel);
}

void LoadProgram(qint64 programId, qint64 channel)
{
    ArrangementLoaders::OpenProgramLoader("LoadProgram", programId, channel);
}

}  // namespace ProgramLoader
