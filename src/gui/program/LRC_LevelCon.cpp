/*
 * Shows one layer control, the entry at 76 of the program control table, on a background image
 * prepared in advance. Punch bakes the skin, the glass and the caption into Pic, so painting only
 * copies Pic and lays the control's picture on top. The Par_ methods find a control by its table
 * index and use the global current channel and layer, while PaintFace uses the context Follow last
 * set.
 */
#include "LRC_LevelCon.h"

#include <QPainter>

#include "app/Declaration_Module.h"
#include "controls/Global_Module_Theme.h"
#include "controls/Graphics_Module.h"
#include "params/ParamGlass.h"
#include "params/ProgramControlTables.h"
#include "params/QmSVirPRGCont.h"

namespace {

constexpr int kFader = 76;

// Null for an index outside the table and for an empty slot, so the Par_ methods test the result
// before using it.
QmSVirPRGCont *control(qint64 index)
{
    using New_ProgramModule::QMSLAY;
    return index >= 0 && index < qint64(QMSLAY.size()) ? QMSLAY[size_t(index)].get() : nullptr;
}

}  // namespace

LRC_LevelCon::LRC_LevelCon(QWidget *parent)
    : ParamPageCanvas(709, { [] { return control(kFader); } }, parent)
{
    resize(110, 210);
    SetOffscreen(true);
    SetPointerRules({ .strictFirst = true,
        .wheelAtLastMove = true,
        .clearActiveOffControls = true,
        .wheelPassesUntaken = true,
        .pressRepaints = false });
    // Caption, Textsize and GlassAmt are drawn into Pic, so a later change to them shows only
    // after another Punch.
    Punch(110, 210, true);
}

qint64 LRC_LevelCon::FindControl(qint64 x, qint64 y) const
{
    const QmSVirPRGCont *c = At(ControlAt(QPoint(int(x), int(y))));
    return c ? c->xIndex : -1;
}

void LRC_LevelCon::Punch(int w, int h, bool flag)
{
    Q_UNUSED(flag)
    Pic = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    Pic.fill(Qt::black);
    Graphics_Module::PunchGroupSkin(Pic, GlassAmt, 2);
    AddGlass();
    QPainter p(&Pic);
    QFont font(QStringLiteral("Arial"));
    // At least one pixel, as Qt rejects a pixel size of zero or less.
    font.setPixelSize(qMax(1, int(Textsize)));
    font.setBold(true);
    p.setFont(font);
    p.setPen(Global_Module::GetGrpCaptionColor());
    p.drawText(QPointF(CapLeft, CapTop), Caption);
}

void LRC_LevelCon::AddGlass()
{
    for (int i = 0; i < count(); ++i)
        if (QmSVirPRGCont *c = At(i); c && c->Visible)
            Global_Module::SetParamGlass(Pic, *c);
}

void LRC_LevelCon::reDrawRect(qint64 x, qint64 y, qint64 w, qint64 h, bool erase)
{
    Q_UNUSED(erase)
    update(int(x), int(y), int(w), int(h));
}

void LRC_LevelCon::Follow()
{
    const qint64 channel = Declaration_Module::CUR_CHANNEL, layer = Declaration_Module::CUR_LAYER;
    // The context is set again only on a real change of channel or layer.
    if (first() != channel || second() != layer)
        SetContext(channel, layer);
}

void LRC_LevelCon::Par_SetValueL(qint64 index)
{
    QmSVirPRGCont *c = control(index);
    if (!c || !c->Visible)
        return;
    const QImage &picture = c->ImageX(Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER);
    reDrawRect(c->Left, c->Top, picture.width(), picture.height(), false);
}

void LRC_LevelCon::Par_SetVisibleL(qint64 index, bool visible)
{
    QmSVirPRGCont *c = control(index);
    if (!c)
        return;
    c->Visible = visible;
    // The returned picture is not used here; the call only asks for it ahead of the repaint.
    if (visible)
        c->ImageX(Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER);
    update(QRect(int(c->Left), int(c->Top), int(c->width), int(c->Height)));
}

void LRC_LevelCon::PaintBackdrop(QPainter &p)
{
    // The page draws nothing beyond its skin.
    p.setClipRect(Pic.rect());
    p.drawImage(0, 0, Pic);
}

void LRC_LevelCon::PaintFace(QPainter &p, QmSVirPRGCont &c)
{
    p.drawImage(int(c.Left), int(c.Top), c.ImageX(first(), second()));
}

void LRC_LevelCon::Pressed(int index, bool)
{
    // The index is a position on this page, while Cur_Cnt keeps the control's table index.
    Cur_Cnt = index < 0 ? -1 : At(index)->xIndex;
}
