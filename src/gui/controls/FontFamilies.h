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
    // The windows that ask for the system's own font were laid out with a Helvetica-wide one.
    {"System", "Liberation Sans"},
};

// The text of a control that names no font of its own: the layouts' family at the size they
// were made with. Font sizes throughout the windows are the layouts' sizes, one pixel to a point,
// so that a caption takes the room it was given whatever the screen's resolution.
inline constexpr const char *kDefaultFamily = "Arial";
inline constexpr int kDefaultPixelSize = 12;

// Run once after the application object exists, before any window is made: maps the families
// and makes the layouts' font the application's default.
void MapNamedFamilies();

}  // namespace FontFamilies
