#pragma once

// The Velk 64 expansion sound-ROM board is installed in the instrument; kept in the settings file.
namespace Velk_64_Module {

inline bool VELK64 = false;

}  // namespace Velk_64_Module
