/*
 * Builds the banner picture Gg at the first show and only copies it on each paint, so the caption,
 * style and colour fields must be set before then.
 */
#include "MoonPanelClass.h"

#include <QPainter>

#include "controls/Global_Module_Theme.h"
#include "controls/Graphics_Module.h"
#include "controls/ShadedFace.h"

void MoonPanelClass::Punch(qint64 width, qint64 height, bool)
{
    Gg = ShadedFace::NewPicture(int(width), int(height));
    if (Style == 0 && Kolor == 0)
        Graphics_Module::PunchGroupSkin(Gg, GlassAmt, 1);
    else if (Style == 0 && Kolor == 1)
        Graphics_Module::PunchSkin_PB(Gg);
    else if (Style == 1)
        Graphics_Module::PunchSkinPBL(Gg);
    else if (Style == 2)
        Graphics_Module::PunchSkinPBR(Gg);
    // The caption goes on after the skin; a Style or Kolor outside the cases above leaves just the
    // caption.
    QPainter g(&Gg);
    g.setRenderHint(QPainter::TextAntialiasing);
    ShadedFace::Caption(g, int(CapLeft), int(CapTop), Caption, Global_Module::GetGrpCaptionColor(), qreal(Textsize), true);
}

void MoonPanelClass::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (opened_)
        return;
    // Later shows keep the picture, and with it what a host added in OpenME.
    opened_ = true;
    Punch(width(), height(), true);
    if (PaintMore)
        emit OpenME();
}

void MoonPanelClass::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    if (!Gg.isNull())
        g.drawImage(0, 0, Gg);
}
