/*
 * Fetches an FX preset's name from the shared program object, testing that object for null before
 * use and the id against the store's size.
 */
#include "FXPresetNamesModule.h"

#include "VyxClass.h"
#include "Vyx_Program_Setup_Module.h"
#include "app/Declaration_Module.h"

namespace FXPresetNamesModule {

QByteArray FXPresetName(int id)
{
    if (!Vyx_Program_Setup_Module::VyxOBJ() || id < 0 || id >= VyxClass::kStoreEntries)
        return {};
    return Vyx_Program_Setup_Module::VyxOBJ()->FXpreset(id).Name();
}

}  // namespace FXPresetNamesModule
