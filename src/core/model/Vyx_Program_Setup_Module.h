#pragma once
#include <QString>
#include <array>
#include <memory>

#include "FXChainClass.h"
#include "app/Declaration_Module.h"
#include "MasterClass.h"
#include "VyxClass.h"

// Builds the instrument model at start-up.
namespace Vyx_Program_Setup_Module {

// Creates, in this order: the 501 FX chain edit buffers, the object store, one program edit
// buffer per channel (each channel on program 1), current setup 1, the master buffer, the setup
// buffer and the category name tables. Running it again replaces every one of them.
void InitializeVyxClass();

// A program's bank and number as the editor labels it: short bank name, ": ", the number in the
// bank as three digits, three blanks ("BS2: 001   " for ID 129).
QString BANKNOPROGNO(qint64 id);

void CategoryPrgMLoad();
void CategoryPrgSLoad(int row);   // the sub-category loaders 00-15, by row

// Owners of the model's single objects.
inline std::unique_ptr<VyxClass> StoreOwner;
inline std::unique_ptr<MasterClass> MasterOwner;

// The object store; none before InitializeVyxClass.
inline VyxClass *VyxOBJ()
{
    return StoreOwner.get();
}

// The master settings buffer; none before InitializeVyxClass.
inline MasterClass *VyxMASTER()
{
    return MasterOwner.get();
}
inline std::array<std::unique_ptr<FXChainClass>, Declaration_Module::kChainBuffers> ChainOwners;

}  // namespace Vyx_Program_Setup_Module
