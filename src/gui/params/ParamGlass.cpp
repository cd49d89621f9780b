/*
 * Copies the control's rectangle of the glass to the top left of the control's own image, then
 * sets the caption again.
 */
#include "ParamGlass.h"

#include <QPainter>

#include "params/QmSVirPRGCont.h"

namespace Global_Module {

void SetParamGlass(const QImage &glass, QmSVirPRGCont &control)
{
    {
        // The inner block ends this painter before SetCaption runs, as an image takes only one
        // active painter at a time.
        QPainter p(&control.ImageQ);
        // Source mode replaces the old pixels, alpha included, instead of blending over them.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, glass, int(control.Left), int(control.Top), int(control.width), int(control.Height));
    }
    control.BackdropLaidLater = false;
    control.SetCaption(control.caption);
}

void LayParamGlass(const QImage &glass, QmSVirPRGCont &control)
{
    SetParamGlass(glass, control);
    control.nValue = QmSVirPRGCont::kNothingShown;
}

}  // namespace Global_Module
