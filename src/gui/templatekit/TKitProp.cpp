#include "TKitProp.h"

#include "TKitCon.h"
#include "TKitWindow.h"
#include "app/Diagnostics.h"

TKitProp::TKitProp(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TKitP"));
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void TKitProp::ShowMe(qint64 i)
{
    if (i > TKit().KitC()->CntCount - 1)
        return;
    PIndex = i;
    Diagnostics::log(
        QStringLiteral("The template kit property panel is not available yet: control %1").arg(i));
}
