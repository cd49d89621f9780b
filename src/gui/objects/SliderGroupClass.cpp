/*
 * Keeps one value per step and draws it as a bar into two pictures, GG and BUFF; painting copies
 * the used columns of GG over BUFF and shows BUFF. SetValue stores and redraws silently, while
 * Increment and drag also emit ValueChanged. A press picks the step that later drags write to,
 * unless grmode is 1, when the drag picks it anew at each move. Initialize draws the bare grid, so
 * the bars need PaintMe after it.
 */
#include "SliderGroupClass.h"

#include <QPainter>
#include <cmath>

#include "objects/PatternSteps.h"
#include "shell/Win_Manage_Module.h"

SliderGroupClass::SliderGroupClass(QWidget *parent)
    : LookPage(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    resize(1008, 271);
    Initialize();
}

int SliderGroupClass::columnLeft(int step) const
{
    // Centres the bar in its column: for step 2, 42 + (21 - 13) / 2 = 46.
    return int(std::trunc(step * StepSize + (StepSize - SliderWd) / 2.0));
}

void SliderGroupClass::Initialize()
{
    Range = float(Max - Min);
    ScaleY = PatternSteps::ScaleY(height(), Min, Max);
    // Room for all 48 cells, so a longer pattern shows before the next rebuild.
    const int w = std::max(width(), 48 * StepSize + 1);
    const int h = std::max(height(), 1);
    GG = QImage(w, h, QImage::Format_RGB32);
    GG.fill(ColorBackG);
    X_From = 0;
    X_To = Cols - 1;
    QPainter g(&GG);
    g.setPen(ColorGrid);
    for (int i = 0; i < 48; ++i)
        g.drawLine(i * StepSize, 0, i * StepSize, h);
    g.drawLine(0, h / 2, w, h / 2);
    g.setPen(ColorGrid2);
    // Every eighth line is drawn over in the second grid colour. At i = 48 this is the closing
    // line at x 1008, for which the picture is one pixel wider than 48 × 21.
    for (int i = 0; i <= 48; i += 8)
        g.drawLine(i * StepSize, 0, i * StepSize, h);
    g.end();
    BUFF = GG.copy();
}

void SliderGroupClass::Resized()
{
    Range = float(Max - Min);
    ScaleY = PatternSteps::ScaleY(height(), Min, Max);
    Initialize();
}

void SliderGroupClass::PaintMe()
{
    for (int i = 0; i < Cols; ++i)
        PaintStep(i);
}

void SliderGroupClass::PaintStep(int step)
{
    if (step < 0 || step >= int(Value.size()))
        return;
    const qint64 v = Value[size_t(step)];
    const int h = GG.height();
    // The column is composed afresh and pasted whole, which wipes the old bar; at the default
    // sizes it lies between the vertical grid lines and leaves them alone.
    QImage p(SliderWd, h, QImage::Format_RGB32);
    p.fill(step < X_From || step > X_To ? ColorBackSel : ColorBackG);
    QPainter g(&p);
    if (v < Min) {
        g.setPen(ColorGrid);
        g.drawLine(0, h / 2, SliderWd, h / 2);
    } else {
        const int b = PatternSteps::BarLength(v, h, Min, Max);
        const int centre = h / 2;
        // A negative length rises from the centre and a positive one hangs below it, as y runs
        // downward. A length of 0 draws no bar.
        if (b < 0)
            g.fillRect(0, centre + b, SliderWd, -b, ColorFore);
        else if (b > 0)
            g.fillRect(0, centre, SliderWd, b, ColorFore);
    }
    g.end();
    const int x = columnLeft(step);
    QPainter(&GG).drawImage(x, 0, p);
    QPainter(&BUFF).drawImage(x, 0, p);
    reDraw(false);
}

void SliderGroupClass::SetValue(int step, qint64 value)
{
    if (step < 0 || step >= int(Value.size()))
        return;
    Value[size_t(step)] = value;
    PaintStep(step);
}

void SliderGroupClass::ChangeCols(int count)
{
    Cols = std::clamp(count, 1, int(Value.size()));
    PaintMe();
    resize(Cols * StepSize, height());
    X_From = 0;
    X_To = Cols - 1;
}

void SliderGroupClass::Increment(int step, qint64 delta)
{
    if (step < 0 || step >= int(Value.size()))
        return;
    // The clamp also brings a switched-off step back into range, whichever way it is turned: with
    // Min -127, a stored -128 turned by -1 gives -129 and ends at -127.
    const qint64 v = std::clamp(Value[size_t(step)] + delta, Min, Max);
    SetValue(step, v);
    emit ValueChanged(step, v);
    PaintStep(step);
}

void SliderGroupClass::SetToFrom(int from, int to)
{
    X_From = from;
    X_To = to;
    PaintMe();
}

void SliderGroupClass::reDraw(bool)
{
    update();
}

void SliderGroupClass::PaintLook(QPainter &p, int)
{
    // The extra pixel takes in the grid line that closes the last column.
    QPainter(&BUFF).drawImage(0, 0, GG, 0, 0, Cols * StepSize + 1, GG.height());
    p.drawImage(0, 0, BUFF);
}

// Any button picks the step under the press; a drag with any held button sets it.
bool SliderGroupClass::PressLook(int, const QPoint &at, bool)
{
    Cur_Slid = PatternSteps::StepAtX(at.x(), StepSize, Cols);
    return true;
}

void SliderGroupClass::DragLook(int, const QPoint &at)
{
    drag(at.x(), at.y());
}

void SliderGroupClass::HoverLook(int, const QPoint &at)
{
    emit MouseMoveAct(PatternSteps::StepAtX(at.x(), StepSize, Cols));
}

void SliderGroupClass::drag(int x, int y)
{
    // A free-hand drag follows the pointer over every step the row can hold, past the pattern's
    // own, so a longer pattern later shows what was drawn there.
    if (grmode == 1)
        Cur_Slid = PatternSteps::StepAtX(x, StepSize, int(Value.size()));
    const qint64 v = PatternSteps::ValueAtY(y, height(), Min, Max);
    if (v == Value[size_t(Cur_Slid)])
        return;
    // Stored before it is announced, so a directly connected slot that reads Value finds the new
    // number.
    Value[size_t(Cur_Slid)] = v;
    emit ValueChanged(Cur_Slid, v);
    PaintStep(Cur_Slid);
}

// The step under the pointer turns; the turn goes on to the host.
bool SliderGroupClass::WheelLook(int, const QPoint &at, qint64 by)
{
    // A StepSize of 0 would divide by zero. The step comes from the position alone, x 500 giving
    // 23, and Increment ignores one outside the array.
    if (by != 0 && StepSize > 0)
        Increment(at.x() / StepSize, by);
    return false;
}
