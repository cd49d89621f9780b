#include "VyxLoadCont.h"

#include "files/ROM_Obj_Module.h"
#include "files/SetupArrangementFile.h"

void VyxLoadCont::Event_Open()
{
    Empty();
    ROM_Obj_Module::Initialize_ROM_Obj();
}

void VyxLoadCont::Empty()
{
    VyxmOBJ = std::make_unique<VyxClass>();
    Loaded = false;
    SAX = {};
    DepRows.clear();
    mSetID = mPrgID = mAlgID = 0;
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
    return SetupArrangementFile::Save(SAX, mSetID, ask, nameOrPath);
}

VyxLoadCont &Vyx_Loader_VyxPrgC()
{
    static VyxLoadCont content;
    return content;
}
