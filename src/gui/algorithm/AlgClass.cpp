/*
 * Paints a bevelled frame and, inside it, the picture that the last drawing pass of the shared
 * AlgControl left behind, so a changed algorithm needs that pass before this view is asked to
 * display. Display requests only schedule a repaint and pass the box flags on to the host. A mouse
 * press is turned into a block number by the diagram itself and handed on as a menu request.
 */
#include "AlgClass.h"

#include <QMouseEvent>
#include <QPainter>

#include "algorithm/AlgControl.h"
#include "algorithm/AlgControlImage.h"
#include "algorithm/Alg_Fun_Module.h"

AlgClass::AlgClass(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void AlgClass::DisplayAlg()
{
    reDraw(false);
    const AlgControl &alg = Alg_Fun_Module::AlgCnt();
    emit SetEvent(alg.BOXE[1], alg.BOXE[2], alg.BOXE[3]);
}

void AlgClass::reDraw(bool)
{
    update();
}

void AlgClass::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    const int w = width(), h = height();
    g.fillRect(0, 0, w, h, QColor(0x0B, 0x0B, 0x0B));
    const auto line = [&g](QColor c, int x1, int y1, int x2, int y2) {
        g.setPen(c);
        g.drawLine(x1, y1, x2, y2);
    };
    line(QColor(0x30, 0x31, 0x33), 1, h - 1, w - 2, h - 1);
    line(QColor(0x30, 0x31, 0x33), w - 1, 0, w - 1, h - 1);
    line(QColor(0x41, 0x42, 0x44), 0, h - 2, w - 2, h - 2);
    line(QColor(0x41, 0x42, 0x44), w - 2, 0, w - 2, h - 2);
    line(QColor(0x38, 0x39, 0x36), 0, h - 3, w - 3, h - 3);
    line(QColor(0x38, 0x39, 0x36), w - 3, 0, w - 3, h - 3);
    line(QColor(0x13, 0x14, 0x15), 0, 0, w, 0);
    line(QColor(0x13, 0x14, 0x15), 0, 0, 0, h - 1);
    line(Qt::black, 1, 1, w - 2, 1);
    line(Qt::black, 1, 1, 1, h - 2);
    line(Qt::black, 2, 2, w - 3, 2);
    line(Qt::black, 2, 2, 2, h - 3);
    g.drawImage(kPictureAt, AlgControlImage::Of(Alg_Fun_Module::AlgCnt()));
}

void AlgClass::mousePressEvent(QMouseEvent *event)
{
    const AlgControl *alg = &Alg_Fun_Module::AlgCnt();
    // The click is asked of the picture's layout as it lands on the view, not shifted by where
    // the picture sits inside the frame.
    const QPoint at = event->position().toPoint();
    // A negative answer means that no box was hit, and no menu is asked for. The x sent on is in
    // this view's terms, so the host has to add the view's corner.
    const qint64 block = alg->GetBox(at.x(), at.y());
    if (block >= 0)
        emit ShowMenu(at.x(), int(block));
}
