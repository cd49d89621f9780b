/*
 * Paints a page of controls with fixed captions in one of two ways, chosen by whether the skin
 * picture exists. Without it, the page's own backdrop is used and the captions go over the
 * controls; once PunchGroupSkin has run, the skin is the backdrop and already carries the
 * captions.
 */
#include "DrawnControlContainer.h"

#include <QPainter>

#include "controls/Global_Module_Theme.h"
#include "controls/Graphics_Module.h"
#include "params/ParamGlass.h"
#include "params/QmSVirPRGCont.h"

DrawnControlContainer::DrawnControlContainer(
    const ParamPage &page, std::initializer_list<Caption> captions, QWidget *parent)
    : ParamPageCanvas(page, parent)
    , captions_(captions)
{
    SetPointerRules({ .strictFirst = true, .wheelAtLastMove = true, .clearActiveOffControls = true });
}

void DrawnControlContainer::Par_SetVisibleS(int number, bool visible)
{
    QmSVirPRGCont *c = Control(number);
    if (!c)
        return;
    // Whether or not the flag changes, the control's rectangle is drawn again from it at once.
    c->Visible = visible;
    repaint(int(c->Left), int(c->Top), int(c->width), int(c->Height));
}

void DrawnControlContainer::PunchGroupSkin()
{
    // At least 1 by 1, because a null picture is what tells the paint hooks that no skin was made.
    skin_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    skin_.fill(Global_Module::GetColor_EDIT());
    Graphics_Module::PunchGroupSkin(skin_, 0, 2);
    // Hidden controls are passed over, so one shown later gets its glass only when this runs
    // again.
    for (int i = 0; i < count(); ++i)
        if (QmSVirPRGCont *c = At(i); c && c->Visible) {
            Global_Module::LayParamGlass(skin_, *c);
            c->ValueText(first(), second());
        }
    QPainter p(&skin_);
    paintCaptions(p);
    update();
}

void DrawnControlContainer::PaintBackdrop(QPainter &p)
{
    if (skin_.isNull())
        ParamPageCanvas::PaintBackdrop(p);
    else
        p.drawImage(0, 0, skin_);
}

void DrawnControlContainer::PaintOverlay(QPainter &p)
{
    // Captions on the skin are not drawn a second time.
    if (skin_.isNull())
        paintCaptions(p);
}

// Shared by the skin and the overlay, so captions look and sit the same in both.
void DrawnControlContainer::paintCaptions(QPainter &p) const
{
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(12);
    p.setFont(font);
    for (const Caption &c : captions_) {
        p.setPen(QColor(c.colour));
        p.drawText(c.x, c.y, tr(c.text));
    }
}
