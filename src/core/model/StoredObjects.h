#pragma once
#include "Vyx_Program_Setup_Module.h"
#include "app/Declaration_Module.h"
#include "model/VyxClass.h"

// The program or setup an ID holds in the editor's store; null when the ID lies outside the
// store or holds nothing.
namespace StoredObjects {

inline ObjProgramClass *Program(qint64 id)
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    if (!store || id < 1 || id >= VyxClass::kStoreEntries)
        return nullptr;
    ObjProgramClass &p = store->Program(int(id));
    return p.OK() ? &p : nullptr;
}

inline ObjSetupClass *Setup(qint64 id)
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    if (!store || id < 1 || id >= VyxClass::kStoreEntries)
        return nullptr;
    ObjSetupClass &s = store->Setup(int(id));
    return s.OK() ? &s : nullptr;
}

}  // namespace StoredObjects
