#pragma once

// The windows are laid out for the font families the instrument's editor names ("Arial",
// "Helvetica"). A machine without them would fall back to whatever its font configuration picks,
// often a family of other widths, and captions would overflow or drift. Each named family is
// therefore mapped to a free family with the same metrics (installed by scripts/deps), so every
// machine lays the windows out alike. Where the named family itself is installed it is used.
namespace FontFamilies {

struct Mapping
{
    const char *named;
    const char *metricCompatible;
};

inline constexpr Mapping kMappings[] = {
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
};

// Run once after the application object exists, before any window is made.
void MapNamedFamilies();

}  // namespace FontFamilies
