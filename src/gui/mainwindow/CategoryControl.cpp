#include "CategoryControl.h"

#include "HMAIN.h"
#include "ProgBankCon.h"
#include "ProgSelect.h"
#include "controls/Button_Class.h"
#include "controls/QmsGridControl.h"
#include "mainwindow/VIMSearchCombo.h"
#include "model/Program_Banks_Module.h"
#include "objects/CommandModule.h"

CategoryControl::CategoryControl(QWidget *parent)
    : TitledBar(QStringLiteral("Category:"), 14, parent)
{
    resize(376, 148);
    for (int i = 0; i <= 20; ++i) {
        const QRect at = i == 0 ? QRect(276, 8, 88, 18)
                                : QRect(12 + 88 * ((i - 1) % 4), 31 + 23 * ((i - 1) / 4), 88, 18);
        const QString caption
            = i == 0 ? QStringLiteral("------") : Program_Banks_Module::CategoryPrg_M[size_t(i)];
        BCat[size_t(i)] = BarButtons::Make(this, { caption, at, 2, 11 });
        connect(BCat[size_t(i)], &Button_Class::Click, this, [this, i] { CategoryClicked(i); });
    }
}

void CategoryControl::showEvent(QShowEvent *event)
{
    TitledBar::showEvent(event);
    if (opened_)
        return;
    opened_ = true;
    LocationType = OpenMe ? OpenMe() : 0;
    // The names are loaded at start-up, which may come after the bar was made.
    for (int i = 1; i <= 20; ++i)
        BCat[size_t(i)]->Caption = Program_Banks_Module::CategoryPrg_M[size_t(i)];
}

void CategoryControl::SetEnable(bool enabled)
{
    BarButtons::SetEnable(*this, QList<Button_Class *>(BCat.begin(), BCat.end()), enabled);
}

void CategoryControl::CategoryClicked(qint64 category)
{
    if (LocationType == 0) {
        ProgBankCon &browser = *HMAIN().BANKSPRG;
        browser.SearchBox->hide();
        CommandModule::FillList_Category(category, *browser.PRGGrid);
    } else if (LocationType == 1) {
        ProgSelect().CategoryClicked(category);
    }
}
