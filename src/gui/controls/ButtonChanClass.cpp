/*
 * Draws a channel button and emits Click for a mouse release inside it or a click key. The first
 * show reads the channel's program from the editor's state and builds the caption; later changes
 * come through setCaption and the public fields, followed by reDraw. paintEvent picks the pressed
 * or raised face from mDown, and PicUp itself turns to the pressed face when Bold is set.
 */
#include "ButtonChanClass.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "controls/ControlInput.h"
#include "controls/ControlTexts.h"
#include "controls/QtColours.h"
#include "controls/ShadedFace.h"
#include "listmode/Speech_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"

ButtonChanClass::ButtonChanClass(qint64 index, QWidget *parent) : QWidget(parent), index_(index) {}

void ButtonChanClass::setCaption(const QString &text)
{
    mCaption = text;
    // The left edge is worked out here and not while painting, so a resize needs another
    // setCaption to centre the text again.
    CapLeft = NotCentered ? 6 : ControlTexts::EstimatedLeft(width(), text, 5.5);
    reDraw(false);
}

void ButtonChanClass::reDraw(bool) { update(); }

void ButtonChanClass::InFocus() { Speech_Module::Talk(mCaption.toUtf8()); }

void ButtonChanClass::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Set up once only: showing the button again must not overwrite a caption or colours the host
    // has set since.
    if (opened_)
        return;
    opened_ = true;
    if (index_ == Declaration_Module::CUR_CHANNEL)
        Bold = true;
    // The program ID comes from the editor's state; one outside the store names nothing.
    const qint64 id = index_ >= 0 && index_ < 16 ? Declaration_Module::CUR_Prg[std::size_t(index_)] : 0;
    QString name;
    const bool inStore = id >= 0 && id < VyxClass::kStoreEntries;
    if (Vyx_Program_Setup_Module::VyxOBJ() && inStore)
        name = QString::fromLatin1(Vyx_Program_Setup_Module::VyxOBJ()->Program(int(id)).Name());
    else if (!inStore)
        Diagnostics::log(QStringLiteral("channel button %1: program ID %2 is outside the store").arg(index_ + 1).arg(id));
    setCaption(ControlTexts::ChannelCaption(index_, id, name));
    Text_Color_Sel = HexColour(0xE2A71D);
    Text_Color = HexColour(0xCDCDCD);
}

void ButtonChanClass::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    if (mDown)
        PicDn(g);
    else
        PicUp(g);
}

void ButtonChanClass::PicUp(QPainter &g)
{
    // The current channel keeps the pressed look even with no button held.
    if (Bold) {
        PicDn(g);
        return;
    }
    const int W = width(), H = height();
    QImage face = ShadedFace::NewPicture(W, H);
    QPainter p(&face);
    ShadedFace::Raised(p, W, H, {RC, GC, BC});
    ShadedFace::Caption(p, int(CapLeft), int(FontSize + 2), mCaption, Selected ? Text_Color_Sel : Text_Color,
                        qreal(FontSize), false);
    p.end();
    g.drawImage(0, 0, face);
}

void ButtonChanClass::PicDn(QPainter &g)
{
    ShadedFace::Pressed(g, width(), height(), {RC, GC, BC});
    // One pixel further right and down than in PicUp, so the text moves with the press.
    ShadedFace::Caption(g, int(CapLeft + 1), int(FontSize + 3), mCaption, Text_Color_Sel, qreal(FontSize), Bold);
}

void ButtonChanClass::mousePressEvent(QMouseEvent *event)
{
    mDown = true;
    // Painted at once instead of queued, so the press shows before anything else runs.
    repaint();
    event->accept();
}

void ButtonChanClass::mouseReleaseEvent(QMouseEvent *event)
{
    mDown = false;
    // The raised face is back before Click is emitted, since a slot may take a while.
    repaint();
    if (ControlInput::InsideWithEdges(qint64(event->position().x()), qint64(event->position().y()), width(), height()))
        emit Click();
}

void ButtonChanClass::keyPressEvent(QKeyEvent *event)
{
    if (ControlInput::IsClickKey(event))
        emit Click();
    // Ignored even after a click, so the parent widget gets the key too.
    event->ignore();
}

void ButtonChanClass::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    InFocus();
}
