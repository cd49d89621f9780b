#include "Vyx_File_Module.h"

#include "app/Diagnostics.h"

namespace Vyx_File_Module {

bool Save_All_As(bool, const QByteArray &)
{
    Diagnostics::log(QStringLiteral("whole-instrument file: no data-file writer yet, nothing saved"));
    return false;
}

void PreLoad_Vyx()
{
    Diagnostics::log(QStringLiteral("data folder: no data-file reader yet, nothing loaded"));
}

void PreSave_App()
{
    // The data files' record formats come with the data-file readers and writers; until then
    // there is nothing of the store that could be written in a form the loader reads back.
    Diagnostics::log(QStringLiteral("data folder: no data-file writer yet, nothing saved"));
}

}  // namespace Vyx_File_Module
