/*
 * Runs the setup editor window: a fixed zone panel on top and, below it, one embedded page at a
 * time. DisplayCon switches pages through the table from pages(), which ties each page code to its
 * pointer and shown flag in the window; pages are made on first use and afterwards parked, not
 * deleted. Select_Zone brings the zone buttons, the zone panel, the shown page and the zone
 * chooser to one zone. Activation requests the setup's data and switches note input on,
 * deactivation switches it off, and setup notices refresh the name, the zone count and the current
 * zone.
 */
#include "SetupWin.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QShowEvent>
#include <functional>
#include <span>

#include "SetupDrumPadCon.h"
#include "SetupFXWindows.h"
#include "SetupKnobsPage.h"
#include "SetupWindowView.h"
#include "Setup_Menu_Module.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "controls/Button_Class.h"
#include "controls/Global_Module_Theme.h"
#include "controls/LCDClass.h"
#include "controls/SingleWindows.h"
#include "controls/UpperWindows.h"
#include "controls/WidgetPlacement.h"
#include "controls/WindowMenuBar.h"
#include "controls/WithinParent.h"
#include "midi/Vyx_MIDI_Module.h"
#include "model/Program_Banks_Module.h"
#include "objects/CommandModule.h"
#include "objects/EditorCommands.h"
#include "params/JustCont.h"
#include "params/LastEditorWindow.h"
#include "params/Win_Key_Down.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/NRPN_Module.h"
#include "shell/Win_Manage_Module.h"

using namespace Declaration_Module;

namespace {

// clang-format off
// Where the window puts its widgets; the page buttons carry their own places.
struct SetupWindowPlaces
{
    WidgetPlace lcd, zoneChooser, zonePage;
    // The buttons stand in four groups of four: steps of 41 or 42 pixels within a group and 44
    // between groups, as from 252 to 296.
    WidgetPlace zoneButtons[16];  // zones 1-16
    WidgetPlace menuButtons[4];  // File, Edit, MIDI, Write
};
constexpr SetupWindowPlaces kPlaces{
    .lcd =         {.left = 19, .top = 6, .width = 220, .height = 20},
    .zoneChooser = {.left = 19, .top = 32, .width = 70, .height = 20},
    .zonePage =    {.left = 109, .top = 55, .width = 850, .height = 200},
    .zoneButtons = {
        {.left = 129, .top = 33, .width = 40, .height = 18},
        {.left = 170, .top = 33, .width = 40, .height = 18},
        {.left = 211, .top = 33, .width = 40, .height = 18},
        {.left = 252, .top = 33, .width = 40, .height = 18},
        {.left = 296, .top = 33, .width = 40, .height = 18},
        {.left = 337, .top = 33, .width = 40, .height = 18},
        {.left = 378, .top = 33, .width = 40, .height = 18},
        {.left = 419, .top = 33, .width = 40, .height = 18},
        {.left = 463, .top = 33, .width = 40, .height = 18},
        {.left = 504, .top = 33, .width = 40, .height = 18},
        {.left = 545, .top = 33, .width = 40, .height = 18},
        {.left = 587, .top = 33, .width = 40, .height = 18},
        {.left = 631, .top = 33, .width = 40, .height = 18},
        {.left = 672, .top = 33, .width = 40, .height = 18},
        {.left = 713, .top = 33, .width = 40, .height = 18},
        {.left = 754, .top = 33, .width = 40, .height = 18},
    },
    .menuButtons = {
        {.left = 302, .top = 2, .width = 65, .height = 18},
        {.left = 367, .top = 2, .width = 65, .height = 18},
        {.left = 432, .top = 2, .width = 65, .height = 18},
        {.left = 497, .top = 2, .width = 65, .height = 18},
    },
};
// clang-format on

struct PageButton
{
    // The code goes to DisplayCon on a click and also forms the button's object name.
    int code;
    const char *caption;
    WidgetPlace place;
    // A button with false here still takes its slot in Butt_, so Butt(code) finds it.
    bool shown = true;
};
// clang-format off
constexpr PageButton kPageButtons[] = {
    { SetupWindow::kCommon, "Common", {.left = 7, .top = 60, .width = 88, .height = 18} },
    { SetupWindow::kControls, "Controls", {.left = 7, .top = 84, .width = 88, .height = 18} },
    { SetupWindow::kSliders, "Sliders", {.left = 7, .top = 108, .width = 88, .height = 18} },
    { SetupWindow::kSwitches, "Switches", {.left = 7, .top = 132, .width = 88, .height = 18} },
    { SetupWindow::kProgramSwitches, "Program SW ", {.left = 7, .top = 156, .width = 88, .height = 18} },
    { SetupWindow::kRiff, "Riff", {.left = 7, .top = 180, .width = 88, .height = 18} },
    { SetupWindow::kSetupFX, "Setup FX", {.left = 7, .top = 204, .width = 88, .height = 18} },
    { SetupWindow::kEQComp, "EQ + Comp", {.left = 7, .top = 228, .width = 88, .height = 18} },
    // The drum pads page is reached through DisplayCon alone, as the knobs page is (which has no
    // button at all): its button is made but never shown.
    { SetupWindow::kDrumPads, "Drum Pads", {.left = 7, .top = 252, .width = 88, .height = 18}, false },
};
// clang-format on

constexpr QPoint kPageArea { 110, 250 };

// The page stays alive and its reference stays valid, so DisplayCon can bring it back later
// without making it again. Its full size is lost here; DisplayCon restores it from the table's
// shown rectangle.
void hideOut(QWidget *page, QPoint place)
{
    page->hide();
    page->setGeometry(place.x(), place.y(), 20, 10);
}

}  // namespace

// One embedded page: its reference and shown flag, how it is made, refreshed and placed.
struct SetupWindow::Page
{
    qint64 code;
    // Gives null until make has run for this window.
    std::function<QWidget *(SetupWindow &)> get;
    std::function<QWidget *(SetupWindow &)> make;  // makes it and keeps it in its reference
    // The flag is a pointer to a member because the table is shared, while the state belongs to
    // the window it is applied to.
    bool SetupWindow::*on;
    std::function<void(QWidget *, int zone)> update;
    QRect shown;
    QPoint hidden;  // where the page is parked, 20 x 10, while another page is shown
    // The x at which a new page is first put, with y -50, so that it is filled away from the page
    // area before it is shown.
    int embedLeft;
};

namespace {

// Wraps the typed page pointer and functions into the untyped form of Page, so that one loop can
// treat all pages alike. The static_cast in update holds because callers pass it the widget that
// get or make of the same entry returned; mixing entries would break it.
template <class P>
SetupWindow::Page entry(qint64 code, P *SetupWindow::*ref, bool SetupWindow::*on,
    std::function<P *(SetupWindow &)> make, std::function<void(P *, int)> update, QRect shown,
    QPoint hidden = { 50, -1001 }, int embedLeft = -1000)
{
    return { code, [ref](SetupWindow &w) -> QWidget * { return w.*ref; },
        [ref, make](SetupWindow &w) -> QWidget * { return w.*ref = make(w); }, on,
        [update](QWidget *p, int zone) { update(static_cast<P *>(p), zone); }, shown, hidden, embedLeft };
}

// A page made from its page table, shown for the zone.
template <class P> std::function<P *(SetupWindow &)> fromTable(const ParamPage &page)
{
    // The page table is captured by reference and read when the page is first made, so it must
    // live as long as the static list in pages().
    return [&page](SetupWindow &w) { return new P(page, &WindowMenuBar::Contents(w)); };
}
template <class P> std::function<void(P *, int)> forZone()
{
    return [](P *p, int zone) { p->SetContext(0, zone); };
}

constexpr QSize kWide { 786, 420 };

}  // namespace

// The list is built on the first call and holds no window state, so a window opened later can use
// it again. Callers walk kPages entries from the returned pointer, so a page added here needs that
// constant to match.
SetupWindow::Page *SetupWindow::pages()
{
    using namespace New_SetupModule;
    using W = SetupWindow;
    // In the order the hide phase and the zone selection walk them.
    static Page table[] = {
        entry<SetupCommonCon>(kCommon, &W::SetupCommon, &W::SetupCommonON,
            fromTable<SetupCommonCon>(kCommonPageDef), forZone<SetupCommonCon>(),
            { kPageArea, QSize(786, 400) }, { 80, -1001 }),
        entry<SetupControlsCon>(kControls, &W::SetupControls, &W::SetupControlsON,
            fromTable<SetupControlsCon>(kControlsPageDef), forZone<SetupControlsCon>(), { kPageArea, kWide },
            { 10, -1001 }),
        entry<SetupSlidersCon>(kSliders, &W::SetupSliders, &W::SetupSlidersON,
            fromTable<SetupSlidersCon>(kSlidersPageDef), forZone<SetupSlidersCon>(), { kPageArea, kWide },
            { 20, -1001 }),
        entry<SetupKnobsPage>(
            kKnobs, &W::SetupKnobs, &W::SetupKnobsON,
            [](W &w) { return new SetupKnobsPage(&WindowMenuBar::Contents(w)); },
            [](SetupKnobsPage *p, int zone) { p->UpdateKNB(zone); }, { kPageArea, QSize(835, 420) },
            { 50, -1001 }, -3000),
        entry<SetupProgSwitchesCon>(kProgramSwitches, &W::SetupPrgSwitches, &W::SetupPrgSwitchesON,
            fromTable<SetupProgSwitchesCon>(kProgramSwitchBankPages[0]), forZone<SetupProgSwitchesCon>(),
            { kPageArea, QSize(855, 420) }),
        entry<SetupSwitchesSWCon>(kSwitches, &W::SetupSwitchesSW, &W::SetupSwitchesSWON,
            fromTable<SetupSwitchesSWCon>(kSwitchesPageDef), forZone<SetupSwitchesSWCon>(),
            { kPageArea, QSize(835, 420) }),
        entry<SetupArpCon>(kArp, &W::SetupArp, &W::SetupArpON, fromTable<SetupArpCon>(kArpPageDef),
            forZone<SetupArpCon>(), { kPageArea, kWide }),
        entry<SetupRiffCon>(kRiff, &W::SetupRiff, &W::SetupRiffON, fromTable<SetupRiffCon>(kRiffPageDef),
            forZone<SetupRiffCon>(), { kPageArea, kWide }, { 70, -1001 }),
        entry<SetupDrumPadCon>(
            kDrumPads, &W::SetupDrumPads, &W::SetupDrumPadsON,
            [](W &w) { return new SetupDrumPadCon(&WindowMenuBar::Contents(w)); },
            [](SetupDrumPadCon *p, int zone) {
                // UpdateDP takes no zone, so ZIndex has to be set before it runs.
                p->ZIndex = zone;
                p->UpdateDP();
            },
            { QPoint(140, 250), QSize(940, 420) }, { 0, -20001 }),
    };
    return table;
}

SetupWindow::SetupWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("SetupWin"));
    setWindowTitle(tr("Setup"));
    // Closing deletes the window, and its pages go with it as its children; the next opening
    // starts with empty page references.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(64, 64);
    resize(970, 654);
    setFocusPolicy(Qt::StrongFocus);

    LCD_ = new LCDClass(this);
    LCD_->setObjectName(QStringLiteral("LCD"));
    Place(*LCD_, kPlaces.lcd);
    LCD_->Add_Label(0, 0, LCD_->width(), 20, false, 13, true, QColor(0, 0, 0));

    SwZones_ = new JustCont(this);
    SwZones_->setObjectName(QStringLiteral("SwZones"));
    SwZones_->CommandType = 2;
    SwZones_->Align = 1;
    SwZones_->ValueLabWidth = 70;
    SwZones_->setFocusPolicy(Qt::TabFocus);
    SwZones_->FocusRing = true;
    Place(*SwZones_, kPlaces.zoneChooser);
    // The range stays at the first zone until SetNoofZones sets it from the setup.
    SwZones_->SetMinMax(0, 0);
    // The chooser and the zone buttons both hand the zone to CommandModule::Edit_Zone instead of
    // calling Select_Zone themselves.
    connect(SwZones_, &JustCont::ValueChanged, this, [](qint64 zone) { CommandModule::Edit_Zone(zone); });

    for (int i = 0; i < 16; ++i) {
        auto *b = new Button_Class(this);
        b->setObjectName(QStringLiteral("ButZ%1").arg(i));
        b->Caption = QString::number(i + 1);
        b->Style = 1;
        b->FontSize = 10;
        Place(*b, kPlaces.zoneButtons[i]);
        // The zone buttons start hidden; SetNoofZones shows as many as the setup has zones.
        b->hide();
        connect(b, &Button_Class::Click, this, [i] { CommandModule::Edit_Zone(i); });
        ButZ_[size_t(i)] = b;
    }
    static constexpr const char *kMenus[] = { "File", "Edit", "MIDI", "Write" };
    for (int i = 0; i < 4; ++i) {
        auto *b = new Button_Class(this);
        b->setObjectName(QStringLiteral("ButtM%1").arg(i));
        b->Caption = QString::fromLatin1(kMenus[i]);
        b->Style = 3;
        b->FontSize = 10;
        Place(*b, kPlaces.menuButtons[i]);
        connect(b, &Button_Class::Click, this, [this, i] { menuClicked(i); });
        ButtM_[size_t(i)] = b;
    }
    // Butt() finds an index in kPageButtons and uses it in Butt_, so both must have the same
    // length and order.
    static_assert(std::tuple_size_v<decltype(Butt_)> == std::size(kPageButtons));
    for (size_t n = 0; n < std::size(kPageButtons); ++n) {
        const PageButton &p = kPageButtons[n];
        auto *b = new Button_Class(this);
        b->setObjectName(QStringLiteral("Butt%1").arg(p.code));
        b->Caption = QString::fromLatin1(p.caption);
        b->Style = 10;
        b->FontSize = 11;
        Place(*b, p.place);
        if (!p.shown)
            b->hide();
        const qint64 code = p.code;
        connect(b, &Button_Class::Click, this, [this, code] { DisplayCon(code); });
        Butt_[n] = b;
    }

    // The zone panel is not in the page table: DisplayCon leaves it in place, and Select_Zone sets
    // its zone separately.
    ZonePanel_ = new SetupZoneCon(New_SetupModule::kZonePageDef, this);
    Place(*ZonePanel_, kPlaces.zonePage);
    ZonePanel_->SetContext(0, 0);

    // What the window's open event does: open, on the first zone, its button pressed.
    SingleWindows::MarkOpen(this);
    CUR_Zone = 0;
    ButZ_[0]->SetValue(true);
    view_ = std::make_unique<SetupWindowView>(*this);

    connect(&NOTIFY(), &Notify::setupBaseChanged, this, &SetupWindow::showBase);
    // The edit buffer already holds the setup picked (from the store, and from the instrument
    // once it answered): the window names it and offers its zones from the start. Off line no
    // base reply ever comes to do it.
    if (Program_Banks_Module::VyxSET && !Program_Banks_Module::VyxSET->DAT_B.isEmpty())
        showBase();
    // A zone removed elsewhere moves the current zone; its block arriving brings the buttons along.
    connect(&NOTIFY(), &Notify::setupZoneChanged, this, [this](int zone) {
        // Notices for other zones are dropped, and the range test protects the index into ButZ_.
        if (zone != CUR_Zone || zone < 0 || zone >= 16)
            return;
        // A pressed button means the window already stands on this zone, so repeated notices do
        // not refresh the pages. If the current zone moves from 3 to 2, button 3 is still pressed;
        // the notice for zone 2 finds its button up and Select_Zone(2) brings everything along.
        if (!ButZ_[size_t(zone)]->mValue)
            Select_Zone(zone);
    });
    WindowMenuBar::Give(*this);
}

SetupWindow::~SetupWindow()
{
    // Nothing reaches the window through the runtime while its pages go.
    view_.reset();
    // A window deleted without closing (at shut-down) leaves no open state and no note routing.
    if (OpenWindow<SetupWindow>() == this) {
        // After an ordinary close, closeEvent has already done both steps.
        SingleWindows::MarkClosed(this);
        Vyx_MIDI_Module::Accept_Note = 0;
    }
}

// Gives null for codes without a button, such as kKnobs and kArp.
Button_Class *SetupWindow::Butt(int code) const
{
    for (size_t n = 0; n < std::size(kPageButtons); ++n)
        if (kPageButtons[n].code == code)
            return Butt_[n];
    return nullptr;
}

QWidget *SetupWindow::ShownPage() const
{
    // The table's get functions take a window that is not const; they only read the page pointer,
    // so nothing changes through this cast.
    auto *self = const_cast<SetupWindow *>(this);
    for (const Page &p : std::span(pages(), kPages))
        if (this->*p.on)
            return p.get(*self);
    return nullptr;
}

// Works in two passes: first the other pages are parked, then the wanted one is shown. With Common
// shown and kRiff asked for, Common goes to (80, -1001) and its flag is cleared; Riff is made if
// needed, filled for CUR_Zone and placed at (110, 250) with 786 x 420. A code without an embedded
// page, such as kSetupFX, still clears the page area before its own window is asked for.
void SetupWindow::DisplayCon(qint64 code)
{
    const std::span<Page> table(pages(), kPages);
    for (Page &p : table) {
        if (this->*p.on && p.code != code) {
            hideOut(p.get(*this), p.hidden);
            this->*p.on = false;
        }
    }
    for (Page &p : table) {
        if (p.code != code)
            continue;
        // A page shown already is left as it is: not refreshed, not moved.
        if (this->*p.on)
            return;
        QWidget *page = p.get(*this);
        if (!page) {
            page = p.make(*this);
            page->move(p.embedLeft, -50);
        }
        // The page is filled before it is shown. A parked page needs this too, because Select_Zone
        // refreshes only pages whose flag is set, so it may still hold another zone's values.
        p.update(page, CUR_Zone);
        page->setGeometry(p.shown);
        DrawWithinParent(page);
        page->show();
        page->raise();
        this->*p.on = true;
        // This request goes out when the Common page comes up, not when the zone changes while it
        // is shown.
        if (code == kCommon)
            DumpReq_Module::ASK_MASTER_MIDI();
        return;
    }
    switch (code) {
    case kSetupFX:
        // The function may be empty, in which case the click opens nothing.
        if (SetupFXWindows::ShowAFX)
            SetupFXWindows::ShowAFX();
        break;
    case kMasterFX:
        UpperWindows::current().ShowMasterFX();
        break;
    case kEQComp:
        if (SetupFXWindows::ShowEQComp)
            SetupFXWindows::ShowEQComp();
        break;
    default:
        break;
    }
}

// Accepts zones 0 to 15 and ignores others. It works from its argument and does not set CUR_Zone
// itself, so code that changes the zone must keep the two in step; DisplayCon fills pages from
// CUR_Zone.
void SetupWindow::Select_Zone(qint64 zone)
{
    if (zone < 0 || zone >= 16)
        return;
    for (int i = 0; i < 16; ++i) {
        if (i != zone && ButZ_[size_t(i)]->mValue)
            ButZ_[size_t(i)]->SetValue(false);
    }
    ButZ_[size_t(zone)]->SetValue(true);
    ZonePanel_->SetContext(0, zone);
    // Parked pages are skipped here; DisplayCon refreshes them when they are shown again.
    for (Page &p : std::span(pages(), kPages))
        if (this->*p.on)
            p.update(p.get(*this), int(zone));
    SwZones_->SetValue(zone);
}

// Parks one page without showing another in its place. An unknown code, or a page already parked
// or not yet made, changes nothing.
void SetupWindow::PutPageAway(qint64 code)
{
    for (Page &p : std::span(pages(), kPages)) {
        if (p.code == code && this->*p.on) {
            hideOut(p.get(*this), p.hidden);
            this->*p.on = false;
        }
    }
}

void SetupWindow::SetNoofZones(qint64 count)
{
    // With a count of 5 the buttons captioned 1 to 5 are shown and the other eleven hidden.
    for (int i = 0; i < 16; ++i)
        ButZ_[size_t(i)]->setVisible(i < count);
    const qint64 zones = Program_Banks_Module::VyxSET ? Program_Banks_Module::VyxSET->NoOfZones : 0;
    // The chooser counts from 0, so a setup of 5 zones gives it the range 0 to 4. The number comes
    // from the edit buffer, not from count; showBase passes that same number.
    SwZones_->SetMinMax(0, zones - 1);
}

void SetupWindow::showBase()
{
    const VyxSetupClass *setup = Program_Banks_Module::VyxSET.get();
    if (!setup)
        return;
    const QString name = QString::fromLatin1(setup->SetupName());
    LCD_->SetCaption(-1, name);
    // Setup 7 named Split reads "0007   Split". The name is put in last, so a percent sign in it
    // is not taken for a place marker.
    LCD_->SetCaption(0, QStringLiteral("%1   %2").arg(CUR_SetNo, 4, 10, QLatin1Char('0')).arg(name));
    SetNoofZones(setup->NoOfZones);
}

void SetupWindow::ActivateMe()
{
    setFocus();
    NRPN_Module::NRPN_1 = 0;
    // NoDump suppresses the requests for a single activation, since it is cleared right after this
    // test. Whoever wants to skip them again must set it again.
    if (!NoDump) {
        DumpReq_Module::ASK_SETUP_BASE(0);
        DumpReq_Module::ASK_SETUP_ZONE(0, CUR_Zone);
    }
    NoDump = false;
    // Notes are routed to this window only while it is active; deactivated(), closeEvent and the
    // destructor set the value back to 0.
    Vyx_MIDI_Module::Accept_Note = 2;
    SwZones_->SetValue(CUR_Zone);
    Win_Manage_Module::FRM_FunctionSet(Win_Manage_Module::kContextSetup);
}

void SetupWindow::deactivated()
{
    DumpReq_Module::ASK_SUMMARY_SETUP(0);
    Vyx_MIDI_Module::Accept_Note = 0;
}

bool SetupWindow::event(QEvent *e)
{
    // The active_ flag pairs the two events: a second activation without a deactivation between
    // them sends no further requests, and a deactivation counts only after an activation.
    if (e->type() == QEvent::WindowActivate && !active_) {
        active_ = true;
        ActivateMe();
        New_ProgramModule::SetCur_Form(*this);
    } else if (e->type() == QEvent::WindowDeactivate && active_) {
        active_ = false;
        deactivated();
    }
    return QWidget::event(e);
}

void SetupWindow::showEvent(QShowEvent *e)
{
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored, and are not logged.
    if (!e->spontaneous())
        Diagnostics::log(QStringLiteral("window shown: SetupWin"));
    QWidget::showEvent(e);
}

void SetupWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A page drawn only where the window showed it shows what the new size shows.
    for (QWidget *page : WindowMenuBar::Contents(*this).findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!page->mask().isEmpty())
            DrawWithinParent(page);
}

void SetupWindow::closeEvent(QCloseEvent *e)
{
    // The window is marked closed here because WA_DeleteOnClose deletes it only later, from the
    // event loop; until then the object still exists.
    SingleWindows::MarkClosed(this);
    Vyx_MIDI_Module::Accept_Note = 0;
    QWidget::closeEvent(e);
}

void SetupWindow::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    Global_Module::PaintBackground_EDIT(g, 0, 0, width(), height());
}

void SetupWindow::keyPressEvent(QKeyEvent *e)
{
    // Every key press that reaches the window goes to the shared handler with the current zone;
    // the base class is not called.
    Win_Manage_Module::Win_Key_Down(this, 0, CUR_Zone, e);
}

void SetupWindow::menuClicked(int index)
{
    const Button_Class *b = ButtM_[size_t(index)];
    // This is the button's lower left corner on the screen, so a menu opens right below it. For
    // File, placed at (302, 2) and 18 high, that is (302, 20) within the window.
    const QPoint at = b->mapToGlobal(QPoint(0, b->height()));
    switch (index) {
    case 0:
        Setup_Menu_Module::PopUpFile(CUR_Zone, at.x(), at.y());
        break;
    case 1:
        Setup_Menu_Module::PopUpEdit(CUR_Zone, at.x(), at.y());
        break;
    case 2:
        Setup_Menu_Module::PopUpMIDI(CUR_Zone, at.x(), at.y());
        break;
    case 3:
        // Write opens no menu of its own here; it starts the write function for the current setup
        // number.
        Win_Manage_Module::Editor_ROM_Functions(
            Win_Manage_Module::kTypeSetup, Win_Manage_Module::kRomWrite, CUR_SetNo);
        break;
    default:
        break;
    }
}

SetupWindow &SetupWin()
{
    return SingleWindow<SetupWindow>();
}

// Unlike SetupWin(), this does not create the window, so callers must expect null while no setup
// window is open.
SetupWindow *SetupWinIfOpen()
{
    return WindowOpen<SetupWindow>() ? ExistingWindow<SetupWindow>() : nullptr;
}
