#include "FXBContainer.h"

#include <QPainter>

#include "FXRackCon.h"
#include "controls/Global_Module_Theme.h"

FXBContainer::FXBContainer(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FXBC"));
    setFocusPolicy(Qt::NoFocus);
    resize(1138, 518);
    for (int n = 0; n < kRacks; ++n) {
        auto *rack = new FXRackCon(this);
        rack->setObjectName(QStringLiteral("FXRack%1").arg(n, 2, 10, QLatin1Char('0')));
        // Racks beyond the fifth get their place from the host before they are ever shown.
        rack->setGeometry(0, n < 5 ? kPitch * n : n * 100 - 2000, 1000, 100);
        rack->setVisible(n == 0);
        racks_[size_t(n)] = rack;
    }
}

FXRackCon *FXBContainer::FXRack(int n) const
{
    return n >= 0 && n < kRacks ? racks_[size_t(n)] : nullptr;
}

void FXBContainer::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    Global_Module::PaintBackground_EDIT(g, 0, 0, width(), height());
}
