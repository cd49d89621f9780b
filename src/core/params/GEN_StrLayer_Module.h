#pragma once
#include <QtGlobal>
#include <array>

namespace GEN_StrLayer_Module {

// The five layer-parameter numbers shown as the layer mixer's columns; kept in the settings file.
inline std::array<qint64, 5> PARAMLAY{};

}  // namespace GEN_StrLayer_Module
