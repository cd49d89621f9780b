#include "ModEditCont.h"

#include <QPainter>
#include <QPushButton>

#include "app/Diagnostics.h"
#include "app/Global_Module_Theme.h"

ModEditCont::ModEditCont(QWidget *parent)
    : QWidget(parent)
{
    close_ = new QPushButton(QStringLiteral("Close"), this);
    connect(close_, &QPushButton::clicked, this, &ModEditCont::HideMe);
}

void ModEditCont::ShowMe(const QString &type, qint64 x, qint64 y, qint64 width, qint64 height, qint64 amount)
{
    Q_UNUSED(x)
    Q_UNUSED(y)
    TypeX = type;
    AmtDim = amount;
    setGeometry(0, 0, int(width), int(height));
    close_->setGeometry(int(width) - 70, 8, 60, 20);
    if (!isVisible())
        Diagnostics::log(QStringLiteral("modulation source grid is not available yet"));
    emit OnShow();
    show();
    raise();
}

void ModEditCont::HideMe()
{
    setGeometry(-1000, -1000, 100, 100);
    hide();
    emit OnHide();
}

void ModEditCont::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    Global_Module::PaintBackground_EDIT(g, 0, 0, width(), height());
    g.setPen(QColor(0xBB, 0xF3, 0xFD));
    g.drawText(12, 22, QStringLiteral("Modulation Sources"));
}
