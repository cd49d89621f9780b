#pragma once
#include <QString>
#include <array>

// The spoken list-mode controller.
class VimClass
{
public:
    // Caption of each channel's current program, as the channel bar shows it.
    std::array<QString, 16> ChanName;
};
