/*
 * Finds the store's song for an ID, giving null without a store or out of range.
 */
#include "ObjSongClass.h"

#include "VyxClass.h"
#include "Vyx_Program_Setup_Module.h"
#include "app/Declaration_Module.h"

ObjImage *SongKind::Entry(int id)
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    return store && id >= 0 && id < VyxClass::kStoreEntries ? &store->Song(id) : nullptr;
}
