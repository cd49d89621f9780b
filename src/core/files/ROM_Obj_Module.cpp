#include "ROM_Obj_Module.h"

#include "Preset_Module.h"
#include "model/ObjAlgClass.h"
#include "model/ObjFXChainClass.h"
#include "model/VyxClass.h"

namespace ROM_Obj_Module {

void Initialize_ROM_Obj()
{
    if (rom_OBJECT_intialized)
        return;
    rom_OBJECT = std::make_unique<VyxClass>();
    rom_OBJECT_intialized = true;
    // The algorithms first, then the chains, through the same readers as the loaded files, so
    // an unchanged factory object read from a file compares equal.
    Preset_Module::Load_Factory(*rom_OBJECT, ObjAlgClass::kKind);
    Preset_Module::Load_Factory(*rom_OBJECT, ObjFXChainClass::kKind);
}

}  // namespace ROM_Obj_Module
