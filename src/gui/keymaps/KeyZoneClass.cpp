#include "KeyZoneClass.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

KeyZoneClass::KeyZoneClass(QWidget *parent)
    : QWidget(parent)
{
    SetChannelCount(1);
}

void KeyZoneClass::SetChannelCount(qint64 rows)
{
    ValueL.assign(size_t(std::max<qint64>(rows, 1)), 0);
    ValueR.assign(ValueL.size(), kKeys - 1);
}

void KeyZoneClass::SetValueLR(qint64 row, qint64 left, qint64 right)
{
    if (row < 0 || row >= ChannelCount())
        return;
    ValueL[size_t(row)] = std::clamp<qint64>(left, 0, kKeys - 1);
    ValueR[size_t(row)] = std::clamp<qint64>(right, 0, kKeys - 1);
    update();
}

double KeyZoneClass::keyWidth() const
{
    return double(std::max(width(), 1)) / kKeys;
}

qint64 KeyZoneClass::KeyAt(qint64 x) const
{
    return std::clamp<qint64>(qint64(std::floor(double(x) / keyWidth())), 0, kKeys - 1);
}

void KeyZoneClass::moveEnd(qint64 row, qint64 key, bool right)
{
    qint64 &end = right ? ValueR[size_t(row)] : ValueL[size_t(row)];
    key = right ? std::max(key, ValueL[size_t(row)]) : std::min(key, ValueR[size_t(row)]);
    if (end == key)
        return;
    end = key;
    update();
    if (right)
        emit ValueChangedR(row);
    else
        emit ValueChangedL(row);
}

void KeyZoneClass::mousePressEvent(QMouseEvent *event)
{
    const int row = (event->position().toPoint().y() - kStrip) / kRow;
    dragRow_ = -1;
    if (event->position().y() < kStrip || row < 0 || row >= ChannelCount())
        return;
    const qint64 key = KeyAt(event->position().toPoint().x());
    dragRow_ = row;
    dragRight_ = std::abs(key - ValueR[size_t(row)]) < std::abs(key - ValueL[size_t(row)]);
    moveEnd(row, key, dragRight_);
}

void KeyZoneClass::mouseMoveEvent(QMouseEvent *event)
{
    if (dragRow_ >= 0 && (event->buttons() & Qt::LeftButton))
        moveEnd(dragRow_, KeyAt(event->position().toPoint().x()), dragRight_);
}

void KeyZoneClass::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.fillRect(rect(), QColor(0x14, 0x16, 0x18));
    const double w = keyWidth();
    // White keys and the black ones of each octave.
    g.fillRect(QRectF(0, 0, width(), kStrip - 2), QColor(0xE8, 0xE8, 0xE8));
    static constexpr bool kBlack[]
        = { false, true, false, true, false, false, true, false, true, false, true, false };
    for (int k = 0; k < kKeys; ++k)
        if (kBlack[k % 12])
            g.fillRect(QRectF(k * w, 0, w, (kStrip - 2) * 0.6), QColor(0x20, 0x20, 0x20));
    for (qint64 r = 0; r < ChannelCount(); ++r) {
        const double l = ValueL[size_t(r)] * w, right = (ValueR[size_t(r)] + 1) * w;
        g.fillRect(QRectF(l, kStrip + r * kRow + 2, right - l, kRow - 4), QColor(0x0D, 0xB7, 0xCA));
    }
}
