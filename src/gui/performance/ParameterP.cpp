#include "ParameterP.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "controls/ControlInput.h"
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
    : QWidget(parent)
    , Value(min)
    , Min(min)
    , Max(max)
    , CntType(cntType)
{
    setFocusPolicy(Qt::ClickFocus);
    resize(track().size());
    SetMinMax(min, max);
}

void ParameterP::SetMinMax(qint64 min, qint64 max)
{
    Min = min;
    Max = max;
    Range = WheelStripMath::Range(Min, Max, height(), thumb().height());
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
    Value = v;
    emit ValueChanged();
    SetValue(v);
}

int ParameterP::ThumbTop() const
{
    return WheelStripMath::ThumbTop(Value, Max, Range);
}

void ParameterP::paintEvent(QPaintEvent *)
{
    QImage picture(size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter g(&picture);
        g.drawImage(0, 0, track());
        g.drawImage(4, ThumbTop(), thumb());
    }
    QPainter(this).drawImage(0, 0, picture);
}

void ParameterP::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void ParameterP::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const qint64 v = WheelStripMath::DragValue(event->position().toPoint().y(), Min, Max, Range);
    if (v == mValue)
        return;
    SetValue(v);
    emit ValueChanged();
}

void ParameterP::mouseReleaseEvent(QMouseEvent *)
{
    emit MouseUp();
}

void ParameterP::wheelEvent(QWheelEvent *event)
{
    if (const qint64 step = ControlInput::WheelStep(event); step != 0)
        Increment(step);
    event->ignore();
}

void ParameterP::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Down)
        Increment(-1);
    else if (event->key() == Qt::Key_Up)
        Increment(1);
    else
        return event->ignore();
    event->accept();
}
