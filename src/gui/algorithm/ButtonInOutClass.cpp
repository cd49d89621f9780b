/*
 * Shows one of eight pictures picked by mode, value and pressed state, and toggles the value when
 * the mouse is released over the button. A press only marks the button as down, so dragging off
 * before the release cancels the click. Setting the value from code repaints without raising the
 * signal.
 */
#include "ButtonInOutClass.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/SkinPictures.h"

ButtonInOutClass::ButtonInOutClass(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void ButtonInOutClass::SetValue(qint64 v)
{
    Value = v;
    reDraw(false);
}

void ButtonInOutClass::reDraw(bool)
{
    update();
}

QString ButtonInOutClass::Face() const
{
    // Also keeps Value a legal index into the table below.
    if (Value != 0 && Value != 1)
        return {};
    static const char *const kPictures[2][2][2] = {
        { { "AlgInOut1up", "AlgInOut1dn" }, { "AlgInOut2up", "AlgInOut2dn" } },
        { { "AlgInOutModeN", "AlgInOutModeNdn" }, { "AlgInOutModeS", "AlgInOutModeSdn" } },
    };
    return QString::fromLatin1(kPictures[OutMod ? 1 : 0][Value][mDown ? 1 : 0]);
}

void ButtonInOutClass::paintEvent(QPaintEvent *)
{
    const QString face = Face();
    if (face.isEmpty())
        return;
    QPainter(this).drawImage(0, 0, SkinPictures::Get(face));
}

void ButtonInOutClass::mousePressEvent(QMouseEvent *)
{
    mDown = true;
    reDraw(false);
}

void ButtonInOutClass::mouseReleaseEvent(QMouseEvent *event)
{
    mDown = false;
    const QPoint at = event->position().toPoint();
    const bool inside = at.x() >= 0 && at.x() <= width() && at.y() >= 0 && at.y() <= height();
    if (!inside) {
        reDraw(false);
        return;
    }
    // Value changes before the signal goes out, so a handler that reads it sees the new state.
    Value = Value == 0 ? 1 : 0;
    reDraw(false);
    emit ChangeValue(Value);
}
