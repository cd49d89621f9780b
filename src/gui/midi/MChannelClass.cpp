/*
 * Draws a small channel box and turns a click into a channel change. A press opens the menu, whose
 * tag passes through ApplyChoice; a valid one is announced with Changed and then shown.
 */
#include "MChannelClass.h"

#include <QCursor>
#include <QMenu>
#include <QPainter>

#include "controls/PopupMenu.h"

MChannelClass::MChannelClass(QWidget *parent) : QWidget(parent) {}

void MChannelClass::SetChannel(qint64 channel)
{
    Cap = QStringLiteral("Channel %1").arg(channel + 1);
    update();
}

void MChannelClass::PopChan()
{
    QMenu menu(this);
    for (int i = 1; i <= 16; ++i)
        menu.addAction(QStringLiteral("Channel %1").arg(i))->setData(i + 99);
    const QAction *chosen = PopupMenu::exec(menu, QCursor::pos());
    ApplyChoice(chosen ? chosen->data().toInt() : 0);
}

void MChannelClass::ApplyChoice(int tag)
{
    // "Channel 1" has tag 100 and gives 0; "Channel 16" has 115 and gives 15. A dismissed menu
    // passes 0, which becomes -100 and is dropped.
    const int channel = tag - 100;
    if (channel < 0 || channel > 15)
        return;
    emit Changed(channel);
    SetChannel(channel);
}

void MChannelClass::showEvent(QShowEvent *event)
{
    // OpenMe and the resize to 110 x 18 happen at the first show only.
    if (!opened_) {
        opened_ = true;
        emit OpenMe();
        resize(110, 18);
    }
    QWidget::showEvent(event);
}

void MChannelClass::mousePressEvent(QMouseEvent *) { PopChan(); }

void MChannelClass::DrawArrDown(QPainter &g, int x, int y)
{
    // The lines are 9, 7, 5 and 3 pixels wide, and the point below them makes the tip.
    for (int i = 0; i < 4; ++i)
        g.drawLine(x + i, y + i, x + 8 - i, y + i);
    g.drawPoint(x + 4, y + 4);
}

void MChannelClass::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.fillRect(rect(), Qt::black);
    g.setPen(QColor(0xB6, 0xB6, 0xB6));
    g.drawRect(rect().adjusted(0, 0, -1, -1));
    QFont font = g.font();
    font.setPixelSize(12);
    g.setFont(font);
    g.setPen(Qt::white);
    g.drawText(5, 14, Cap);
    g.setPen(QColor(0xC0, 0xC0, 0xC0));
    DrawArrDown(g, 96, 7);
}
