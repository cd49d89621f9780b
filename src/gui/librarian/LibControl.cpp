#include "LibControl.h"

#include <QPainter>

#include "app/Diagnostics.h"

LibControl::LibControl(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LibC"));
}

void LibControl::InitializeLib(qint64 kind)
{
    if (kind_ != 0)
        return;
    kind_ = kind;
    Diagnostics::log(QStringLiteral("library panel of kind %1: not available yet").arg(kind));
}

void LibControl::ResizeMe()
{
    update();
}

void LibControl::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.fillRect(rect(), MeColor);
    g.setPen(QColor(0xEE, 0xEE, 0xEE));
    g.drawText(rect(), Qt::AlignCenter, QStringLiteral("Library"));
}
