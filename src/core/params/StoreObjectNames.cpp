/*
 * Reads an object's name from the editor's store once the id is known to fit the array of its
 * kind, and lets a registered ObjectNames take the store's place.
 */
#include "StoreObjectNames.h"

#include "app/Declaration_Module.h"
#include "app/ViewRegistry.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"

std::optional<QByteArray> StoreObjectNames::name(Kind kind, qint64 id) const
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    if (!store || id < 0)
        return std::nullopt;
    // FX chains have a limit of their own; an id equal to the limit is already refused.
    const qint64 entries = kind == Kind::FXChain ? VyxClass::kChainEntries : VyxClass::kStoreEntries;
    if (id >= entries)
        return std::nullopt;
    const int i = int(id);
    switch (kind) {
    case Kind::FXChain: return store->FXXChain(i).Name();
    case Kind::Song: return store->Song(i).Name();
    case Kind::Setup: return store->Setup(i).Name();
    case Kind::Intonation: return store->Patt_Int(i).Name();
    case Kind::ShiftPattern: return store->Patt_Shift(i).Name();
    case Kind::VelocityPattern: return store->Patt_Vel(i).Name();
    case Kind::KeyMap: return store->KeyMap(i).Name();
    }
    return std::nullopt;
}

const ObjectNames &StoreObjectNames::Shown()
{
    static const StoreObjectNames store;
    // Looked up on every call, so a later registration takes effect at the next call.
    const ObjectNames *registered = ViewRegistry::Find<ObjectNames>();
    return registered ? *registered : store;
}
