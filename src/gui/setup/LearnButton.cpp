#include "LearnButton.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/SkinPictures.h"

LearnButton::LearnButton(QWidget *parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void LearnButton::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.drawImage(
        rect(), SkinPictures::Get(down_ ? QStringLiteral("Set_Img_Dn") : QStringLiteral("Set_Img_Up")));
    // The keys that say "play to set": three white keys and two black ones.
    const int w = width(), h = height();
    g.setPen(QColor(0x20, 0x20, 0x20));
    g.setBrush(down_ ? QColor(0xC0, 0xC0, 0xC0) : Qt::white);
    for (int k = 0; k < 3; ++k)
        g.drawRect(QRect(w / 2 - 9 + k * 6 + (down_ ? 1 : 0), 2 + (down_ ? 1 : 0), 6, h - 5));
    g.setBrush(Qt::black);
    for (int k = 0; k < 2; ++k)
        g.drawRect(QRect(w / 2 - 5 + k * 6 + (down_ ? 1 : 0), 2 + (down_ ? 1 : 0), 3, (h - 5) / 2));
}

void LearnButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    down_ = true;
    update();
}

void LearnButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !down_)
        return;
    down_ = false;
    update();
    emit Released();
}
