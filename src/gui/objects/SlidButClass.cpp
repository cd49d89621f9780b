/*
 * Keeps the arrow row as an off-screen image and turns presses on it into step numbers. Painting
 * copies the image to the widget, after rebuilding it when the widget's size differs from gWidth
 * and gHeight; both start at 0, so the first paint builds it. A press stores its step in CurBut,
 * which the release reads back.
 */
#include "SlidButClass.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/SkinPicturesPattern.h"
#include "objects/PatternSteps.h"

SlidButClass::SlidButClass(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    resize(1008, 10);
}

void SlidButClass::rebuild()
{
    BUFF = QImage(std::max(width(), 1), std::max(height(), 1), QImage::Format_RGB32);
    BUFF.fill(QColor(0x32, 0x34, 0x38));
    gWidth = width();
    gHeight = height();
    PaintMe();
}

void SlidButClass::PaintMe()
{
    for (int i = 0; i < Cols; ++i)
        PaintStep(i, false, false);
}

void SlidButClass::ChangeCols(int count)
{
    Cols = count;
    // Arrows past the old image's right edge are clipped here; the changed width makes the next
    // paint rebuild the whole row.
    PaintMe();
    resize(count * StepSize, height());
}

void SlidButClass::PaintStep(int step, bool pressed, bool show)
{
    // Before the first paint there is no image to draw into; rebuild draws the steps later.
    if (BUFF.isNull())
        return;
    const QString name = Orient == 0
        ? (pressed ? QStringLiteral("ArrOrangUpB") : QStringLiteral("ArrOrangUp"))
        : (pressed ? QStringLiteral("ArrOrangDnB") : QStringLiteral("ArrOrangDn"));
    const QImage &pic = SkinPicturesPattern::Get(name);
    // At 21 pixels a step, step 2 starts at 2 × 21 + 4 = 46.
    const int x = step * StepSize + 4;
    {
        QPainter g(&BUFF);
        g.fillRect(x, 0, pic.width(), pic.height(), QColor(0x32, 0x34, 0x38));
        g.drawImage(x, 0, pic);
    }
    if (show)
        reDrawRect(x, 0, pic.width(), pic.height(), false);
}

void SlidButClass::reDrawRect(int x, int y, int w, int h, bool)
{
    update(x, y, w, h);
}

void SlidButClass::paintEvent(QPaintEvent *)
{
    if (width() != gWidth || height() != gHeight)
        rebuild();
    QPainter(this).drawImage(0, 0, BUFF);
}

void SlidButClass::mousePressEvent(QMouseEvent *event)
{
    CurBut = PatternSteps::StepAtX(int(event->position().x()), StepSize, Cols);
    PaintStep(CurBut, true, true);
    emit Click(CurBut);
}

void SlidButClass::mouseReleaseEvent(QMouseEvent *)
{
    PaintStep(CurBut, false, true);
    emit MouseUpAct(CurBut);
}
