#include "FrameViewStpControl.h"

#include "HMAIN.h"
#include "SetupBankCon.h"
#include "app/Velk_64_Module.h"
#include "controls/Button_Class.h"

FrameViewStpControl::FrameViewStpControl(QWidget *parent)
    : TitledBar(QStringLiteral("View:"), 14, parent)
{
    resize(344, 56);
    BOrg[1] = BarButtons::Make(this, { QStringLiteral("A...Z"), QRect(92, 8, 47, 18), 2, 11 });
    BOrg[2] = BarButtons::Make(this, { QStringLiteral("Found"), QRect(92, 31, 47, 18), 2, 11 });
    BOrg[3] = BarButtons::Make(this, { QStringLiteral("Search by Name"), QRect(144, 8, 95, 18), 2, 11 });
    BOrg[0] = BarButtons::Make(this, { QStringLiteral("All Setups"), QRect(6, 31, 86, 18), 2, 11 });
    BOrg[4] = BarButtons::Make(this, { QStringLiteral("Search by ID#"), QRect(239, 8, 95, 18), 2, 11 });
    ButVelk = BarButtons::Make(this, { QStringLiteral("VELK 64"), QRect(144, 31, 95, 18), 33, 11 });
    ButVelk->setVisible(Velk_64_Module::VELK64);
    for (int i = 0; i <= 4; ++i)
        connect(BOrg[size_t(i)], &Button_Class::Click, this, [i] { HMAIN().SetupBank->BOrgClick(i); });
    connect(ButVelk, &Button_Class::Click, this, [] { HMAIN().SetupBank->ButVelkDis(); });
}
