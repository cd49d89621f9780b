#pragma once
#include <QImage>

#include "params/ParamPageCanvas.h"

// The layer window's level page: the layer's output fader (layer control 76, the window's own
// control) on a group-box skin, with the current channel's and layer's value. The fader's edges
// are not part of it; the wheel turns it when the pointer last moved over it.
class LRC_LevelCon : public ParamPageCanvas
{
    Q_OBJECT
public:
    explicit LRC_LevelCon(QWidget *parent = nullptr);

    qint64 CapLeft = 26;
    QString Caption;
    qint64 CapTop = 21;
    qint64 Cur_Cnt = -1;  // the control the last press went to, -1 none
    qint64 Textsize = 12;
    qint64 GlassAmt = 64;
    QImage Pic;  // background: skin, control backdrops, caption

    // The layer control under a page point (edges excluded), or -1.
    qint64 FindControl(qint64 x, qint64 y) const;
    void Par_SetValueL(qint64 index);
    void Par_SetVisibleL(qint64 index, bool visible);
    void Punch(int w, int h, bool flag);
    void AddGlass();
    void reDrawRect(qint64 x, qint64 y, qint64 w, qint64 h, bool erase);

protected:
    // The current channel and layer.
    void Follow() override;
    void PaintBackdrop(QPainter &p) override;
    void PaintFace(QPainter &p, QmSVirPRGCont &control) override;
    void Pressed(int index, bool pressed) override;
};
