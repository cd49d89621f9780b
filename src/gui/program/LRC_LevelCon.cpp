#include "LRC_LevelCon.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "ProgramControlTables.h"
#include "app/Declaration_Module.h"
#include "app/Global_Module_Theme.h"
#include "controls/Graphics_Module.h"

namespace {

qint64 channel()
{
    return Declaration_Module::CUR_CHANNEL;
}
qint64 layer()
{
    return Declaration_Module::CUR_LAYER;
}

}  // namespace

LRC_LevelCon::LRC_LevelCon(QWidget *parent)
    : QWidget(parent)
{
    resize(110, 210);
    setMouseTracking(true);
    BUFF = QImage(110, 210, QImage::Format_ARGB32_Premultiplied);
    CntP[0] = 76;
    CntPCount = 0;
    Punch(110, 210, true);
    QPainter(&BUFF).drawImage(0, 0, Pic);
}

QmSVirPRGCont *LRC_LevelCon::control(qint64 index)
{
    using New_ProgramModule::QMSLAY;
    return index >= 0 && index < qint64(QMSLAY.size()) ? QMSLAY[size_t(index)].get() : nullptr;
}

qint64 LRC_LevelCon::FindControl(qint64 x, qint64 y) const
{
    for (qint64 i = 0; i <= CntPCount; ++i) {
        const QmSVirPRGCont *c = control(CntP[size_t(i)]);
        if (c && c->Visible && c->Left < x && x < c->Left + c->width && c->Top < y && y < c->Top + c->Height)
            return CntP[size_t(i)];
    }
    return -1;
}

void LRC_LevelCon::Punch(int w, int h, bool flag)
{
    Q_UNUSED(flag)
    Pic = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    Pic.fill(Qt::black);
    Graphics_Module::PunchGroupSkin(Pic, GlassAmt, 2);
    AddGlass();
    QPainter p(&Pic);
    QFont font(QStringLiteral("Arial"), int(Textsize));
    font.setBold(true);
    p.setFont(font);
    p.setPen(Global_Module::GetGrpCaptionColor());
    p.drawText(QPointF(CapLeft, CapTop), Caption);
}

void LRC_LevelCon::AddGlass()
{
    for (qint64 i = 0; i <= CntPCount; ++i)
        if (QmSVirPRGCont *c = control(CntP[size_t(i)]); c && c->Visible)
            Global_Module::SetParamGlass(Pic, *c);
}

void LRC_LevelCon::PaintBUFF()
{
    QPainter p(&BUFF);
    p.drawImage(0, 0, Pic);
    for (qint64 i = 0; i <= CntPCount; ++i)
        if (QmSVirPRGCont *c = control(CntP[size_t(i)]); c && c->Visible)
            p.drawImage(int(c->Left), int(c->Top), c->ImageX(channel(), layer()));
}

void LRC_LevelCon::reDrawRect(qint64 x, qint64 y, qint64 w, qint64 h, bool erase)
{
    Q_UNUSED(erase)
    update(int(x), int(y), int(w), int(h));
}

void LRC_LevelCon::Par_SetValueL(qint64 index)
{
    QmSVirPRGCont *c = control(index);
    if (!c || !c->Visible)
        return;
    const QImage &picture = c->ImageX(channel(), layer());
    QPainter(&BUFF).drawImage(int(c->Left), int(c->Top), picture);
    reDrawRect(c->Left, c->Top, picture.width(), picture.height(), false);
}

void LRC_LevelCon::Par_SetVisibleL(qint64 index, bool visible)
{
    QmSVirPRGCont *c = control(index);
    if (!c)
        return;
    c->Visible = visible;
    const QRect r(int(c->Left), int(c->Top), int(c->width), int(c->Height));
    QPainter p(&BUFF);
    if (visible)
        p.drawImage(r.topLeft(), c->ImageX(channel(), layer()));
    else
        p.drawImage(r.topLeft(), Pic.copy(r));
    update(r);
}

void LRC_LevelCon::paintEvent(QPaintEvent *)
{
    PaintBUFF();
    QPainter(this).drawImage(0, 0, BUFF);
}

void LRC_LevelCon::mousePressEvent(QMouseEvent *e)
{
    dragging_ = false;
    const qint64 x = qint64(e->position().x()), y = qint64(e->position().y());
    const qint64 h = FindControl(x, y);
    Cur_Cnt = h;
    if (h < 0)
        return;
    QmSVirPRGCont *c = control(h);
    if (!c->EH_MouseDown(channel(), layer(), x, y))
        return;
    dragging_ = true;
    if (c->CntType == 1 || c->CntType == 11) {
        QPainter(&BUFF).drawImage(int(c->Left), int(c->Top), c->ImageQ);
        update(int(c->Left), int(c->Top), c->ImageQ.width(), c->ImageQ.height());
    }
}

void LRC_LevelCon::mouseMoveEvent(QMouseEvent *e)
{
    const qint64 x = qint64(e->position().x()), y = qint64(e->position().y());
    if (dragging_ && (e->buttons() & Qt::LeftButton)) {
        if (QmSVirPRGCont *c = control(Cur_Cnt))
            c->EH_MouseDrag(channel(), layer(), x, y);
        return;
    }
    msX = x;
    msY = y;
    const qint64 found = FindControl(x, y);
    if (found < 0)
        New_ProgramModule::ACT_READY = false;
    else
        control(found)->EH_MouseMove(channel(), layer(), x, y);
}

void LRC_LevelCon::mouseReleaseEvent(QMouseEvent *e)
{
    if (dragging_)
        if (QmSVirPRGCont *c = control(Cur_Cnt))
            c->EH_MouseUp(channel(), layer(), qint64(e->position().x()), qint64(e->position().y()));
    dragging_ = false;
}

void LRC_LevelCon::wheelEvent(QWheelEvent *e)
{
    // The wheel turns the control under the last pointer move, not under the wheel event.
    const qint64 b = FindControl(msX, msY);
    const bool taken = b >= 0 && control(b)->EH_MouseWheel(channel(), layer(), msX, msY, e->angleDelta().y());
    e->setAccepted(taken);
}
