#include "ObjSongClass.h"

#include "VyxClass.h"
#include "app/Declaration_Module.h"

ObjImage *SongKind::Entry(int id)
{
    VyxClass *store = Declaration_Module::VyxOBJ;
    return store && id >= 0 && id < VyxClass::kStoreEntries ? &store->Song(id) : nullptr;
}
