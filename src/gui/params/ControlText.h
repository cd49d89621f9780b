#pragma once
#include <QFont>
#include <QPointF>
#include <QString>

class QPainter;

// The texts of the drawn parameter controls: captions and value labels in the control font (Arial
// at a pixel size, bold or not). A page draws hundreds of them in a few sizes, and a window opened
// again draws the same ones, so fonts, shaped texts and widths are each worked out once and drawn
// from what was kept; what reaches the picture is what QPainter::drawText draws.
namespace ControlText {

const QFont &Font(qint64 pixelSize, bool bold);

// Draws text with its baseline starting at `at`, as QPainter::drawText(at, text) does, in the
// painter's pen.
void Draw(QPainter &p, QPointF at, const QString &text, qint64 pixelSize, bool bold);

// The advance of text, as QFontMetricsF::horizontalAdvance gives it.
double Width(const QString &text, qint64 pixelSize, bool bold);

}  // namespace ControlText
