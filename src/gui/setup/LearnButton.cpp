#include "LearnButton.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/SkinPictures.h"

LearnButton::LearnButton(QWidget *parent)
    : QWidget(parent)
{
}

void LearnButton::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.drawImage(
        rect(), SkinPictures::Get(down_ ? QStringLiteral("Set_Img_Dn") : QStringLiteral("Set_Img_Up")));
}

// Any button presses it; a second button while one is held changes nothing.
void LearnButton::mousePressEvent(QMouseEvent *)
{
    down_ = true;
    update();
}

void LearnButton::mouseReleaseEvent(QMouseEvent *)
{
    if (!down_)
        return;
    down_ = false;
    update();
    emit Released();
}
