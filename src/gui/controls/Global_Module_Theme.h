#pragma once
#include <QColor>
#include <QImage>
#include <array>

#include "controls/ThemeColours.h"

class QPainter;

// The editor's look in one place: theme colours, the background painters, the glass sheen,
// the dimmer overlays and the grid colour schemes.
namespace Global_Module {

QColor GetColor_EDIT();
QColor GetGrpCaptionColor();
QColor GetColor_Envelope_Back();
QColor GetColor_Envelope_Grid();
QColor GetColor_Envelope_Fill();
QColor GetColor_Envelope_Draw();
QColor GetColor_Envelope_Fill_Alt();
QColor GetColor_Envelope_Draw_Alt();
QColor GetColor_Envelope_Grid_Alt();

void PaintBackground_MAIN(QPainter &g, int width, int height);
void PaintBackground_EDIT(QPainter &g, int left, int top, int width, int height);

// A grey sheen shaped by the glass mask picture, stretched over the rectangle.
void SetGlass_1(QPainter &g, int left, int top, int width, int height, int grey);
// The dimming overlay: editor background with grey/255 of what lies under it showing through.
QImage MakeDimmer(int width, int height, int grey);

using GridColours = std::array<QColor, ThemeColours::kGridColours>;
GridColours SetGridColors_VYK(qint64 scheme);
GridColours SetGridColors(qint64 scheme);

}  // namespace Global_Module
