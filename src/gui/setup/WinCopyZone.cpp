/*
 * Lets the user pick a stored setup and sends one of its zones into a zone of the setup being
 * edited. The setup Edit menu reaches it through the registered import view, which calls Open and
 * then ShowMe to fix the mode, target zone and channel. A row click in the grid runs GridAction,
 * which stores the setup ID in FromPN and relabels the zone buttons; a zone click runs ButL_Click,
 * which reads FromPN, builds the block and sends it at once through the ZonePasteTarget base. That
 * base also keeps the target's earlier content, which cancel() sends back before closing.
 */
#include "WinCopyZone.h"

#include "SetupWidgets.h"

#include <QKeyEvent>
#include <QPointer>
#include <algorithm>

#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "app/UserInterface.h"
#include "app/ViewRegistry.h"
#include "controls/Button_Class.h"
#include "controls/KeyText.h"
#include "controls/LayButtonClass.h"
#include "controls/QmsGridControl.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "controls/ZoneSumClass.h"
#include "dialogs/WriteDialog.h"
#include "listmode/Speech_Module.h"
#include "mainwindow/BrowserLists.h"
#include "model/Program_Banks_Module.h"
#include "model/StoredObjects.h"
#include "model/VyxClass.h"
#include "objects/CommandModule.h"
#include "protocol/DumpReq_Module.h"
#include "setup/SetupPageRules.h"
#include "setup/WinCopyZoneHook.h"
#include "setup/ZonePaste.h"

namespace {

// clang-format off
// Where the window puts its widgets.
struct ZoneCopyPlaces
{
    WidgetPlace grid, summary, ok, cancel, view;
    WidgetPlace zones[16];  // zones 1-16, a gap after every four
};
constexpr ZoneCopyPlaces kPlaces{
    .grid =    {.left = 14, .top = 46, .width = 227, .height = 400},
    .summary = {.left = 123, .top = 4, .width = 336, .height = 38},
    .ok =      {.left = 406, .top = 428, .width = 52, .height = 18},
    .cancel =  {.left = 342, .top = 428, .width = 52, .height = 18},
    .view =    {.left = 14, .top = 24, .width = 60, .height = 18},
    .zones = {
        {.left = 255, .top = 48, .width = 203, .height = 20},
        {.left = 255, .top = 70, .width = 203, .height = 20},
        {.left = 255, .top = 92, .width = 203, .height = 20},
        {.left = 255, .top = 115, .width = 203, .height = 20},
        {.left = 255, .top = 140, .width = 203, .height = 20},
        {.left = 255, .top = 163, .width = 203, .height = 20},
        {.left = 255, .top = 186, .width = 203, .height = 20},
        {.left = 255, .top = 209, .width = 203, .height = 20},
        {.left = 255, .top = 234, .width = 203, .height = 20},
        {.left = 255, .top = 257, .width = 203, .height = 20},
        {.left = 255, .top = 280, .width = 203, .height = 20},
        {.left = 255, .top = 303, .width = 203, .height = 20},
        {.left = 255, .top = 328, .width = 203, .height = 20},
        {.left = 255, .top = 351, .width = 203, .height = 20},
        {.left = 255, .top = 374, .width = 203, .height = 20},
        {.left = 255, .top = 397, .width = 203, .height = 20},
    },
};
// clang-format on

}  // namespace

// Builds the widgets, connects them and fills the grid with its first list. The target zone and
// channel are not known yet; ShowMe supplies them afterwards.
WinCopyZoneWindow::WinCopyZoneWindow()
    : FlaggedWindow("WinCopyZone", QColor(0x44, 0x47, 0x4D))
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The places are fixed pixel positions, so the window cannot be resized. The zone and OK
    // buttons end at 458, which leaves the same 14 pixels on the right as the grid has on the
    // left.
    setFixedSize(472, 458);

    grid_ = SetupWidgets::SetupGrid(this, RectOf(kPlaces.grid));
    grid_->iTalk = QStringLiteral("Select Setup Zones");
    connect(grid_, &QmsGridControl::ValueChanged, this, [this](qint64 id, qint64) { GridAction(id); });

    for (int i = 0; i < 16; ++i) {
        auto *b = LayButtonClass::InCopyList(this);
        Place(*b, kPlaces.zones[i]);
        b->iTalk = QStringLiteral("Zone");
        // The index is captured by value because the click comes long after the loop variable is
        // gone.
        connect(b, &LayButtonClass::Click, this, [this, i] { ButL_Click(i); });
        zones_[size_t(i)] = b;
    }
    summary_ = new ZoneSumClass(this);
    Place(*summary_, kPlaces.summary);
    // Hidden until ButL_Click has a zone to show in it.
    summary_->hide();
    using SetupWidgets::ButtonLook;
    const QColor light(0xEF, 0xEF, 0xEF);
    ok_ = SetupWidgets::PushButton(this, QStringLiteral("OK"), RectOf(kPlaces.ok),
        ButtonLook { .style = 5, .rc = 35, .gc = 35, .bc = 35, .text = light, .fontSize = 11 });
    cancel_ = SetupWidgets::PushButton(this, QStringLiteral("Cancel"), RectOf(kPlaces.cancel),
        ButtonLook { .style = 91, .rc = 35, .gc = 35, .bc = 35, .text = light, .fontSize = 11 });
    view_ = SetupWidgets::PushButton(this, QStringLiteral("Found"), RectOf(kPlaces.view),
        ButtonLook {
            .style = 92, .rc = 96, .gc = 96, .bc = 96, .text = QColor(0xFF, 0xFF, 0xFF), .fontSize = 10 });
    // OK has nothing left to send, since each zone click has already pasted; it only closes.
    connect(ok_, &Button_Class::Click, this, &QWidget::close);
    connect(cancel_, &Button_Class::Click, this, [this] { cancel(); });
    // GridMode holds the view to show next, not the one on screen, so the button passes it on
    // unchanged.
    connect(view_, &Button_Class::Click, this, [this] { GridShowType(GridMode); });

    // The instrument's answer to the paste-mode request: the target zone as it is before any paste.
    connect(&NOTIFY(), &Notify::setupZoneChanged, this, [this](int zone) {
        // Answers for other zones, or those arriving after a paste, are dropped inside
        // ZoneArrived.
        ZoneArrived(zone);
    });

    // GridMode starts at 0, so the window opens on the "Found:" list, with the button already
    // offering "A...Z".
    GridShowType(GridMode);
    SingleWindows::MarkOpen(this);
}

WinCopyZoneWindow::~WinCopyZoneWindow()
{
    // The awaited zone is a global that outlives the window; -1 matches no zone index, so nothing
    // stays awaited once the window is gone.
    Declaration_Module::WinCopyZone_Awaited = -1;
}

qint64 WinCopyZoneWindow::AllSetupRows()
{
    // Twenty banks of setups, whether the store keeps a setup there or not.
    return WriteDialog::kSetupRows;
}

namespace {

// Adapter between the hook's interface and the window. It holds no state, so it can stay
// registered while no window exists; the window is made only when ShowMe is called.
class ZoneImport : public WinCopyZoneHook::ZoneImportView
{
public:
    void ShowMe(const QString &mode, qint64 zone, qint64 channel) override
    {
        WinCopyZoneWindow::Open(mode, zone, channel);
    }
};

ZoneImport zoneImport;

}  // namespace

void WinCopyZoneWindow::Install()
{
    // The matching withdrawal is handed over together with the registration, so that the two stay
    // paired.
    SingleWindows::AddUndo([] { ViewRegistry::Withdraw<WinCopyZoneHook::ZoneImportView>(zoneImport); });
    ViewRegistry::Register<WinCopyZoneHook::ZoneImportView>(zoneImport);
}

void WinCopyZoneWindow::Open(const QString &mode, qint64 zone, qint64 channel)
{
    WinCopyZone().ShowMe(mode, zone, channel);
}

void WinCopyZoneWindow::ShowMe(const QString &mode, qint64 zone, qint64 channel)
{
    // Stored here because OpenZonePaste does not take the channel; ButL_Click needs it when it
    // builds the block.
    midi_Ch = channel;
    // Cancel puts back what was there before the window changed it.
    OpenZonePaste(*this, *cancel_, *grid_, mode, zone);
}

void WinCopyZoneWindow::GridShowType(qint64 view)
{
    // Each case fills the grid, then sets the caption and GridMode to the view that follows,
    // giving the cycle 0, 1, 2, 0. Caption and GridMode must change together, or the button would
    // name a different list from the one it opens. Any other value leaves list, caption and mode
    // as they are and only repaints.
    switch (view) {
    case 0:
        CommandModule::FillList_Object(
            ObjSetupClass::kObjectKind, *grid_, sortList_, QStringLiteral("Found:"), false);
        view_->Caption = QStringLiteral("A...Z");
        GridMode = 1;
        break;
    case 1:
        CommandModule::FillList_Object(
            ObjSetupClass::kObjectKind, *grid_, sortList_, QStringLiteral("Sorted A...Z:"), true);
        view_->Caption = QStringLiteral("All");
        GridMode = 2;
        break;
    case 2:
        // This view is given a row count instead of a filled list, so its rows include IDs without
        // a stored setup; GridAction copes with those.
        grid_->ChangeMode(0, {}, AllSetupRows(), QStringLiteral("All Setups:"));
        view_->Caption = QStringLiteral("Found");
        GridMode = 0;
        break;
    default:
        break;
    }
    grid_->PaintMe();
    view_->reDraw(false);
}

void WinCopyZoneWindow::GridAction(qint64 id)
{
    // Setup IDs start at 1, and 0 in FromPN means that no setup has been picked.
    if (id < 1)
        return;
    // Set before the store is asked, so an ID without a setup is remembered too; ButL_Click
    // therefore looks the setup up again.
    FromPN = id;
    // A pressed button belongs to the setup picked before, so the selection is cleared before the
    // buttons are relabelled.
    for (LayButtonClass *b : zones_)
        if (b->mValue)
            b->SetValue(false);
    const ObjSetupClass *setup = StoredObjects::Setup(id);
    if (!setup) {
        for (LayButtonClass *b : zones_)
            b->hide();
        return;
    }
    Speech_Module::Talk(
        ("Setup " + QString::number(id) + "  " + QString::fromLatin1(setup->Name())).toUtf8());
    // Limits the count to the sixteen buttons there are. A setup with 5 zones shows buttons 0 to 4
    // and hides 5 to 15; a negative count hides them all.
    const qint64 zones = std::clamp<qint64>(setup->FUN_Zone_Count(), 0, 16);
    for (qint64 l = 0; l < 16; ++l) {
        LayButtonClass *b = zones_[size_t(l)];
        if (l >= zones) {
            b->hide();
            continue;
        }
        const qint64 program = setup->FUN_Zone_Program(l);
        b->setCaption(SetupPageRules::ZoneButtonCaption(l, program, BrowserLists::ProgramName(program)));
        b->reDraw(false);
        b->show();
    }
}

// Pastes zone e, counted from 0, of the picked setup into the target zone. Clicking another zone
// afterwards replaces that paste, while the content kept for Cancel stays the same.
void WinCopyZoneWindow::ButL_Click(int e)
{
    if (FromPN == 0) {
        UI().message(QStringLiteral("Select Setup!"));
        return;
    }
    // The buttons act as a radio group: the others are released first, then the clicked one is set
    // whatever its state was.
    for (int i = 0; i < 16; ++i)
        if (i != e && zones_[size_t(i)]->mValue)
            zones_[size_t(i)]->SetValue(false);
    zones_[size_t(e)]->SetValue(true);
    const ObjSetupClass *setup = StoredObjects::Setup(FromPN);
    if (!setup)
        return;
    // ZoneM is the kept target zone and is empty on import. When no block results, nothing is sent
    // and the summary stays as it was.
    const std::optional<QByteArray> block = SetupPageRules::ImportedZone(setup->GET_ZONE(e), midi_Ch, ZoneM);
    if (!block)
        return;
    // A scratch setup, used only to have the summary values worked out from the finished block;
    // the setup being edited is not touched. The zone is stored and read under the same index e,
    // the source's number rather than the target's.
    VyxSetupClass shown;
    shown.Set_Zone(e, *block);
    summary_->SetZone(shown.ZoneSumValues(e));
    summary_->show();
    PasteMe(*block);
}

// Public way to the base's protected PasteZone.
void WinCopyZoneWindow::PasteMe(const QByteArray &block)
{
    PasteZone(block);
}

void WinCopyZoneWindow::cancel()
{
    // The zone goes back before close(), because closing ends the window and ZoneM with it. On
    // import ZoneM is empty, so this merely closes and the last paste stays.
    PutZoneBack();
    close();
}

void WinCopyZoneWindow::keyPressEvent(QKeyEvent *event)
{
    // Takes the same path as the Cancel button, and so also works on import, where that button is
    // hidden.
    if (Declaration_Module::Select_Key(KeyText(*event)) == 999)
        cancel();
    else
        QWidget::keyPressEvent(event);
}

WinCopyZoneWindow &WinCopyZone()
{
    return SingleWindow<WinCopyZoneWindow>();
}
