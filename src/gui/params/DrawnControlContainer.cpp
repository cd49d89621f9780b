#include "DrawnControlContainer.h"

#include <QPainter>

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
    if (!c || c->Visible == visible)
        return;
    c->Visible = visible;
    update(int(c->Left), int(c->Top), int(c->width), int(c->Height));
}

void DrawnControlContainer::PaintOverlay(QPainter &p)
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
