/*
 * Keeps the loader window's content in one object that outlives each window, so Event_Open() has
 * to replace whatever an earlier use left, and Event_Close() frees the object set.
 */
#include "VyxLoadCont.h"

#include "files/Orf_FileM_Module.h"
#include "files/ROM_Obj_Module.h"

namespace {

constexpr int kSetupArrangementFile = 14;  // the file dialogs' kind of a setup arrangement file

}  // namespace

void VyxLoadCont::Event_Open()
{
    VyxmOBJ = std::make_unique<VyxClass>();
    Loaded = false;
    SAX = {};
    DepRows.clear();
    mSetID = mPrgID = mAlgID = 0;
    ROM_Obj_Module::Initialize_ROM_Obj();
}

void VyxLoadCont::Event_Close()
{
    VyxmOBJ.reset();
    Loaded = false;
    SAX = {};
    DepRows.clear();
}

bool VyxLoadCont::Save_Setup_Arrangements(bool ask, const QString &nameOrPath)
{
    if (!SAX.ObjSet.OK())
        return false;
    const QByteArray text = SAX.RenderSTP(mSetID);
    // An empty rendering stops here, before the shared file data is replaced or anything is
    // written.
    if (text.isEmpty())
        return false;
    Orf_FileM_Module::FILEMANData = text;
    return Orf_FileM_Module::WriteChosen(kSetupArrangementFile, ask, nameOrPath, text);
}

VyxLoadCont &Vyx_Loader_VyxPrgC()
{
    static VyxLoadCont content;
    return content;
}
