#include "QMSpropWindow.h"
#include "controls/WidgetPlacement.h"

#include <QTreeWidget>

namespace {

// clang-format off
// The window's list.
constexpr WidgetPlace kList{.left = 0, .top = 0, .width = 271, .height = 394};
// clang-format on

}  // namespace

QMSpropWindow::QMSpropWindow()
    : DevWindow(QStringLiteral("QMSprop"), QStringLiteral("Control Property"),
                Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setFixedSize(271, 394);
    LB = new QTreeWidget(this);
    Place(*LB, kList);
    LB->setColumnCount(2);
    LB->setHeaderHidden(true);
    LB->setRootIsDecorated(false);
    LB->setColumnWidth(0, 200);
    LB->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}
