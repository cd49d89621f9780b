#include "ButtonInOutClass.h"

#include <QMouseEvent>
#include <QPainter>

ButtonInOutClass::ButtonInOutClass(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void ButtonInOutClass::SetValue(qint64 v)
{
    Value = v;
    reDraw(false);
}

void ButtonInOutClass::reDraw(bool)
{
    update();
}

QString ButtonInOutClass::Face() const
{
    if (Value != 0 && Value != 1)
        return {};
    if (OutMod)
        return Value == 0 ? QStringLiteral("N") : QStringLiteral("S");
    return Value == 0 ? QStringLiteral("1") : QStringLiteral("2");
}

void ButtonInOutClass::paintEvent(QPaintEvent *)
{
    const QString face = Face();
    if (face.isEmpty())
        return;
    // Each of the eight states has its own face: the value's text on a raised or sunken key.
    QPainter g(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    g.fillRect(rect(), mDown ? QColor(0x2A, 0x4A, 0x6A) : QColor(0x44, 0x46, 0x4A));
    g.setPen(mDown ? QColor(0x10, 0x10, 0x10) : QColor(0x80, 0x82, 0x86));
    g.drawRect(r);
    QFont f = g.font();
    f.setPixelSize(10);
    f.setBold(true);
    g.setFont(f);
    g.setPen(Value == 1 ? QColor(0x80, 0xFF, 0xFF) : QColor(0xFF, 0xFF, 0xFF));
    const QString text = OutMod ? (Value == 0 ? QStringLiteral("N mode") : QStringLiteral("S mode")) : face;
    g.drawText(rect(), Qt::AlignCenter, text);
}

void ButtonInOutClass::mousePressEvent(QMouseEvent *)
{
    mDown = true;
    reDraw(false);
}

void ButtonInOutClass::mouseReleaseEvent(QMouseEvent *event)
{
    mDown = false;
    const QPoint at = event->position().toPoint();
    const bool inside = at.x() >= 0 && at.x() <= width() && at.y() >= 0 && at.y() <= height();
    if (!inside) {
        reDraw(false);
        return;
    }
    Value = Value == 0 ? 1 : 0;
    reDraw(false);
    emit ChangeValue(Value);
}
