/*
 * Draws a small button and turns mouse clicks into a command signal. Initialize and the setters
 * store the look in public fields, and PaintMe reads them at the next paint event. A press sets
 * Down and a release clears it, each asking for a repaint; a release inside the button also emits
 * QmsButAct. Clicking does not alter Value, which the owner sets.
 */
#include "QmsBut.h"

#include <QMouseEvent>
#include <QPainter>

QmsBut::QmsBut(QWidget *parent)
    : QWidget(parent)
{
    // A click leaves the keyboard focus where it was, so the window keeps receiving its keys.
    setFocusPolicy(Qt::NoFocus);
}

void QmsBut::Initialize(const QString &caption, qint64 command, QColor back, QColor backPressed, QColor text,
    QColor upFrame, QColor dnFrame, qint64 style)
{
    Value = false;
    Caption = caption;
    CommandFlag = command;
    Down = false;
    BackColor = back;
    BackColorDn = backPressed;
    ForeColor = text;
    UpFrame = upFrame;
    DnFrame = dnFrame;
    Style = style;
    // Only style 9 draws this picture, so the other styles leave it null.
    if (style == 9) {
        BackGround = QImage(10, 10, QImage::Format_ARGB32_Premultiplied);
        BackGround.fill(Qt::white);
    }
    SetJustific(36, 12);
}

void QmsBut::SetCaption(const QString &text)
{
    Caption = text;
    reDraw(false);
}

// The on colours come with every call and show in style 0 while the button is not pressed.
void QmsBut::SetValue(bool on, QColor backOn, QColor textOn)
{
    BackColorOn = backOn;
    ForeColorOn = textOn;
    Value = on;
    reDraw(false);
}

void QmsBut::SetJustific(qint64 justific, qint64 size)
{
    Justific = justific;
    FontSize = size;
}

void QmsBut::reDraw(bool)
{
    // Qt merges repeated requests into one later paint, so several setters in a row cost little.
    update();
}

void QmsBut::PaintMe(QPainter &g)
{
    const int w = width(), h = height();
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(9);
    g.setFont(font);
    g.setPen(Qt::NoPen);
    // UpFrame edges the top and left, DnFrame the bottom and right; the pressed look swaps the
    // two.
    auto raisedFrame = [&] {
        g.setPen(UpFrame);
        g.drawLine(1, 0, w - 1, 0);
        g.drawLine(0, 1, 0, h - 1);
        g.setPen(DnFrame);
        g.drawLine(1, h - 1, w - 1, h - 1);
        g.drawLine(w - 1, 1, w - 1, h - 1);
    };
    if (Style == 0) {
        if (Down) {
            g.setBrush(BackColorDn);
            g.drawRoundedRect(0, 0, w, h, 2, 2);
            g.setPen(DnFrame);
            g.drawLine(1, 0, w - 1, 0);
            g.drawLine(0, 1, 0, h - 1);
            g.setPen(UpFrame);
            g.drawLine(1, h - 1, w - 1, h - 1);
            g.drawLine(w - 1, 1, w - 1, h - 1);
            g.setPen(ForeColor);
            // Pressed, the caption moves one pixel right and one up: with zero offsets from (0,
            // 10) to (1, 9).
            g.drawText(int(leftOffset + 1), int(topOffset + 9), Caption);
        } else {
            g.fillRect(1, 1, w - 2, h - 2, Value ? BackColorOn : BackColor);
            g.setPen(Value ? ForeColorOn : ForeColor);
            g.drawText(int(leftOffset), int(topOffset + 10), Caption);
            raisedFrame();
        }
    } else if (Style == 9) {
        g.setBrush(Qt::black);
        g.drawRoundedRect(0, 0, w, h, 1, 1);
        g.setBrush(QColor(0xC0, 0xC0, 0xC0));
        g.drawRoundedRect(1, 1, w - 2, h - 2, 1, 1);
        g.drawImage(2, 2, BackGround);
    }
}

void QmsBut::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    PaintMe(g);
}

void QmsBut::mousePressEvent(QMouseEvent *)
{
    Down = true;
    reDraw(false);
}

void QmsBut::mouseReleaseEvent(QMouseEvent *event)
{
    Down = false;
    // Released before the signal goes out, since a slot may open a menu and not return until it
    // closes.
    reDraw(false);
    const QPoint at = event->position().toPoint();
    // Qt sends the release to the button that was pressed even when the pointer has left it, so
    // sliding off cancels the command. The reported y is negative: 5 in a button 18 high gives
    // -13.
    if (at.x() > 0 && at.x() < width() && at.y() > 0 && at.y() < height())
        emit QmsButAct(CommandFlag, at.x(), at.y() - height());
}
