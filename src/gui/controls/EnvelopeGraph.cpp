/*
 * Keeps a graph's picture in SLF and shows it, while subclasses supply the geometry and the
 * drawing. The first show runs Initialize and marks the picture as due; the next paint has
 * Paint_Me draw it, and later paints reuse SLF. A press that hits a point sets DownIndex, the
 * start values, Down and DragOn, which the subclass's move handler and finishPicture read until
 * the release clears both flags.
 */
#include "EnvelopeGraph.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/Global_Module_Theme.h"
#include "controls/ShadedFace.h"

void EnvelopeGraph::reDraw(bool) { update(); }

void EnvelopeGraph::setUp(qint64 left, qint64 top, qint64 width, qint64 height, int lastPoint)
{
    Eleft = left;
    ETop = top;
    EWidth = width;
    EHeight = height;
    EnvColor_B = Global_Module::GetColor_Envelope_Back();
    EnvColor_D = Global_Module::GetColor_Envelope_Draw();
    EnvColor_DA = Global_Module::GetColor_Envelope_Draw_Alt();
    EnvColor_F = Global_Module::GetColor_Envelope_Fill();
    EnvColor_FA = Global_Module::GetColor_Envelope_Fill_Alt();
    EnvColor_G = Global_Module::GetColor_Envelope_Grid();
    EnvColor_GA = Global_Module::GetColor_Envelope_Grid_Alt();
    for (int i = 1; i <= lastPoint; ++i)
        Box[std::size_t(i)] = true;
    SLF = ShadedFace::NewPicture(int(EWidth), int(EHeight));
}

bool EnvelopeGraph::grabPoint(qint64 x, qint64 y, bool testY)
{
    DragOn = false;
    for (qint64 i = 0; i <= NumberOfLines + 1 && i < qint64(Box.size()); ++i) {
        // XX is relative to the picture and x to the widget, hence Eleft. With XX 40 and Eleft 5,
        // x from 40 to 50 hits; where points overlap, the lowest index wins.
        const bool nearX = XX[i] + Eleft - 6 < x && x < XX[i] + Eleft + 6;
        const bool nearY = !testY || (YY[i] + ETop - 6 < y && y < YY[i] + ETop + 6);
        if (Box[i] && nearX && nearY) {
            DownIndex = i;
            Down = true;
            CurrentY = y;
            CurrentX = x;
            DragOn = true;
            DValX = ValueX[i];
            DvalY = ValueY[i];
            return true;
        }
    }
    return false;
}

void EnvelopeGraph::finishPicture(QPainter &g, const QString &heldText, bool redraw)
{
    if (Down) {
        g.setFont(ShadedFace::DefaultFont(9));
        g.setPen(Qt::white);
        g.drawText(QPoint(int(XX[DownIndex] + 5), int(qMax<qint64>(YY[DownIndex], 15))), heldText);
    }
    Global_Module::SetGlass_1(g, 0, 0, int(EWidth), int(EHeight), 46);
    // Closes the painter, so Paint_Me cannot draw with g after this call.
    g.end();
    pictureDue_ = false;
    if (redraw)
        reDraw(false);
}

void EnvelopeGraph::mousePressEvent(QMouseEvent *event)
{
    if (grabPoint(qint64(event->position().x()), qint64(event->position().y()), grabsByHeight()))
        event->accept();
    else
        event->ignore();
}

void EnvelopeGraph::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (opened_)
        return;
    opened_ = true;
    // A widget 200 wide gets a picture 191 wide, leaving 5 pixels on the left and 4 on the right.
    Initialize(5, 5, width() - 9, height() - 9);
    pictureDue_ = true;
}

void EnvelopeGraph::paintEvent(QPaintEvent *)
{
    if (pictureDue_)
        Paint_Me(false);
    QPainter g(this);
    ShadedFace::SunkenFrame(g, width(), height());
    if (!SLF.isNull())
        g.drawImage(int(Eleft), int(ETop), SLF);
}

void EnvelopeGraph::mouseReleaseEvent(QMouseEvent *)
{
    // Both flags are cleared before the repaint, since finishPicture draws the text while Down is
    // set.
    DragOn = false;
    Down = false;
    Paint_Me(true);
}
