#pragma once
#include <QColor>
#include <QImage>
#include <initializer_list>
#include <vector>

#include "params/ParamPageCanvas.h"

class QPainter;

// A drawn-control container of the setup and master effect windows: a page canvas whose pointer
// finds the first visible control that strictly holds the point (a control's leftmost column and
// top row are not part of it), whose wheel turns the control under the last point the pointer
// moved to, and over whose gaps no control stays the keyboard's target. It takes no focus. It draws its fixed
// captions (group-caption font, placed by the left end of their baseline) over the controls.
class DrawnControlContainer : public ParamPageCanvas
{
public:
    struct Caption
    {
        int x, y;
        const char *text;
        QRgb colour = 0xBBF3FD;  // the group-caption colour unless a row says otherwise
    };
    DrawnControlContainer(const ParamPage &page, std::initializer_list<Caption> captions, QWidget *parent);

    // Shows or hides one of the container's controls and repaints its rectangle at once.
    void Par_SetVisibleS(int number, bool visible);

    // Lays the panel on the group skin, made once at the container's present size: each shown
    // control takes the skin under it as its background (its glass), and the captions are then
    // written on the skin, so no control's background carries them.
    void PunchGroupSkin();

protected:
    void PaintBackdrop(QPainter &p) override;
    // The fixed captions, over the controls unless they are on the skin.
    void PaintOverlay(QPainter &p) override;

private:
    void paintCaptions(QPainter &p) const;

    std::vector<Caption> captions_;
    QImage skin_;
};
