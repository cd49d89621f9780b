/*
 * Finds a key map's store entry; null without a store or for an id out of range.
 */
#include "ObjKeyMapClass.h"

#include "VyxClass.h"
#include "app/Declaration_Module.h"

ObjImage *KeyMapKind::Entry(int id)
{
    VyxClass *store = Declaration_Module::VyxOBJ;
    return store && id >= 0 && id < VyxClass::kStoreEntries ? &store->KeyMap(id) : nullptr;
}
