#pragma once

// The piano expansion sound-ROM board is installed in the instrument; kept in the settings file.
namespace Grand_Module {

inline bool GRANDEXP = false;

}  // namespace Grand_Module
