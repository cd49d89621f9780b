#include "QMSpropWindow.h"

#include <QTreeWidget>

QMSpropWindow::QMSpropWindow()
    : DevWindow(QStringLiteral("QMSprop"), QStringLiteral("Control Property"),
                Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setFixedSize(271, 394);
    LB = new QTreeWidget(this);
    LB->setGeometry(0, 0, 271, 394);
    LB->setColumnCount(2);
    LB->setHeaderHidden(true);
    LB->setRootIsDecorated(false);
    LB->setColumnWidth(0, 200);
    LB->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}
