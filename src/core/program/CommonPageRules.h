#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>

// Rules of the program-common containers that need no window.
namespace New_ProgramModule {

// The mono group follows "Monophonic" (102) and "Portamento" (104): without mono, Legato Play,
// Portamento, Attack, Mono Sample XFade and Portamento Rate are hidden; with mono the first three
// of the group show, and Attack and Portamento Rate only while Portamento is on as well.
struct Shown
{
    int parameter;
    bool visible;
    bool operator==(const Shown &) const = default;
};
QList<Shown> MonoGroupVisibility(qint64 monophonic, qint64 portamento);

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
