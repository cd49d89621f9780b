#pragma once
#include <QByteArray>
#include <QPoint>

#include "params/ParamPageCanvas.h"

// A page of drawn controls with looks of their own and no definition rows: a wheel strip, a
// small slider, a key-zone or velocity strip, a slider that moves its group by the distance
// moved. The canvas paints them in its one paint loop, finds the look under the pointer and hands
// it the presses, drags, releases, moves, wheel turns and keys; what a look draws and does with
// them is the page's, through the hooks below. The looks hold no domain: the page keeps their
// values and reports changes as it always has.
class LookPage : public ParamPageCanvas
{
    Q_OBJECT
public:
    // count: the page's looks, in hit-test and paint order; each covers the whole page. The first look is the
    // focused one from the start, so the keys the page is given reach it; the page takes no focus unless its
    // policy says so.
    explicit LookPage(QWidget *parent = nullptr, int count = 1);

protected:
    // --- the looks' hooks; points are the page's
    // The look at index, drawn at its place; the painter comes as the canvas hands it on.
    virtual void PaintLook(QPainter &p, int index) = 0;
    // A press on the look; contextual for a right-click or a press with Meta. True holds the
    // press: the look gets the drags, whichever button is down, and the release.
    virtual bool PressLook(int /*index*/, const QPoint & /*at*/, bool /*contextual*/) { return false; }
    virtual void DragLook(int /*index*/, const QPoint & /*at*/) { }
    virtual void ReleaseLook(int /*index*/, const QPoint & /*at*/) { }
    // A move with no press held over the look.
    virtual void HoverLook(int /*index*/, const QPoint & /*at*/) { }
    // A wheel turn at the look, at the point the page's rules give: step is the mouse-wheel
    // preference's step for it (ControlInput::WheelStepDown), as every drawn control's. True when
    // the look took the turn; a turn not taken goes on to the host.
    virtual bool WheelLook(int /*index*/, const QPoint & /*at*/, qint64 /*step*/) { return false; }
    // A key (KeyText) the page is given, to its first look; a key not taken goes on to the host.
    virtual bool KeyLook(int /*index*/, const QByteArray & /*key*/) { return false; }
    // The button and modifiers of the press being handed to PressLook, for a look that leaves
    // some presses (with Shift or Alt, say) to its host.
    Qt::MouseButton PressButton() const { return pressButton_; }
    Qt::KeyboardModifiers PressModifiers() const { return pressModifiers_; }
    // The direction of the turn being handed to WheelLook: 1 down (toward the user), -1 up, 0
    // none; for a look that steps one unit whatever the preference.
    int WheelDown() const { return wheelDown_; }
    // A press no look takes as the start of a drag (a contextual press among them) goes on to
    // the host as it came, as the wheel turns and keys the looks do not take always do: for
    // looks that stand on a host with presses of its own.
    void PassUntakenPresses();

    // The host's background shows through, as under a widget of its own.
    void PaintBackdrop(QPainter &) override { }
    void PaintFace(QPainter &p, QmSVirPRGCont &control) override;
    void Follow() override;
    // A cursor a look showed over one of its parts does not stay once the pointer has left.
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    Qt::MouseButton pressButton_ = Qt::NoButton;
    Qt::KeyboardModifiers pressModifiers_;
    int wheelDown_ = 0;
    class Look;
    friend class Look;
};
