#include "FXPresetNamesModule.h"

#include "app/Declaration_Module.h"
#include "VyxClass.h"

namespace FXPresetNamesModule {

QByteArray FXPresetName(int id)
{
    if (!Declaration_Module::VyxOBJ || id < 0 || id >= VyxClass::kStoreEntries)
        return {};
    return Declaration_Module::VyxOBJ->FXpreset(id).Name();
}

}  // namespace FXPresetNamesModule
