/*
 * Finds a velocity pattern's store entry; null without a store or for an id out of range.
 */
#include "ObjPatVelClass.h"

#include "VyxClass.h"
#include "app/Declaration_Module.h"

ObjImage *PatVelKind::Entry(int id)
{
    VyxClass *store = Declaration_Module::VyxOBJ;
    return store && id >= 0 && id < VyxClass::kStoreEntries ? &store->Patt_Vel(id) : nullptr;
}
