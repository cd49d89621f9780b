#include "FXChainMapLayout.h"

namespace FXChainMapLayout {

QPoint SlotOrigin(int n)
{
    const int row = n < 8 ? 0 : 1;
    return { 20 + kPitch * (n - 8 * row), kRowTop[row] };
}

QPoint CaptionAt(int n)
{
    return SlotOrigin(n) + QPoint(10, 12);
}

int FindBev(int count, int x, int y)
{
    for (int n = 0; n < count && n < 16; ++n) {
        const QPoint o = SlotOrigin(n);
        if (x > o.x() && x < o.x() + kPitch && y > o.y() && y < o.y() + 18)
            return n;
    }
    return -1;
}

QList<QRect> Lines(int count)
{
    if (count <= 0)
        return {};
    if (count < 9)
        return { QRect(0, 16, kPitch * count + 20, 2) };
    // The first row's line runs on to x 580 and drops there to the return line; a narrower panel
    // (the chain window's) cuts that end off.
    return {
        QRect(0, 16, kTwoRowWidth, 2),
        QRect(kTwoRowWidth - 2, 16, 2, 15),
        QRect(0, 31, kTwoRowWidth, 2),
        QRect(0, 31, 2, 16),
        QRect(0, 47, kPitch * (count - 8) + 20, 2),
    };
}

}  // namespace FXChainMapLayout
