#include "FrameViewPrgControl.h"

#include "HMAIN.h"
#include "ProgBankCon.h"
#include "controls/Button_Class.h"
#include "controls/QmsGridControl.h"
#include "librarian/Prg_LIBWindow.h"
#include "mainwindow/BrowserLists.h"
#include "mainwindow/VIMSearchCombo.h"

FrameViewPrgControl::FrameViewPrgControl(QWidget *parent)
    : TitledBar(QStringLiteral("View:"), 14, parent)
{
    resize(376, 56);
    BBank3 = BarButtons::Make(this, { QStringLiteral("All Programs"), QRect(11, 31, 88, 18), 2, 11 });
    BOrg[1] = BarButtons::Make(this, { QStringLiteral("A...Z"), QRect(99, 8, 50, 18), 2, 11 });
    BOrg[2] = BarButtons::Make(this, { QStringLiteral("Found"), QRect(99, 31, 50, 18), 2, 11 });
    BOrg[3] = BarButtons::Make(this, { QStringLiteral("Search by Name"), QRect(165, 8, 100, 18), 2, 11 });
    BLib = BarButtons::Make(this, { QStringLiteral("LIBRARIAN"), QRect(165, 31, 100, 18), 33, 10, false });
    BOrg[4] = BarButtons::Make(this, { QStringLiteral("Search by ID#"), QRect(265, 8, 100, 18), 2, 11 });
    connect(BBank3, &Button_Class::Click, this, &FrameViewPrgControl::BBank3_Click);
    connect(BLib, &Button_Class::Click, this, &FrameViewPrgControl::BLib_Click);
    for (int i = 1; i <= 4; ++i)
        connect(BOrg[size_t(i)], &Button_Class::Click, this, [i] { HMAIN().BANKSPRG->BOrgClick(i); });
}

void FrameViewPrgControl::SetEnable(bool enabled)
{
    BarButtons::SetEnable(*this, { BBank3, BLib, BOrg[1], BOrg[2], BOrg[3], BOrg[4] }, enabled);
}

void FrameViewPrgControl::BBank3_Click()
{
    ProgBankCon &browser = *HMAIN().BANKSPRG;
    browser.SearchBox->hide();
    browser.PRGGrid->ChangeMode(0, {}, BrowserLists::kScannedIds, QString());
}

void FrameViewPrgControl::BLib_Click()
{
    Prg_LIB().Show_Me();
}
