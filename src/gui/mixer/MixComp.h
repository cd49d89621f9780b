#pragma once
#include "params/ParamPageCanvas.h"

// One mixer channel strip: the thirteen program-common controls of a channel (the Globals LED,
// the three FX chain names, the six output buttons, the two sends, pan and the gain slider), a
// page of the common domain at the strip's channel. The page canvas hit-tests, drags and hands
// each change to the common domain, which stores, sends and announces it; the strip takes neither
// the wheel nor keys, and its knobs drag the same way whatever the knob preference. It only adds
// its looks: the strip picture, the film-strip knobs, the slider and the captions. What it shows
// is the channel's edit buffer; a value beyond the strip's travel stands at its end with its true
// caption.
class MixComp : public ParamPageCanvas
{
    Q_OBJECT
public:
    explicit MixComp(QWidget *parent = nullptr);

    qint64 ChanNo = 0;
    void SetChannel(qint64 channel);

    // The value the channel's edit buffer holds for a program-common parameter (0 when none).
    qint64 CommonValue(int parameter) const;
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
    void Pressed(int index, bool pressed) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int chainDown_ = -1;  // the FX chain name the last press went to, until its release
    void ValueCaption(QPainter &g, int x, int y, const QString &text) const;
    void ValueFXCaption(QPainter &g, int x, int y, const QString &text) const;
};
