/*
 * Moves a mixer library text to and from disk, through the file dialog when asked or when no path
 * is given, else directly; a load leaves its text in FILEMANData.
 */
#include "Mix_Files.h"

#include "app/MacModule.h"
#include "files/Orf_FileM_Module.h"

namespace Mix_Module {

namespace {
constexpr int kMixerLibraryKind = 8;
}

bool Save_Single_Mixer(const QByteArray &text, bool ask, const QString &path)
{
    if (ask || path.isEmpty()) {
        Orf_FileM_Module::FILEMANData = text;
        return Orf_FileM_Module::SetFileDial(kMixerLibraryKind, 2, path);
    }
    return MacModule::Save_File(path, text);
}

bool LoadTo_Single_Mixer(bool ask, const QString &path)
{
    if (ask || path.isEmpty()) {
        // Emptied first, so text left from earlier cannot count as loaded.
        Orf_FileM_Module::FILEMANData.clear();
        if (!Orf_FileM_Module::SetFileDial(kMixerLibraryKind, 1, path))
            return false;
        return !Orf_FileM_Module::FILEMANData.isEmpty();
    }
    Orf_FileM_Module::FILEMANData = Orf_FileM_Module::Load_File(path);
    return !Orf_FileM_Module::FILEMANData.isEmpty();
}

}  // namespace Mix_Module
