#include "PatGridClass.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/SkinPicturesPattern.h"
#include "objects/PatternSteps.h"

namespace {

const QImage &picture(bool setB, int state)
{
    static const char *const kSetA[] = { "patLedNil", "patLedGn", "patLedOg" };
    static const char *const kSetB[] = { "patLedNil", "patLedOg", "patLedYe" };
    state = std::clamp(state, 0, 2);
    return SkinPicturesPattern::Get(QString::fromLatin1(setB ? kSetB[state] : kSetA[state]));
}

}  // namespace

PatGridClass::PatGridClass(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    resize(1008, 18);
}

void PatGridClass::SetValue(int row, int column, int state)
{
    if (row < 0 || row >= 48 || column < 0 || column >= 48)
        return;
    xValue[size_t(row)][size_t(column)] = state;
    reDraw(false);
}

void PatGridClass::ChangeCols(int count)
{
    Cols = count;
    resize(count * StepSize, height());
    reDraw(false);
}

void PatGridClass::PaintMe(QPainter &g)
{
    for (int c = 0; c < Cols && c < 48; ++c)
        for (int r = 0; r < Rows && r < 48; ++r)
            PaintStep(g, r, c);
}

void PatGridClass::PaintStep(QPainter &g, int row, int column)
{
    g.drawImage(column * StepSize + 1, (Rows - 1 - row) * StepSize + 1,
        picture(FL[size_t(column)], xValue[size_t(row)][size_t(column)]));
}

void PatGridClass::reDraw(bool)
{
    update();
}

void PatGridClass::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    PaintMe(g);
}

void PatGridClass::mousePressEvent(QMouseEvent *event)
{
    const int row = (Rows - 1) - int(event->position().y()) / StepSize;
    emit Click(row, PatternSteps::StepAtX(int(event->position().x()), StepSize, Cols));
    event->ignore();
}
