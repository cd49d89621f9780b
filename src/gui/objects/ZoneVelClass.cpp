#include "ZoneVelClass.h"
#include <algorithm>

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int kTop = 16;  // below the caption
constexpr int kBottom = 16;  // room for the bottom value
}  // namespace

ZoneVelClass::ZoneVelClass(QWidget *parent)
    : QWidget(parent)
{
}

void ZoneVelClass::Set_Zone(qint64 bottom, qint64 top)
{
    VelB = mValueB = bottom;
    VelT = mValueT = top;
    update();
}

qint64 ZoneVelClass::VelocityAt(qint64 y) const
{
    const qint64 span = qMax(1, height() - kTop - kBottom);
    return std::clamp<qint64>(127 - (y - kTop) * 126 / span, 1, 127);
}

qint64 ZoneVelClass::YOf(qint64 velocity) const
{
    const qint64 span = qMax(1, height() - kTop - kBottom);
    return kTop + (127 - velocity) * span / 126;
}

void ZoneVelClass::mousePressEvent(QMouseEvent *event)
{
    const qint64 y = qint64(event->position().y());
    dragging_ = qAbs(y - YOf(mValueB)) < qAbs(y - YOf(mValueT)) ? 0 : 1;
}

void ZoneVelClass::mouseMoveEvent(QMouseEvent *event)
{
    if (dragging_ < 0 || !(event->buttons() & Qt::LeftButton))
        return;
    const qint64 v = VelocityAt(qint64(event->position().y()));
    if (dragging_ == 0) {
        const qint64 b = qMin(v, mValueT);
        if (b != mValueB) {
            VelB = mValueB = b;
            update();
            emit ValueChangedB(b);
        }
    } else {
        const qint64 t = qMax(v, mValueB);
        if (t != mValueT) {
            VelT = mValueT = t;
            update();
            emit ValueChangedT(t);
        }
    }
}

void ZoneVelClass::mouseReleaseEvent(QMouseEvent *)
{
    dragging_ = -1;
}

void ZoneVelClass::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    const int w = width();
    g.fillRect(rect(), QColor(0x14, 0x16, 0x18));
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    g.setFont(f);
    g.setPen(QColor(0xCB, 0xCB, 0xCB));
    g.drawText(QRect(0, 0, w, kTop), Qt::AlignCenter, Caption);
    g.fillRect(QRect(w / 2 - 2, kTop, 4, height() - kTop - kBottom), QColor(0x30, 0x33, 0x3A));
    const int top = int(YOf(mValueT)), bottom = int(YOf(mValueB));
    g.fillRect(QRect(w / 2 - 6, top, 12, qMax(1, bottom - top)), QColor(0x40, 0xCF, 0xDB));
    g.setPen(QColor(0xE8, 0xE8, 0xE8));
    g.drawText(QRect(0, height() - kBottom, w, kBottom), Qt::AlignCenter,
        QStringLiteral("%1-%2").arg(mValueB).arg(mValueT));
}
