#include "msCheckClass.h"

#include <QPainter>
#include <QRadialGradient>

msCheckClass::msCheckClass(QWidget *parent)
    : QWidget(parent)
{
}

void msCheckClass::SetValue(bool value)
{
    mValue = value;
    update();
}

void msCheckClass::showEvent(QShowEvent *event)
{
    // The switch takes its own size when it opens, whatever place its form gave it.
    if (!opened_) {
        opened_ = true;
        resize(20, 20);
    }
    QWidget::showEvent(event);
}

void msCheckClass::mousePressEvent(QMouseEvent *)
{
    SetValue(!mValue);
    emit Clicked();
}

void msCheckClass::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    constexpr double kLed = 12;  // the LED picture, centred in the control
    const QRectF led((width() - kLed) / 2, (height() - kLed) / 2, kLed, kLed);
    QRadialGradient glow(led.center(), kLed / 2);
    glow.setColorAt(0, mValue ? QColor(0x9C, 0xFF, 0x7A) : QColor(0x40, 0x50, 0x40));
    glow.setColorAt(1, mValue ? QColor(0x2A, 0xA0, 0x1E) : QColor(0x18, 0x20, 0x18));
    g.setPen(QColor(0x20, 0x20, 0x20));
    g.setBrush(glow);
    g.drawEllipse(led);
}
