/*
 * Draws one-line captions for two widgets: a label with a choice of backgrounds and a click
 * signal, and a bare status text. Setting a caption stores it and schedules a paint, and the paint
 * does the drawing through ShadedFace. The label's left edge is worked out beforehand, when the
 * caption is set and at the first show, so a later resize alone does not centre it again.
 */
#include "LabelClass.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/ControlInput.h"
#include "controls/ControlTexts.h"
#include "controls/ShadedFace.h"
#include "controls/SkinPictures.h"

void LabelClass::setCaption(const QString &text)
{
    mCaption = text;
    CapLeft = Centered ? ControlTexts::EstimatedLeft(width(), text, 5.5) : 4;
    reDraw(false);
}

void LabelClass::reDraw(bool) { update(); }

void LabelClass::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (opened_)
        return;
    opened_ = true;
    // The first show replaces the estimate made in setCaption with one using 7.5; a caption set
    // afterwards goes back to 5.5.
    CapLeft = Centered ? ControlTexts::EstimatedLeft(width(), mCaption, 7.5) : 4;
}

void LabelClass::PaintMe(QPainter &g)
{
    const int W = width(), H = height();
    // The first flag that holds wins: ClearBack, then HasBackGround, then HasBorder.
    if (ClearBack) {
        // Nothing behind the caption: what lies behind the label shows.
    } else if (HasBackGround) {
        DrawLCD(g);
    } else if (HasBorder) {
        DrawBorder(g);
    } else {
        g.fillRect(0, 0, W, H, BackColor);
    }
    ShadedFace::Caption(g, int(CapLeft), int(FontSize + 1), mCaption, TextColor, qreal(FontSize), Bold);
}

void LabelClass::DrawLCD(QPainter &g)
{
    g.drawImage(QRect(0, 0, width(), height()), SkinPictures::Get(QStringLiteral("LCD_pic")), QRect(0, 0, 160, 38));
}

void LabelClass::DrawBorder(QPainter &g)
{
    using ShadedFace::Line;
    const int W = width(), H = height();
    // The fill leaves out the outer columns and the lines stop one pixel short of each end, so the
    // four corner pixels stay unpainted.
    g.fillRect(1, 0, W - 2, H, BackColor);
    Line(g, 0, 1, 0, H - 2, Qt::black);
    Line(g, W - 1, 1, W - 1, H - 2, Qt::black);
    Line(g, 1, 0, W - 2, 0, Qt::black);
    Line(g, 1, H - 1, W - 2, H - 1, Qt::black);
}

void LabelClass::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    PaintMe(g);
    // The painter must be closed before the signal, so that a handler can open its own on this
    // label.
    g.end();
    emit PaintMore();
}

void LabelClass::mousePressEvent(QMouseEvent *event) { event->accept(); }

void LabelClass::mouseReleaseEvent(QMouseEvent *event)
{
    if (ControlInput::InsideWithEdges(qint64(event->position().x()), qint64(event->position().y()), width(), height()))
        emit Click();
}

void StatClass::setCaption(const QString &text)
{
    mCaption = text;
    reDraw(false);
}

void StatClass::reDraw(bool) { update(); }

void StatClass::PaintMe(QPainter &g)
{
    ShadedFace::Caption(g, 4, int(FontSize + 1), mCaption, TextColor, qreal(FontSize), false);
}

void StatClass::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    PaintMe(g);
}
