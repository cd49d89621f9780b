/*
 * Edits one key range per row with the mouse and paints the ranges over a keyboard of 128 keys. A
 * press picks row and handle, moves change that handle's key and emit its signal, and the release
 * ends the drag. KeyAt and XOf convert between pixels and keys for both mouse and painting.
 */
#include "KeyZoneClass.h"
#include <algorithm>

#include <QMouseEvent>
#include <QPainter>

KeyZoneClass::KeyZoneClass(QWidget *parent)
    : QWidget(parent)
{
}

// Rows are added, never removed, and existing ranges stay. A new row spans 0 to 127.
void KeyZoneClass::ensureRows()
{
    const size_t rows = size_t(qMax<qint64>(1, ChannelCount));
    if (ValueL.size() < rows)
        ValueL.resize(rows, 0);
    if (ValueR.size() < rows)
        ValueR.resize(rows, 127);
}

// Stores the keys as given and emits no signal; an unknown row is ignored. Callers keep left no
// higher than right.
void KeyZoneClass::SetValueLR(qint64 row, qint64 right, qint64 left)
{
    ensureRows();
    if (row < 0 || row >= qint64(ValueL.size()))
        return;
    ValueR[size_t(row)] = right;
    ValueL[size_t(row)] = left;
    update();
}

qint64 KeyZoneClass::KeyAt(qint64 x) const
{
    // At width 256, x 100 gives key 50; x 300 would give 150 and is held at 127.
    return std::clamp<qint64>(x * 128 / qMax(1, width()), 0, 127);
}

qint64 KeyZoneClass::XOf(qint64 key) const
{
    return key * width() / 128;
}

qint64 KeyZoneClass::rowAt(qint64 y) const
{
    const qint64 rows = qMax<qint64>(1, ChannelCount);
    // With 4 rows in a height of 80, y 50 falls in row 2.
    return std::clamp<qint64>(y * rows / qMax(1, height()), 0, rows - 1);
}

void KeyZoneClass::mousePressEvent(QMouseEvent *event)
{
    ensureRows();
    row_ = rowAt(qint64(event->position().y()));
    const qint64 x = qint64(event->position().x());
    // Equal distances take the left handle.
    dragging_ = qAbs(x - XOf(ValueL[size_t(row_)])) <= qAbs(x - XOf(ValueR[size_t(row_)])) ? 0 : 1;
}

void KeyZoneClass::mouseMoveEvent(QMouseEvent *event)
{
    if (dragging_ < 0 || !(event->buttons() & Qt::LeftButton))
        return;
    const size_t r = size_t(row_);
    const qint64 key = KeyAt(qint64(event->position().x()));
    if (dragging_ == 0) {
        // The other handle is the limit, so the keys can meet but not cross. The value is stored
        // before the signal, which goes out only when the key changed.
        const qint64 k = qMin(key, ValueR[r]);
        if (k != ValueL[r]) {
            ValueL[r] = k;
            update();
            emit ValueChangedL(row_);
        }
    } else {
        const qint64 k = qMax(key, ValueL[r]);
        if (k != ValueR[r]) {
            ValueR[r] = k;
            update();
            emit ValueChangedR(row_);
        }
    }
}

void KeyZoneClass::mouseReleaseEvent(QMouseEvent *)
{
    dragging_ = -1;
}

void KeyZoneClass::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    const int h = height();
    g.fillRect(rect(), Qt::white);
    g.setPen(QColor(0x40, 0x40, 0x40));
    for (int k = 0; k < 128; ++k) {
        const int x0 = int(XOf(k)), x1 = int(XOf(k + 1));
        static constexpr bool kBlack[12]
            = { false, true, false, true, false, false, true, false, true, false, true, false };
        // The remainder is the note in the octave, 0 being C. C and F get a line because no black
        // key parts them from the key below.
        if (kBlack[k % 12])
            g.fillRect(QRect(x0, 0, qMax(1, x1 - x0), h * 3 / 5), Qt::black);
        else if (k % 12 == 0 || k % 12 == 5)
            g.drawLine(x0, 0, x0, h);
    }
    const qint64 rows = qMax<qint64>(1, ChannelCount);
    // ChannelCount can be raised before ensureRows has run, so the vectors' sizes bound the loop
    // too.
    for (qint64 r = 0; r < rows && size_t(r) < ValueL.size() && size_t(r) < ValueR.size(); ++r) {
        const int top = int(r * h / rows), rowH = int(h / rows);
        // One key is added on the right so that the bar covers the high key itself: 0 to 127 fills
        // the whole width.
        const int from = int(XOf(ValueL[size_t(r)])), to = int(XOf(ValueR[size_t(r)] + 1));
        g.fillRect(QRect(from, top + rowH - 8, qMax(1, to - from), 6), QColor(0x40, 0xCF, 0xDB, 200));
    }
}
