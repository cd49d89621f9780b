/*
 * Finds a preset's store entry and looks its algorithm id up in the FX name table for type and
 * name.
 */
#include "ObjFXPresetClass.h"

#include "FXChainLayout.h"
#include "FX_Module.h"
#include "VyxClass.h"
#include "Vyx_Program_Setup_Module.h"
#include "app/Declaration_Module.h"

ObjImage *FXPresetKind::Entry(int id)
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    return store && id >= 0 && id < VyxClass::kStoreEntries ? &store->FXpreset(id) : nullptr;
}

int ObjFXPresetClass::FXAlgId() const
{
    // The id stands two bytes behind the 20-byte name; AlgType and AlgName both start from it.
    return FXChainLayout::Word(DATA, 22);
}

QByteArray ObjFXPresetClass::AlgType() const
{
    if (!OK())
        return {};
    return FXChainLayout::ReadAlgRecord(FX_Module::GETFXNAME(FXAlgId())).category.toUpper();
}

QByteArray ObjFXPresetClass::AlgName() const
{
    if (!OK())
        return {};
    return FX_Module::GETFXNAME(FXAlgId()).mid(1, 21);
}
