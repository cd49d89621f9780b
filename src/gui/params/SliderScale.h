#pragma once
#include <QColor>
#include <QPainter>

#include <initializer_list>

// The scale beside a vertical slider's track: short light ticks 1 to `lastShort`, long light ticks
// at `longTicks`, and the long orange middle tick 8. `tick`(j, length) draws tick j at the
// caller's own place and rounding.
template <typename Tick>
void DrawSliderScale(QPainter &g, int lastShort, std::initializer_list<int> longTicks, Tick tick)
{
    g.setPen(QColor(0xE0, 0xE0, 0xE0));
    for (int j = 1; j <= lastShort; ++j)
        tick(j, 3);
    for (int j : longTicks)
        tick(j, 6);
    g.setPen(QColor(0xFF, 0xA7, 0x4F));
    tick(8, 6);
}
