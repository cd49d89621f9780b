#pragma once
#include <QByteArray>
#include <cstdint>
#include <random>

#include "app/Declaration_Module.h"
#include "model/LayerIntClass.h"
#include "model/Program_Banks_Module.h"
#include "program/LayerDefinitions.h"
#include "program/LayerDomain.h"

// Channel 1's edit buffer holding one layer, the current one, with every parameter at a value of
// its range (the same values each run), as a layer reply leaves it.
inline void layerInTheEditBuffer()
{
    Declaration_Module::CUR_CHANNEL = 0;
    Declaration_Module::CUR_LAYER = 0;
    VyxProgClass &buffer = *Program_Banks_Module::VyxEDIT[0];
    buffer.ProgramLayerNo = 1;
    buffer.Set_Layer(0, QByteArray(LayerIntClass::kImageSize, '\0'));
    std::mt19937 gen(11);
    for (const ParamDef &row : New_ProgramModule::kLayerDefinitions)
        New_ProgramModule::PRG_LAY_SET(0, 0, row.number, row.min + qint64(gen() % uint32_t(row.max - row.min + 1)));
}
