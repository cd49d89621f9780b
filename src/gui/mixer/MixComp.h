#pragma once
#include <array>
#include <optional>

#include "mixer/MixerStrip.h"
#include "params/ParamPageCanvas.h"

// One mixer channel strip: the thirteen program-common controls of a channel (the Globals LED,
// the three FX chain names, the six output buttons, the two sends, pan and the gain slider), a
// page of the common domain at the strip's channel. The strip works its controls with the mouse
// alone, any button alike: a press strictly inside a control's rectangle takes it; a knob or the
// slider then drags one value a pixel from the press, whatever the knob preference, and every
// other control acts on a release over the control pressed (a toggle, or the chain selector for
// an FX chain name). Each change goes to the common domain, which stores, sends and announces
// it; the strip takes neither the wheel, nor keys, nor the pointer's moves with no button held,
// so it never changes which control the keys reach. What it shows is the channel's edit buffer,
// but for the values the mixer puts on it without sending them (a channel block of program 0),
// which it shows until the buffer's own value of that send, switch or level changes or the
// channel's common block is shown again; a value beyond the strip's travel stands at its end with
// its true caption.
class MixComp : public ParamPageCanvas
{
    Q_OBJECT
public:
    explicit MixComp(QWidget *parent = nullptr);

    qint64 ChanNo = 0;
    void SetChannel(qint64 channel);

    // The control the last press hit (-1: none), kept after the release; whether that press drags.
    int DownCntr = -1;
    bool DragOn = false;

    // The value the channel's edit buffer holds for a program-common parameter (0 when none).
    qint64 CommonValue(int parameter) const;
    // The value the strip shows for a program-common parameter: one put on it unsent, else the
    // buffer's. What the mixer copies and saves of the channel.
    qint64 ShownValue(int parameter) const;
    // Shows a value of one of the strip's parameters (its thirteen and the two send units) that
    // goes neither into the buffer nor to the instrument; any other parameter is ignored.
    void ShowUnsent(int parameter, qint64 value);
    // Shows the buffer's values again, every one.
    void ShowBuffer();
    // The caption a knob or the slider draws under itself; empty for any other control.
    QString Caption(int control) const;
    // Hands a value of a program-common parameter of the strip's channel to the common domain,
    // which stores, sends and announces it (a value outside the parameter's range is dropped).
    bool SendParameter(int parameter, qint64 value);

protected:
    void ControlsMade() override;
    // The strip draws every face from the channel's values: the controls' own pictures are never
    // shown, so they are neither laid nor painted ahead of the first paint.
    bool FacesShowControls() const override { return false; }
    bool LaysBackdrop(const ParamPlace &) const override { return true; }
    void PaintBackdrop(QPainter &g) override;
    void PaintFace(QPainter &g, QmSVirPRGCont &control) override;
    QRegion FaceArea(const QmSVirPRGCont &control) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The value a control shows: the channel's, within the control's range.
    qint64 shown(int index) const;

    // Where the values put on unsent are kept: the thirteen controls, then the two send units.
    static int unsentSlot(int parameter);
    // The buffer's value of a parameter changed: the strip shows it, and a send shows it in the
    // buffer's unit (a unit, the buffer's level with it).
    void forgetUnsent(int parameter);
    std::array<std::optional<qint64>, MixerStrip::kControls + 2> unsent_ {};

    qint64 bValue_ = 0;  // the pressed knob's or slider's value at the press
    QPoint down_;  // where the last press was
    int held_ = -1;  // the click control held down, shown pressed until the release
    void ValueCaption(QPainter &g, int x, int y, const QString &text) const;
    void ValueFXCaption(QPainter &g, int x, int y, const QString &text) const;
};
