/*
 * Builds the setup browser and ties its parts to the rest of the program. User actions go out
 * through CommandModule and Menu_Module, while the strips and the display are redrawn when Notify
 * reports a change, so a click handler here does not refresh them itself. The list views and the
 * Velk board are different fillings of the one grid, SpGrid. Both ways to rename a setup end in
 * the same field over LCD and differ in where its starting text comes from.
 */
#include "SetupBankCon.h"

#include <QEvent>

#include "BrowserPanel.h"
#include "FrameViewStpControl.h"
#include "FunctionStpBarControl.h"
#include "HMAIN.h"
#include "Menu_Module.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "app/Velk_64_Module.h"
#include "controls/Button_Class.h"
#include "controls/LCDClass.h"
#include "controls/QmsGridControl.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "controls/ZoneSummaryClass.h"
#include "mainwindow/BankBrowserPlaces.h"
#include "mainwindow/BrowserLists.h"
#include "mainwindow/VIMSearchCombo.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxSetupClass.h"
#include "objects/CommandModule.h"
#include "objects/EditorCommands.h"
#include "protocol/Off_Line_Module.h"

namespace {

constexpr int kSetupKind = 155;
// The note indicators' view of the setup browser's zone strips.
constexpr int kZoneStripsView = 3;

}  // namespace

SetupBankCon::SetupBankCon(QWidget *parent)
    : BankBrowserCon(kSetupKind, QSize(988, 579), parent)
{
    BrowserPanel *panel = buildPanel(821);

    LCD = panel->AddDisplay({ { 3, 87, QColor(0x4A, 0x4A, 0x4A) }, { 93, 107, QColor(0x40, 0x40, 0x40) } },
        [this] { RenameSetupHere(); });

    FunctionBar = new FunctionStpBarControl(BarCan5);
    Place(*FunctionBar, BankBrowserPlaces::kSetupBanks.functionBar);

    SpGrid = new QmsGridControl(this);
    Place(*SpGrid, BankBrowserPlaces::kSetupBanks.grid);
    BrowserPanels::SetUpGrid(*SpGrid, 170, 2);
    // The grid asks for its texts through this callback, so no names are copied into it here.
    // Column 0 is the setup number, column 1 the name, and another column stays empty.
    SpGrid->GetCaption = [](qint64 id, qint64 column) -> QString {
        if (column == 0)
            return QString::number(id);
        return column == 1 ? BrowserLists::SetupName(id) : QString();
    };
    takeGrid(SpGrid);
    // Only ids from 1 up name a setup; anything lower selects nothing.
    connect(SpGrid, &QmsGridControl::ValueChanged, this, [](qint64 id, qint64) {
        if (id >= 1)
            CommandModule::Select_Setup(id);
    });
    connect(SpGrid, &QmsGridControl::Double_Click, this, [] { CommandModule::Edit_Setup(true); });
    // The menu opens on the number and name columns of a real row only. The grid reports the click
    // in its own coordinates, while the popup takes screen coordinates, hence mapToGlobal.
    connect(SpGrid, &QmsGridControl::Pop, this, [this](qint64 id, qint64 column, qint64 x, qint64 y) {
        if (id < 1 || (column != 0 && column != 1))
            return;
        const QPoint at = SpGrid->mapToGlobal(QPoint(int(x), int(y)));
        Menu_Module::PopUpSetupInBank(id, at.x(), at.y());
    });

    for (int i = 0; i < 16; ++i) {
        auto *strip = new ZoneSummaryClass(i, this);
        Place(*strip, BankBrowserPlaces::kSetupBanks.zoneStrips[i]);
        strip->hide();
        // The index is captured by value, so each strip keeps its own zone: a click on the fifth
        // strip passes 4 to Edit_Zone. The setup editor is asked for first, then the zone in it.
        connect(strip, &ZoneSummaryClass::Click, this, [i] {
            CommandModule::Edit_Setup(true);
            CommandModule::Edit_Zone(i);
        });
        ZoneSum[size_t(i)] = strip;
    }

    buildSearchBox(RectOf(BankBrowserPlaces::kSetupBanks.searchBox));
    // eventFilter waits for this box to lose the focus. The filter can only be installed once
    // buildSearchBox has run.
    SearchBox->installEventFilter(this);

    FrameView = new FrameViewStpControl(this);
    Place(*FrameView, BankBrowserPlaces::kSetupBanks.view);

    Notify &n = NOTIFY();
    connect(&n, &Notify::setupZoneStripsChanged, this, &SetupBankCon::showStrips);
    connect(&n, &Notify::setupBaseChanged, this, &SetupBankCon::showBase);
    // Notes played in setup mode show on the strips of their channel.
    connect(&n, &Notify::noteIndicatorMark, this, [this](int view, int channel, int note) {
        if (view != kZoneStripsView)
            return;
        // Several zones may share a channel, and then the note shows on each of them: with zones 0
        // and 3 both on channel 2, a note on channel 2 marks both strips. Hidden strips are
        // skipped.
        for (ZoneSummaryClass *strip : ZoneSum)
            if (strip->isVisible() && Off_Line_Module::ZoneSum[strip->index()].Channel == channel)
                strip->SetKeyNoteSm(note, true);
    });
    connect(&n, &Notify::noteIndicatorReset, this, [this](int view) {
        // Unlike the marking, the reset covers hidden strips too, so a strip hidden while a note
        // was marked does not come back with it.
        if (view == kZoneStripsView)
            for (ZoneSummaryClass *strip : ZoneSum)
                strip->ResetKeys();
    });
}

void SetupBankCon::showStrips()
{
    for (ZoneSummaryClass *strip : ZoneSum)
        strip->Refresh();
}

void SetupBankCon::showBase()
{
    // With no setup loaded the display keeps what it last showed.
    const VyxSetupClass *setup = Program_Banks_Module::VyxSET.get();
    if (!setup)
        return;
    const QString name = QString::fromLatin1(setup->SetupName());
    // The bare name is kept beside the composed display lines, because RenameSetupHere starts its
    // field from nameCap.
    LCD->nameCap = name;
    LCD->SetCaptions(
        BrowserLists::SetupDisplayLines(Declaration_Module::CUR_SetNo, name, setup->CatM, setup->NoOfZones));
}

void SetupBankCon::BOrgClick(qint64 view)
{
    // Hidden before the view is chosen, so that a box opened by an earlier search view does not
    // stay over the other lists.
    Show_Search_Box(false);
    switch (view) {
    case 0:
        SpGrid->ChangeMode(0, {}, BrowserLists::kPlainRows, QString());
        break;
    default:
        showListView(view, BrowserLists::SetupFound, QStringLiteral("By Setup Name Search"),
            QStringLiteral("By Setup Number"));
        break;
    }
}

void SetupBankCon::ButVelkDis()
{
    Show_Search_Box(false);
    BrowserLists::SetupBoard(*SpGrid, BrowserLists::kVelkSetupFirst, BrowserLists::kVelkSetupLast);
}

void SetupBankCon::Show_Search_Box(bool visible)
{
    SearchBox->setVisible(visible);
}

void SetupBankCon::Install()
{
    SingleWindows::AddUndo([] { Menu_Module::RenameSetupAt = nullptr; });
    // The browser is looked up at each call instead of being captured, so the hook holds no
    // pointer to a window. The undo registered above empties the hook again.
    Menu_Module::RenameSetupAt = [](qint64 id) { HMAIN().SetupBank->RenameSetupAt(id); };
}

void SetupBankCon::RenameSetupAt(qint64 id)
{
    if (id == Declaration_Module::CUR_SetNo) {
        RenameSetupHere();
        return;
    }
    // The display shows the current setup only; the field over it starts from the stored name.
    BrowserPanels::RenameOver(*LCD, QStringLiteral("SetupRom"), id, BrowserLists::SetupName(id));
}

void SetupBankCon::RenameSetupHere()
{
    BrowserPanels::RenameOver(*LCD, QStringLiteral("SetupRom"), Declaration_Module::CUR_SetNo, LCD->nameCap);
}

bool SetupBankCon::eventFilter(QObject *watched, QEvent *event)
{
    // The Velk button gets its visibility back when the search ends, and only where VELK64 is set.
    // The event is not consumed: it still goes on to the base class.
    if (watched == SearchBox && event->type() == QEvent::FocusOut)
        FrameView->ButVelk->setVisible(Velk_64_Module::VELK64);
    return BankBrowserCon::eventFilter(watched, event);
}
