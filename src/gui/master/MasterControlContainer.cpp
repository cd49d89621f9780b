#include "MasterControlContainer.h"

#include <QPainter>

#include "app/Global_Module_Theme.h"
#include "controls/Graphics_Module.h"
#include "params/QmSVirPRGCont.h"

MasterControlContainer::MasterControlContainer(
    const ParamPage &page, std::initializer_list<Caption> captions, QWidget *parent)
    : DrawnControlContainer(page, captions, parent)
{
}

void MasterControlContainer::paintEvent(QPaintEvent *)
{
    if (frame_.size() != size()) {
        frame_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        frame_.fill(Global_Module::GetColor_EDIT());
        Graphics_Module::PunchGroupSkin(frame_, 0, 0);
    }
    QPainter p(this);
    p.drawImage(0, 0, frame_);
    for (int i = 0; i < count(); ++i)
        if (const QmSVirPRGCont *c = At(i); c && c->Visible)
            p.drawImage(int(c->Left), int(c->Top), c->ImageQ);
    PaintCaptions(p);
}
