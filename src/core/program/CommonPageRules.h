#pragma once
#include <QString>
#include <QtGlobal>

// Rules of the program-common containers that need no window.
namespace New_ProgramModule {

// The letter strip under sliders A to I of the "Controls" window: cell k spans x 50k+1 to
// 50k+48 of the strip, its letter at x 50k+22.
inline constexpr int kLetterCells = 9;
inline constexpr int kLetterCellPitch = 50;
inline constexpr int kLetterCellWidth = 48;
inline QString SliderLetter(int cell)
{
    return QString(QChar(char16_t(u'A' + cell)));
}

}  // namespace New_ProgramModule
