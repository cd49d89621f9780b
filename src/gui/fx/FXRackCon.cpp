#include "FXRackCon.h"

#include <QPainter>

FXRackCon::FXRackCon(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void FXRackCon::InitializeR()
{
    if (Initalized)
        return;
    Initalized = true;
    Buffer = QImage(qMax(1, width()), qMax(1, height()), QImage::Format_ARGB32_Premultiplied);
    Buffer.fill(QColor(0x23, 0x25, 0x2A));
}

void FXRackCon::paintEvent(QPaintEvent *)
{
    if (Buffer.isNull())
        return;
    QPainter g(this);
    g.drawImage(0, 0, Buffer);
}
