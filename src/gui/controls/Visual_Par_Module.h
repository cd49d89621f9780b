#pragma once
#include <QImage>
#include <array>

// Artwork many drawn controls share: six LED sets of three states, the value-label background
// surfaces and the bevelled value bar. Built once at start-up, then only read.
namespace Visual_Par_Module {

using LedSet = std::array<QImage, 3>;
inline LedSet LedRd, LedYe, LedGr, LedPi, LedRdm, LedYem;
inline std::array<QImage, 11> ContrLabSurf;

void LoadAllControlSupport();
void LoadLEDs();
void LoadValueBack(qint64 kind);

// A sunken value bar: grey bands, dark edge top and left, light edge bottom and right, the four
// corner pixels transparent.
QImage DrawBevelGlobal(int width, int height);
// The same bar with the bottom-left corner left opaque, as the layer summary's level field has it.
QImage DrawBevelOpenCorner(int width, int height);

}  // namespace Visual_Par_Module
