/*
 * Draws a vertical strip and turns drags, wheel steps and arrow keys into values through
 * WheelStripMath. Value is the current figure and mValue the last one SetValue accepted, so a
 * repeat causes neither a repaint nor a signal. User input ends in SetValue and raises
 * ValueChanged, while a direct SetValue stays silent.
 */
#include "ParameterP.h"

#include <QPainter>

#include "controls/SkinPictures.h"
#include "performance/WheelStripMath.h"

namespace {

const QImage &track()
{
    return SkinPictures::Get(QStringLiteral("SliderVBlue"));
}
const QImage &thumb()
{
    return SkinPictures::Get(QStringLiteral("ThumbBlue"));
}

}  // namespace

ParameterP::ParameterP(qint64 cntType, qint64 min, qint64 max, QWidget *parent)
    : LookPage(parent)
    , Value(min)
    , Min(min)
    , Max(max)
    , CntType(cntType)
{
    setFocusPolicy(Qt::ClickFocus);
    // Sized before SetMinMax, which derives Range from height().
    resize(track().size());
    SetMinMax(min, max);
}

void ParameterP::SetMinMax(qint64 min, qint64 max)
{
    Min = min;
    Max = max;
    Range = WheelStripMath::Range(Min, Max, height(), thumb().height());
    // Every new range recentres the pitch strip; other kinds keep their Value.
    if (CntType == kPitch)
        SetValue(64);
}

void ParameterP::SetValue(qint64 v)
{
    Value = v;
    if (v < 0 || v == mValue)
        return;
    mValue = v;
    update();
}

void ParameterP::Increment(qint64 step)
{
    const qint64 v = WheelStripMath::Step(Value, step, Min, Max);
    if (v == Value || v == mValue)
        return;
    // Value is set before the signal, so listeners read the new figure; mValue and the repaint
    // follow in SetValue.
    Value = v;
    emit ValueChanged();
    SetValue(v);
}

int ParameterP::ThumbTop() const
{
    return WheelStripMath::ThumbTop(Value, Max, Range);
}

void ParameterP::PaintLook(QPainter &p, int)
{
    QImage picture(size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter g(&picture);
        g.drawImage(0, 0, track());
        g.drawImage(4, ThumbTop(), thumb());
    }
    p.drawImage(0, 0, picture);
}

// Every press is held, so every release is announced (the pitch wheel springs back on it).
bool ParameterP::PressLook(int, const QPoint &, bool)
{
    return true;
}

void ParameterP::DragLook(int, const QPoint &at)
{
    const qint64 v = WheelStripMath::DragValue(at.y(), Min, Max, Range);
    if (v == mValue)
        return;
    SetValue(v);
    emit ValueChanged();
}

void ParameterP::ReleaseLook(int, const QPoint &)
{
    emit MouseUp();
}

bool ParameterP::WheelLook(int, const QPoint &, qint64 step)
{
    if (step != 0)
        Increment(step);
    return false;
}

bool ParameterP::KeyLook(int, const QByteArray &key)
{
    // Character 31 steps down by one and character 30 up by one; other keys are reported as not
    // handled.
    if (key == QByteArray(1, char(31)))
        Increment(-1);
    else if (key == QByteArray(1, char(30)))
        Increment(1);
    else
        return false;
    return true;
}
