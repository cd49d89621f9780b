#pragma once
#include <QList>
#include <QPoint>
#include <QRect>

// Where the chain map puts the boxes of a chain: up to eight slots in a row, the ninth to
// sixteenth in a second row, and the routing lines through them in chain order.
namespace FXChainMapLayout {

inline constexpr int kPitch = 60;
inline constexpr int kRowTop[2] = { 8, 38 };
inline constexpr int kPanelWidth = 513;  // the map's place in the chain window
inline constexpr int kPanelHeight = 60;
inline constexpr int kTwoRowWidth = 580;  // how far the routing of a two-row map runs

// Top-left corner of box n's slot.
QPoint SlotOrigin(int n);
// Start of box n's caption (x, baseline y).
QPoint CaptionAt(int n);
// The box whose slot holds the point (bounds exclusive), -1 for none, for a map of count boxes.
int FindBev(int count, int x, int y);
// The routing rectangles for count boxes, in drawing order (none for 0).
QList<QRect> Lines(int count);

}  // namespace FXChainMapLayout
