#pragma once
#include <memory>

#include "model/VyxProgClass.h"

// The virtual parameter table window's own program: filled from the replies that follow a program
// common while the window is open (OpenViews::VinfoP), never from a channel's buffer.
namespace VinfoP_Module {

inline std::unique_ptr<VyxProgClass> PRGp;

}  // namespace VinfoP_Module
