#include "ZoneKeyClass.h"
#include <algorithm>

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "performance/Key_Piano_Module.h"

namespace {
constexpr int kHandle = 31;
}

ZoneKeyClass::ZoneKeyClass(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
}

void ZoneKeyClass::Set_Zone(qint64 low, qint64 high)
{
    KeyL = mValueL = low;
    KeyR = mValueR = high;
    update();
}

qint64 ZoneKeyClass::KeyAt(qint64 x) const
{
    const qint64 track = qMax(1, width() - 2 * kHandle);
    return std::clamp<qint64>((x - kHandle) * 128 / track, 0, 127);
}

int ZoneKeyClass::handleAt(qint64 x) const
{
    if (x >= 0 && x <= kHandle - 1)
        return 0;
    if (x >= width() - kHandle && x <= width() - 1)
        return 1;
    return -1;
}

void ZoneKeyClass::setLow(qint64 key)
{
    key = qMin(qMax<qint64>(key, 0), mValueR);
    if (key == mValueL)
        return;
    KeyL = mValueL = key;
    update();
    emit ValueChangedL(key);
}

void ZoneKeyClass::setHigh(qint64 key)
{
    key = qMax(qMin<qint64>(key, 127), mValueL);
    if (key == mValueR)
        return;
    KeyR = mValueR = key;
    update();
    emit ValueChangedR(key);
}

void ZoneKeyClass::mousePressEvent(QMouseEvent *event)
{
    dragging_ = handleAt(qint64(event->position().x()));
}

void ZoneKeyClass::mouseMoveEvent(QMouseEvent *event)
{
    const qint64 x = qint64(event->position().x()), y = qint64(event->position().y());
    if (dragging_ == 0 && (event->buttons() & Qt::LeftButton))
        return setLow(KeyAt(x));
    if (dragging_ == 1 && (event->buttons() & Qt::LeftButton))
        return setHigh(KeyAt(x));
    const int h = handleAt(x);
    if (h == 0)
        emit MoveL(x, y);
    else if (h == 1)
        emit MoveR(x, y);
}

void ZoneKeyClass::mouseReleaseEvent(QMouseEvent *)
{
    dragging_ = -1;
}

void ZoneKeyClass::wheelEvent(QWheelEvent *event)
{
    const int step = event->angleDelta().y() > 0 ? 1 : (event->angleDelta().y() < 0 ? -1 : 0);
    const int h = handleAt(qint64(event->position().x()));
    if (step != 0 && h == 0)
        setLow(mValueL + step);
    else if (step != 0 && h == 1)
        setHigh(mValueR + step);
    event->accept();
}

void ZoneKeyClass::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    const int w = width(), h = height();
    g.fillRect(rect(), QColor(0x14, 0x16, 0x18));
    const int track = qMax(1, w - 2 * kHandle);
    g.fillRect(QRect(kHandle, h / 2 - 2, track, 4), QColor(0x30, 0x33, 0x3A));
    const int from = kHandle + int(mValueL * track / 128);
    const int to = kHandle + int((mValueR + 1) * track / 128);
    g.fillRect(QRect(from, 3, qMax(1, to - from), h - 6), QColor(0x40, 0xCF, 0xDB));
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    g.setFont(f);
    for (int side = 0; side < 2; ++side) {
        const QRect box = side == 0 ? QRect(0, 0, kHandle, h) : QRect(w - kHandle, 0, kHandle, h);
        g.fillRect(box, QColor(0x27, 0x29, 0x3A));
        g.setPen(QColor(0xE8, 0xE8, 0xE8));
        g.drawText(box, Qt::AlignCenter, Key_Piano_Module::KEYLIST(side == 0 ? mValueL : mValueR));
    }
}
