#include "AlgSmControl.h"

#include <QPainter>

#include "model/ObjAlgClass.h"

namespace {

constexpr QRgb kBackground = 0xFF0B0B0B;
constexpr int kPositions = 4;
constexpr int kNotConnected = 10;

int byteAt(const QByteArray &b, int i)
{
    return i < b.size() ? uchar(b[i]) : 0;
}

}  // namespace

AlgSmControl::AlgSmControl() : GG(width - 10, height - 8, QImage::Format_ARGB32)
{
    GG.fill(kBackground);
}

void AlgSmControl::SetMe(const QByteArray &image)
{
    if (image.isEmpty())
        return;
    ObjAlgClass alg;
    alg.CopyFrom(image.size() == ObjAlgClass::kImageSize ? image : image.left(ObjAlgClass::kImageSize));
    const int structure = alg.AlgTypeNo() & 7;

    QPainter p(&GG);
    const int cell = GG.width() / kPositions;
    const int top = 5;
    const int h = GG.height() - 10;
    const QColor block(0x9A, 0xB8, 0xD8);
    const QColor line(0xE0, 0xE0, 0xE0);
    const QColor off(0x50, 0x50, 0x50);
    for (int pos = 0; pos < kPositions; ++pos) {
        const int x = pos * cell + 3;
        // Bit k of the structure joins position k + 1 to position k: one wider block.
        const bool joinedToNext = pos < kPositions - 1 && (structure >> pos & 1);
        p.fillRect(x, top, joinedToNext ? cell : cell - 6, h, block);
        // Inputs of the node in front of a group: a line in, grey when not connected.
        const bool joinedToPrevious = pos > 0 && (structure >> (pos - 1) & 1);
        const bool connected = byteAt(image, 5 + 2 * pos) != kNotConnected || byteAt(image, 6 + 2 * pos) != kNotConnected;
        if (!joinedToPrevious) {
            p.setPen(connected ? line : off);
            p.drawLine(x - 3, top + h / 2, x, top + h / 2);
        }
        // A group ends here when the next position is not joined: its output line.
        if (!joinedToNext) {
            p.setPen(byteAt(image, 20 + pos) ? line : off);
            p.drawLine(x + cell - 6, top + h / 2, x + cell - 3, top + h / 2);
        }
    }
}
