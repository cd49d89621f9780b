#include "msCheckClass.h"

#include <QPainter>

#include "controls/SkinPictures.h"
#include "controls/WholePixel.h"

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
    const QImage &led = SkinPictures::Get(mValue ? QStringLiteral("msLED_Ch1") : QStringLiteral("msLED_Ch0"));
    // Centred on whole pixels: a half pixel left over goes right and below.
    g.drawImage(WholePixel::At((width() - led.width()) / 2.0, (height() - led.height()) / 2.0), led);
}
