/*
 * Draws a button that looks pressed while it is selected or held down, and reports clicks from the
 * mouse and the keyboard. The button never changes mValue on a click; it stays as it is until
 * SetValue is called. Gaining the focus also speaks the button's text.
 */
#include "LayButtonClass.h"
#include "FocusRing.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "controls/ControlInput.h"
#include "controls/ControlTexts.h"
#include "controls/ShadedFace.h"
#include "listmode/Speech_Module.h"

LayButtonClass *LayButtonClass::InCopyList(QWidget *parent)
{
    auto *b = new LayButtonClass(parent);
    b->NotCentered = true;
    b->TextColor = QColor(0xFF, 0xFF, 0xFF);
    b->FontSize = 11;
    b->FondOffset = 3;
    b->RC = 11;
    b->GC = 24;
    b->BC = 38;
    b->setFocusPolicy(Qt::StrongFocus);
    b->hide();
    return b;
}

void LayButtonClass::setCaption(const QString &text)
{
    mCaption = text;
    CapLeft = NotCentered ? 6 : ControlTexts::EstimatedLeft(width(), text, 5.5);
    reDraw(false);
}

void LayButtonClass::SetValue(bool selected)
{
    mValue = selected;
    reDraw(false);
}

// Spoken as iTalk, a space and the caption, so iTalk has to be set before the button can get the
// focus.
void LayButtonClass::InFocus() { Speech_Module::Talk((iTalk + QLatin1Char(' ') + mCaption).toUtf8()); }

void LayButtonClass::reDraw(bool) { update(); }

void LayButtonClass::PicUp(QPainter &g)
{
    ShadedFace::Raised(g, width(), height(), {RC, GC, BC});
    // With size 11 and offset 3 the caption is placed at y 14; PicDn puts it one pixel further
    // right and down, at 5 and 15, so the text moves with the face.
    ShadedFace::Caption(g, 4, int(FontSize + FondOffset), mCaption, TextColor, qreal(FontSize), false);
}

void LayButtonClass::PicDn(QPainter &g)
{
    ShadedFace::Pressed(g, width(), height(), {RC, GC, BC});
    ShadedFace::Caption(g, 5, int(FontSize + FondOffset + 1), mCaption, TextColor, qreal(FontSize), false);
}

void LayButtonClass::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    if (mValue || mDown)
        PicDn(g);
    else
        PicUp(g);
    if (FocusRing && hasFocus()) {
        DrawFocusRing(g, *this);
    }
}

void LayButtonClass::mousePressEvent(QMouseEvent *event)
{
    mDown = true;
    // Painted at once rather than queued, so the pressed face shows even for a short click.
    repaint();
    event->accept();
}

void LayButtonClass::mouseReleaseEvent(QMouseEvent *event)
{
    // Cleared before Click, so a handler finds the button released and its look depends on mValue
    // alone.
    mDown = false;
    repaint();
    if (ControlInput::InsideWithEdges(qint64(event->position().x()), qint64(event->position().y()), width(), height()))
        emit Click();
}

void LayButtonClass::keyPressEvent(QKeyEvent *event)
{
    if (ControlInput::IsClickKey(event))
        emit Click();
    // The key stays unaccepted even when it clicked, so it also travels on to the parent widget.
    event->ignore();
}

void LayButtonClass::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (FocusRing)
        update();
    InFocus();
}

void LayButtonClass::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // Takes the focus ring off again.
    reDraw(false);
}
