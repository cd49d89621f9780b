#include "MSButton.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

MSButton::MSButton(QWidget *parent) : QWidget(parent) {}

void MSButton::SetCaption(const QString &text)
{
    Caption = text;
    update();
}

void MSButton::Clicked() { emit Changed(); }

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
    Down = false;
    update();
    const QPoint p = event->position().toPoint();
    // The left edge column counts as outside, the top row as inside.
    if (p.x() > 0 && p.x() <= width() && p.y() >= 0 && p.y() <= height())
        Clicked();
}

void MSButton::paintEvent(QPaintEvent *)
{
    if (Style != 16 && Style != 18)
        return;
    QPainter g(this);
    // The skin: a silver bar (the wide style a shade cooler), lighter at rest, darker while pressed.
    const QColor base = Style == 16 ? QColor(0xC8, 0xC8, 0xC8) : QColor(0xB8, 0xC0, 0xC8);
    QColor top = base.lighter(115), bottom = base.darker(110);
    if (Down) {
        top = top.darker(130);
        bottom = bottom.darker(130);
    }
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    g.setPen(Qt::NoPen);
    g.setBrush(fill);
    g.drawRoundedRect(rect(), 4, 4);

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    g.setFont(font);
    const int x = (width() - QFontMetrics(font).horizontalAdvance(Caption)) / 2;
    g.setPen(ForeColor);
    g.drawText(x, int(topOffset + FontSize), Caption);
}
