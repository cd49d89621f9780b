/*
 * Paints the group frame behind the drawn controls from a cached image, so an ordinary repaint
 * only copies it.
 */
#include "MasterControlContainer.h"

#include <QPainter>

#include "controls/Global_Module_Theme.h"
#include "controls/Graphics_Module.h"

MasterControlContainer::MasterControlContainer(
    const ParamPage &page, std::initializer_list<Caption> captions, QWidget *parent)
    : DrawnControlContainer(page, captions, parent)
{
}

void MasterControlContainer::PaintBackdrop(QPainter &p)
{
    // A new frame_ is a null image of size 0 by 0, so the first paint builds it too.
    if (frame_.size() != size()) {
        frame_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        frame_.fill(Global_Module::GetColor_EDIT());
        Graphics_Module::PunchGroupSkin(frame_, 0, 0);
    }
    p.drawImage(0, 0, frame_);
}
