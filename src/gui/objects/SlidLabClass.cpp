/*
 * Renders a caption into a small scratch image and stamps that into the row's picture at the
 * step's column; painting shows the picture's first Cols columns.
 */
#include "SlidLabClass.h"

#include <QPainter>

SlidLabClass::SlidLabClass(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    resize(1008, 14);
    GS = QImage(16, 11, QImage::Format_RGB32);
    // The picture keeps this width whatever Cols is: 1008 / 21 = 48 labels, so one set past Cols
    // appears once ChangeCols widens the row.
    GG = QImage(width(), height(), QImage::Format_RGB32);
    GG.fill(Qt::black);
}

void SlidLabClass::SetCaption(int step, const QString &text)
{
    GS.fill(Qt::black);
    {
        QPainter g(&GS);
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(TextSize);
        g.setFont(f);
        g.setPen(Qt::white);
        g.drawText(1, 9, text);
    }
    QPainter(&GG).drawImage(step * StepSize, 0, GS);
    reDraw(false);
}

void SlidLabClass::ChangeCols(int count)
{
    Cols = count;
    resize(count * StepSize, height());
    reDraw(false);
}

void SlidLabClass::reDraw(bool)
{
    update();
}

void SlidLabClass::paintEvent(QPaintEvent *)
{
    QPainter(this).drawImage(0, 0, GG, 0, 0, Cols * StepSize, GG.height());
}
