/*
 * Paints a skinned push button and turns a press and release of the mouse into Changed. SetCaption
 * and the mouse handlers set state and call update(); paintEvent then has PaintMe draw from the
 * current Style, Down, Caption and ForeColor.
 */
#include "MSButton.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "controls/SkinPictures.h"

MSButton::MSButton(QWidget *parent) : QWidget(parent) {}

void MSButton::SetCaption(const QString &text)
{
    Caption = text;
    update();
}

void MSButton::Clicked() { emit Changed(); }

// The first show resets the look, so a ForeColor or topOffset set earlier is lost. OpenMe comes
// after the reset, and later shows leave both values alone.
void MSButton::showEvent(QShowEvent *event)
{
    if (!opened_) {
        opened_ = true;
        ForeColor = Qt::black;
        topOffset = 0;
        Down = false;
        emit OpenMe();
    }
    QWidget::showEvent(event);
}

void MSButton::mousePressEvent(QMouseEvent *)
{
    Down = true;
    update();
}

void MSButton::mouseReleaseEvent(QMouseEvent *event)
{
    // Cleared before Clicked(), so a slot on Changed already finds the button up.
    Down = false;
    update();
    const QPoint p = event->position().toPoint();
    // The left edge column counts as outside, the top row as inside.
    if (p.x() > 0 && p.x() <= width() && p.y() >= 0 && p.y() <= height())
        Clicked();
}

void MSButton::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    PaintMe(g);
}

void MSButton::PaintMe(QPainter &g)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    g.setFont(font);
    const int x = (width() - QFontMetrics(font).horizontalAdvance(Caption)) / 2;
    QString left, right;
    if (Style == 16) {
        left = QStringLiteral("msButtSlvL");
        right = QStringLiteral("msButtSlvR");
    } else if (Style == 18) {
        left = QStringLiteral("msButtSlvL18");
        right = QStringLiteral("msButtSlvR18");
    } else {
        return;
    }
    QImage face(size(), QImage::Format_ARGB32);
    face.fill(Qt::transparent);
    face = SkinPictures::ChangeBrightnessAbsolute(face, 15);
    {
        // The inner scope ends this painter before face is darkened and replaced below.
        QPainter p(&face);
        p.drawImage(0, 0, SkinPictures::Get(left));
        p.drawImage(width() - 10, 0, SkinPictures::Get(right));
    }
    // Darkening precedes the caption, so the text keeps its full ForeColor while pressed.
    if (Down)
        face = SkinPictures::ChangeBrightnessAbsolute(face, -30);
    g.drawImage(0, 0, face);
    g.setPen(ForeColor);
    g.drawText(x, int(topOffset + FontSize), Caption);
}
