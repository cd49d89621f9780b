/*
 * Builds the organ program editor and keeps it in step with the current channel. The constructor
 * makes the header, the ASR and LFO pages and the slot pages, then subscribes to Notify. Panels
 * take changed values by themselves; Par_SetValueK, Par_SetValueC and Par_SetValueL move the rest,
 * namely the ASR graphs, the function sliders and the drawbars' visibility, while refreshK and
 * refreshL also redraw the panel's control. Tabs put one page at a time into a shared slot.
 * Activation selects the form and layer 0 and requests the program unless NoDump is set.
 */
#include "QrnWin.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPointer>
#include <optional>

#include "OrganPanel.h"
#include "PercWin.h"
#include "algorithm/FunWinCon.h"
#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "app/Notify.h"
#include "app/OpenViews.h"
#include "app/ViewRegistry.h"
#include "controls/Button_Class.h"
#include "controls/CaptionCanvas.h"
#include "controls/EnvASRClass.h"
#include "controls/Global_Module_Theme.h"
#include "controls/GuiState.h"
#include "controls/LCDClass.h"
#include "controls/MoonPanelClass.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "controls/WindowMenuBar.h"
#include "dialogs/RenWin.h"
#include "mixer/MixerWindow.h"
#include "model/Program_Banks_Module.h"
#include "params/LastEditorWindow.h"
#include "params/ProgramControlTables.h"
#include "params/QmSVirPRGCont.h"
#include "params/Win_Key_Down.h"
#include "program/CommonPages.h"
#include "program/LayerDomain.h"
#include "program/LayerPages.h"
#include "program/OrganValues.h"
#include "program/ProgramCommonDefinitions.h"
#include "program/ProgramGlobalsPages.h"
#include "program/Program_Menu_Module_Menus.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/NRPN_Module.h"
#include "shell/Win_Manage_Module.h"
#include "vpt/VinfoP.h"

namespace {

using namespace Declaration_Module;
namespace Rules = OrganWindowRules;

// The header tables below give window coordinates, but the buttons are children of the moon panel,
// so this origin is subtracted from them. The EQ tab at 672, 30 ends up at 668, 28 inside the
// panel.
constexpr QPoint kMoonAt { 4, 2 };
// Window positions that the widgets on these two pages are measured from; place() turns them into
// page coordinates.
constexpr QPoint kAsrAt { 945, 276 }, kLfo2At { 945, 169 };

struct ButtonRow
{
    // The index is both the key in butCT_ or butF_ and the number handed to the click handler, so
    // it must match the cases of ButCTAction or ButF_Click. It need not follow the order of the
    // table.
    int index, left, top, width, height;
    const char *caption;
};
// clang-format off
constexpr ButtonRow kTabs[] = {
    {4, 672, 30, 79, 18, "EQ"}, {5, 751, 30, 79, 18, "Misc"}, {0, 514, 30, 79, 18, "Pitch and Amp"},
    {1, 593, 30, 79, 18, "Functions"},
};
constexpr ButtonRow kCommands[] = {
    {1, 29, 10, 48, 17, "File"}, {0, 77, 10, 48, 17, "Edit"}, {5, 125, 10, 48, 17, "Write"},
};
// These are created after the other header buttons, and Qt stacks later siblings on top. Tab 6
// starts at 828 while the Misc tab ends at 830, so tab 6 covers the two shared pixels.
constexpr ButtonRow kLateTabs[] = {
    {6, 828, 30, 79, 18, "LFO and ASR"}, {7, 435, 30, 79, 18, "Perc / KeyC"},
};
// clang-format on

struct LcdLine
{
    int left, top, width, height, size;
    bool bold;
    QRgb colour;
};
// Three lines for the three captions that commonShown passes; a change in their number has to be
// made there too.
constexpr LcdLine kLcdLines[] = {
    { 0, 0, 280, 20, 14, true, 0x000000 },
    { 3, 21, 104, 15, 11, false, 0x4A4A4A },
    { 120, 21, 90, 15, 11, false, 0x4A4A4A },
};

Button_Class *headerButton(QWidget *panel, const ButtonRow &r)
{
    auto *b = new Button_Class(panel);
    b->Style = 87;
    b->FontSize = 10;
    b->Caption = QString::fromLatin1(r.caption);
    b->setGeometry(QRect(QPoint(r.left, r.top) - kMoonAt, QSize(r.width, r.height)));
    return b;
}

// Takes a place in window coordinates and the window position of the page that is the widget's
// parent. The first ASR graph at 967, 381 on a page at 945, 276 gets 22, 105.
void place(QWidget *w, const QPoint &pageAt, int left, int top, int width, int height)
{
    w->setGeometry(left - pageAt.x(), top - pageAt.y(), width, height);
}

void setRect(QWidget *w, const Rules::Rect &r)
{
    w->setGeometry(r.left, r.top, r.width, r.height);
}

// A negative channel, meaning none chosen yet, reads channel 0, and a channel without an edit
// buffer counts as globals off.
bool globalsOn()
{
    const auto &b = Program_Banks_Module::VyxEDIT[size_t(qMax(CUR_CHANNEL, 0))];
    return b && b->GlobalsON;
}

// clang-format off
// Where the window puts its pages besides the slot pages of OrganWindowRules; a negative top
// keeps a page out of sight until its button shows it.
struct OrganWindowPlaces
{
    WidgetPlace functions, commonFx, modulation, misc;
};
// With a height of 210, a top of -247 puts the lower edge at -37, wholly above the window. The
// narrow widths are temporary as well: showInSlot gives the page its full size.
constexpr OrganWindowPlaces kPlaces{
    .functions =  {.left = 41, .top = -247, .width = 11, .height = 210},
    .commonFx =   {.left = 4, .top = 276, .width = 938, .height = 107},
    .modulation = {.left = 223, .top = -247, .width = 24, .height = 210},
    .misc =       {.left = 390, .top = -247, .width = 611, .height = 210},
};
// clang-format on

}  // namespace

QrnWinWindow::QrnWinWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("QrnWin"));
    setWindowTitle(QStringLiteral("Qrn Edit"));
    setFixedSize(Rules::kWideWidth, Rules::kHeight);
    // The File menu's flag belongs to the window it was up over: a new window has had none.
    NoDump = false;
    // Must run before Event_Open, which hides tab 6 on a wide screen and would find no button
    // otherwise.
    build();
    Event_Open();
    ViewRegistry::Register<OrganWindowView>(*this);
    WindowMenuBar::Give(*this);
}

// Marks the window closed here too, which covers a window that is destroyed without having
// received a close event.
QrnWinWindow::~QrnWinWindow()
{
    ViewRegistry::Withdraw<OrganWindowView>(*this);
    SingleWindows::MarkClosed(this);
}

void QrnWinWindow::build()
{
    buildHeader();
    buildColumn();
    fun_ = new FunWinCon(this);
    Place(*fun_, kPlaces.functions);
    fun_->hide();
    toneWh_ = new QrnC_ToneWhCon(this);
    toneWh_->move(4, 62);
    cmnFX_ = new CMN_FXCon(New_ProgramModule::kOrganFXSends, this);
    Place(*cmnFX_, kPlaces.commonFx);
    // This window shows the sends on the group skin, captioned in its own place and colour; the
    // skin is made at the size just given.
    cmnFX_->Initialize(true);
    // The sends belong to the whole program, so the layer is fixed at 0, here and in commonShown.
    cmnFX_->SetContext(qMax(CUR_CHANNEL, 0), 0);
    modWin_ = new QrnC_ModWinCon(this);
    Place(*modWin_, kPlaces.modulation);
    eq_ = new QrnC_EQCon(this);
    // EQ is placed straight into the slot and not hidden, so it is the page seen there when the
    // window first opens.
    eq_->setGeometry(Rules::kSlot.left, Rules::kSlot.top, Rules::kSlot.width, Rules::kSlot.height);
    drawBar_ = new QrnC_DrawBarCon(this);
    drawBar_->move(4, 387);
    misc_ = new QrnC_MiscCon(this);
    Place(*misc_, kPlaces.misc);

    // Used by drawbarMoved to gather drawbar changes into one later redraw.
    timCC_.setSingleShot(true);
    timCC_.setInterval(kRedrawDelay_ms);
    connect(&timCC_, &QTimer::timeout, this, &QrnWinWindow::TimCC_Action);

    Notify &n = NOTIFY();
    connect(&n, &Notify::programCommonChanged, this, &QrnWinWindow::commonShown);
    // Both signals carry the channel alone, so organShown cannot tell what changed and refreshes
    // the full lists.
    connect(&n, &Notify::organBlockChanged, this, &QrnWinWindow::organShown);
    connect(&n, &Notify::organVirtualParametersChanged, this, &QrnWinWindow::organShown);
    connect(&n, &Notify::layerChanged, this, [this](int channel, int layer) {
        // The panels took the layer's values themselves; the window moves what they do not show.
        if (channel == CUR_CHANNEL && layer == CUR_LAYER)
            DisplayLayer(false);
    });
    connect(&n, &Notify::parameterChanged, this, &QrnWinWindow::valueChanged);
    connect(&n, &Notify::organDrawbarChanged, this, &QrnWinWindow::drawbarMoved);
}

void QrnWinWindow::buildHeader()
{
    moonC1_ = new MoonPanelClass(this);
    moonC1_->setGeometry(kMoonAt.x(), kMoonAt.y(), 938, 56);
    moonC1_->Caption = QStringLiteral("Qrn");
    moonC1_->Textsize = 16;
    moonC1_->CapLeft = 26;
    moonC1_->CapTop = 21;
    // The index is captured by value because the lambda outlives the row it was built from.
    const auto tab = [this](const ButtonRow &r) {
        Button_Class *b = headerButton(moonC1_, r);
        connect(b, &Button_Class::Click, this, [this, i = r.index] { ButCT_Click(i); });
        butCT_[r.index] = b;
    };
    for (const ButtonRow &r : kTabs)
        tab(r);
    for (const ButtonRow &r : kCommands) {
        Button_Class *b = headerButton(moonC1_, r);
        connect(b, &Button_Class::Click, this, [this, i = r.index] { ButF_Click(i); });
        butF_[r.index] = b;
    }
    for (const ButtonRow &r : kLateTabs)
        tab(r);
    // Kept in its own member and not in butF_, so ButF(2) finds nothing.
    butSG_ = headerButton(moonC1_, { 2, 435, 10, 158, 17, "Qrn Sound Generator" });
    connect(butSG_, &Button_Class::Click, this, [this] { ButSG_Click(2); });
    Button_Class *info = headerButton(moonC1_, { 6, 29, 30, 48, 17, "INFO" });
    connect(info, &Button_Class::Click, this, [this] { ButF_Click(6); });
    butF_[6] = info;

    lcd_ = new LCDClass(moonC1_);
    lcd_->setGeometry(QRect(QPoint(196, 10) - kMoonAt, QSize(222, 38)));
    for (const LcdLine &l : kLcdLines)
        lcd_->Add_Label(l.left, l.top, l.width, l.height, false, l.size, l.bold, QColor(l.colour));
    connect(lcd_, &LCDClass::Click, this, &QrnWinWindow::LCD_Click);
}

void QrnWinWindow::buildColumn()
{
    // A page given no place stays where it put itself as it was made.
    const auto page = [this](LayerPageId id, std::optional<QRect> at) {
        // The cast is unchecked: the ids passed to this helper must be ones whose page really is a
        // LayerPageCanvas.
        auto *p = static_cast<LayerPageCanvas *>(MakeLayerPage(id, this));
        if (at)
            p->OpenAt(*at);
        p->SetContext(qMax(CUR_CHANNEL, 0), CUR_LAYER);
        return p;
    };
    asrp_ = page(LayerPageId::ASRP, QRect(kAsrAt, QSize(467, 210)));
    // Graph i is captured by each connection, so one handler serves both graphs and can tell them
    // apart. The graphs are children of the ASR page and therefore move with it when HideDraw
    // rearranges the window.
    for (int i = 0; i < 2; ++i) {
        auto *g = new EnvASRClass(asrp_);
        place(g, kAsrAt, i == 0 ? 967 : 1185, 381, 205, 48);
        g->MinY = 0;
        g->MaxY = 100;
        g->MaxX = 249;
        connect(g, &EnvASRClass::ValueChangedX, this,
            [this, i](qint64 p, qint64 v) { EnvASR_ValueChangedX(i, p, v); });
        envASR_[size_t(i)] = g;
    }
    glASR_ = new CaptionCanvas(QStringLiteral("GLB:"), 0x0DB7CA, asrp_);
    place(glASR_, kAsrAt, 971, 331, 44, 15);
    // Starts hidden, as does the GLOBAL caption below; ShowProgramGlobals hands both to
    // ProgramGlobalsPages.
    glASR_->hide();
    for (int i = 1; i <= 2; ++i) {
        // The captions are numbered 1 and 2 but stored at 0 and 1, so asrCap_[1] is the one
        // reading ASR 2.
        asrCap_[size_t(i - 1)] = new CaptionCanvas(QStringLiteral("ASR %1").arg(i), 0xE5E5E5, asrp_);
        place(asrCap_[size_t(i - 1)], kAsrAt, 967, i == 1 ? 306 : 331, 44, 15);
    }
    // The form makes the two LFO pages at 945, 169 and 945, 62; each page's own opening then puts
    // itself in the right-hand column, LFO 1 at 952, 6 and LFO 2 at 952, 113, as in the layer
    // window. The caption canvas of LFO 2 keeps its place on the page.
    lfo2_ = page(LayerPageId::LFO2, std::nullopt);
    glLFO_ = new CaptionCanvas(QStringLiteral("GLOBAL"), 0x0DB7CA, lfo2_);
    place(glLFO_, kLfo2At, 966, 212, 55, 15);
    glLFO_->hide();
    lfo1_ = page(LayerPageId::LFO1, std::nullopt);
}

// Uses find and not the subscript operator, which would insert an empty entry for an unknown
// index. Callers get null for a button that was never made.
Button_Class *QrnWinWindow::ButCT(int index) const
{
    const auto it = butCT_.find(index);
    return it == butCT_.end() ? nullptr : it->second;
}

Button_Class *QrnWinWindow::ButF(int index) const
{
    const auto it = butF_.find(index);
    return it == butF_.end() ? nullptr : it->second;
}

// Counts the graphs from 0, whereas ASRCap counts its captions from 1; any other index gives null.
EnvASRClass *QrnWinWindow::EnvASR(int index) const
{
    return index == 0 || index == 1 ? envASR_[size_t(index)] : nullptr;
}

CaptionCanvas *QrnWinWindow::ASRCap(int index) const
{
    return index == 1 || index == 2 ? asrCap_[size_t(index - 1)] : nullptr;
}

OrganPanel *QrnWinWindow::Page(Panel panel) const
{
    switch (panel) {
    case Panel::ToneWheel:
        return toneWh_;
    case Panel::EQ:
        return eq_;
    case Panel::Misc:
        return misc_;
    case Panel::DrawBar:
        return drawBar_;
    case Panel::ModWin:
        return modWin_;
    // The ASR, LFO and function pages are not OrganPanel objects, so they have no answer here and
    // callers must check for null.
    default:
        return nullptr;
    }
}

// --- events

void QrnWinWindow::Event_Open()
{
    // The right-hand column only fits a wide screen; a narrow one swaps it with the drawbars.
    if (Rules::WidthFor(GuiState::ScreenRes) == Rules::kNarrowWidth) {
        // The constructor has already fixed the wide size, so just the narrow case resizes. DrawOn
        // starts true because the drawbars are what occupies the lower area until tab 6 is
        // pressed.
        setFixedSize(Rules::kNarrowWidth, Rules::kHeight);
        DrawOn = true;
    } else {
        // On a wide screen both areas fit side by side and there is nothing to swap.
        ButCT(6)->hide();
    }
    SingleWindows::MarkOpen(this);
}

void QrnWinWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

void QrnWinWindow::Event_Activate()
{
    // Back in the mixer after this editor, the mixer asks for the master block only.
    if (VIEWS().IsOpen(OpenViews::MixerP))
        MixerP().DISREC = true;
    // Done before the channel is used as an index below, where a negative value would become a
    // huge size_t.
    if (CUR_CHANNEL < 0)
        CUR_CHANNEL = 0;
    // A normal program is edited in the program-common window: this one steps aside, hidden but
    // still there for the values pushed into it.
    if (!Qrn_MODE[size_t(CUR_CHANNEL)]) {
        hide();
        return;
    }
    New_ProgramModule::SetCur_Form(*this);
    ViewRegistry::Register<OrganWindowView>(*this);
    CUR_LAYER = 0;
    // The flag is good for one activation: it suppresses a single program request and is cleared
    // at once, so the next activation asks again.
    if (NoDump)
        NoDump = false;
    else
        DumpReq_Module::ASK_PROGRAM_COMM(0, CUR_CHANNEL);
    setFocus();
    NRPN_Module::NRPN_1 = 0;
    Win_Manage_Module::FRM_FunctionSet(Win_Manage_Module::kContextOrgan);
}

void QrnWinWindow::closeEvent(QCloseEvent *event)
{
    SingleWindows::MarkClosed(this);
    // A window closed before it came back from its File menu takes the menu's flag with it.
    NoDump = false;
    QWidget::closeEvent(event);
}

void QrnWinWindow::keyPressEvent(QKeyEvent *event)
{
    Win_Manage_Module::Win_Key_Down(this, CUR_CHANNEL, CUR_LAYER, event);
}

void QrnWinWindow::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    Global_Module::PaintBackground_EDIT(g, 0, 0, width(), height());
}

// --- tabs and buttons

void QrnWinWindow::ButCTAction(qint64 index, bool show)
{
    // Cases 0, 1, 4 and 5 bring a page into the slot, and pressing the tab of the page already
    // shown leaves it there. Case 6 is a toggle.
    switch (index) {
    case 0:
        HideMod(true);
        break;
    case 1:
        HideFun(true);
        break;
    case 4:
        HideEQ(true);
        break;
    case 5:
        HideLay(true);
        break;
    case 6:
        HideDraw(!DrawOn);
        break;
    case 7: {
        PercWinWindow &perc = PercWin();
        // The values are refreshed before the window appears. With show false the window is still
        // created and refreshed, but it is neither shown nor raised.
        perc.DisplayMe();
        if (show) {
            perc.show();
            perc.raise();
            perc.activateWindow();
        }
        break;
    }
    default:
        break;
    }
}

void QrnWinWindow::ButF_Click(int index)
{
    Button_Class *b = ButF(index);
    // The lower left corner of the button in screen coordinates, where the File and Edit menus are
    // to open. Without a button the point is 0, 0.
    const QPoint at = b ? b->mapToGlobal(QPoint(0, b->height())) : QPoint();
    switch (index) {
    case 1:
        Program_Menu_Module::PopProgComQrnFile(CUR_CHANNEL, at.x(), at.y());
        break;
    case 0:
        Program_Menu_Module::PopProgComQrnEdit(CUR_CHANNEL, at.x(), at.y());
        break;
    case 5:
        Win_Manage_Module::Write_Program();
        break;
    case 6: {
        // The table window is opened anew for the current channel's program.
        if (VinfoP *open = VinfoP::Current())
            open->close();
        // A channel without an edit buffer gets no table, though a table already open has been
        // closed by then.
        if (VyxProgClass *buffer = Program_Banks_Module::VyxEDIT[size_t(CUR_CHANNEL)].get())
            VinfoP::Instance().ShowMePrg(CUR_CHANNEL, *buffer);
        break;
    }
    default:
        break;
    }
}

void QrnWinWindow::park(QWidget *page, Panel id)
{
    page->hide();
    setRect(page, Rules::Parked(id));
}

// Takes its top from the tone wheel page, which build() put at 62, while the other three values
// come from the slot rule.
void QrnWinWindow::showInSlot(QWidget *page)
{
    page->setGeometry(Rules::kSlot.left, toneWh_->y(), Rules::kSlot.width, Rules::kSlot.height);
}

// In spite of the name, true shows the page and false puts it away; HideMod, HideFun and HideLay
// work alike. Showing first closes the other three slot pages, so that two never share the slot.
// These calls cannot recurse further, because they pass false and that branch returns before it
// reaches another page.
void QrnWinWindow::HideEQ(bool show)
{
    if (!show) {
        park(eq_, Panel::EQ);
        return;
    }
    // isVisibleTo asks whether the page would be seen if the window were, so the answer also holds
    // while the window itself is hidden. A page that merely lies above the window's edge counts as
    // visible and is then parked properly.
    if (misc_->isVisibleTo(this))
        HideLay(false);
    if (fun_->isVisibleTo(this))
        HideFun(false);
    if (modWin_->isVisibleTo(this))
        HideMod(false);
    eq_->setGeometry(Rules::kSlot.left, Rules::kSlot.top, Rules::kSlot.width, Rules::kSlot.height);
    eq_->show();
}

void QrnWinWindow::HideMod(bool show)
{
    if (!show) {
        park(modWin_, Panel::ModWin);
        // Mod_Win is a program-wide flag that follows this page: 1 once it has been shown, 0 once
        // it is parked.
        Declaration_Module::Mod_Win = 0;
        return;
    }
    if (misc_->isVisibleTo(this))
        HideLay(false);
    if (eq_->isVisibleTo(this))
        HideEQ(false);
    if (fun_->isVisibleTo(this))
        HideFun(false);
    // The page gets its slot size first, since Initialize builds a skin and build() left the page
    // 24 wide.
    showInSlot(modWin_);
    modWin_->Initialize();
    modWin_->show();
    Declaration_Module::Mod_Win = 1;
}

void QrnWinWindow::HideFun(bool show)
{
    if (!show) {
        park(fun_, Panel::Fun);
        return;
    }
    if (misc_->isVisibleTo(this))
        HideLay(false);
    if (eq_->isVisibleTo(this))
        HideEQ(false);
    if (modWin_->isVisibleTo(this))
        HideMod(false);
    showInSlot(fun_);
    // Unlike the pitch-and-amp page, this one is prepared once, on its first showing.
    if (!fun_->Initialized)
        fun_->Initialize();
    fun_->show();
}

void QrnWinWindow::HideLay(bool show)
{
    if (!show) {
        park(misc_, Panel::Misc);
        return;
    }
    if (fun_->isVisibleTo(this))
        HideFun(false);
    if (eq_->isVisibleTo(this))
        HideEQ(false);
    if (modWin_->isVisibleTo(this))
        HideMod(false);
    showInSlot(misc_);
    misc_->show();
}

// Applies one of two arrangements of the lower area: Rules::Lower gives the drawbars' left edge,
// the places of the ASR and LFO pages and the caption tab 6 must then carry. The drawbars move
// sideways and keep their height in the window.
void QrnWinWindow::HideDraw(bool drawbars)
{
    DrawOn = drawbars;
    const Rules::LowerArea a = Rules::Lower(drawbars);
    drawBar_->move(a.drawBarLeft, drawBar_->y());
    setRect(asrp_, a.asr);
    setRect(lfo1_, a.lfo1);
    setRect(lfo2_, a.lfo2);
    ButCT(6)->Caption = QString::fromLatin1(a.tabCaption);
    // Caption is a plain field, so changing it does not repaint the button by itself.
    ButCT(6)->update();
}

// --- refreshes

void QrnWinWindow::DisplayKB()
{
    for (int n : Rules::kDisplayKB)
        refreshK(n);
}

void QrnWinWindow::DisplayLayer(bool refreshing)
{
    // With refreshing true, refreshL redraws the panel controls as well; with false the panels are
    // taken to be current and just the graphs and function sliders move.
    for (int n : Rules::kDisplayLayer)
        if (refreshing)
            refreshL(n);
        else
            Par_SetValueL(n);
    New_ProgramModule::PRGGLB_SET_K();
}

void QrnWinWindow::DisplayCOM()
{
    // The panels took the common values from Notify::programCommonChanged; the window moves what
    // they do not show.
    for (int n : Rules::kDisplayCOM)
        Par_SetValueC(n);
}

void QrnWinWindow::TimCC_Action()
{
    for (int n = 0; n < int(Dirty.size()); ++n)
        if (Dirty[size_t(n)])
            refreshK(n);
}

void QrnWinWindow::drawbarMoved(int parameter)
{
    // The parameter becomes an index into Dirty, so a number outside its range is dropped here on
    // every platform.
    if (parameter < 0 || parameter >= int(Dirty.size()))
        return;
    // On Windows the drawbar is redrawn at once, controller by controller.
    if (!MacModule::MACX) {
        refreshK(parameter);
        return;
    }
    // Elsewhere the input path only marks the drawbar; the panel redraws outside the message's
    // handling.
    Dirty[size_t(parameter)] = true;
    // Starting a running timer begins its delay anew. While moves keep arriving faster than
    // kRedrawDelay_ms the redraw waits, and it comes once they pause.
    timCC_.start();
}

void QrnWinWindow::commonShown(int channel)
{
    // A normal program arriving on any channel ends the organ editing, whatever channel it shows.
    if (!Qrn_MODE[size_t(channel)]) {
        close();
        return;
    }
    if (channel != CUR_CHANNEL)
        return;
    const auto &b = Program_Banks_Module::VyxEDIT[size_t(channel)];
    // Without an edit buffer there is neither a name nor captions to show, and the display keeps
    // what it had.
    if (!b)
        return;
    lcd_->nameCap = QString::fromLatin1(b->pName);
    lcd_->SetCaptions(b->CommonCaptions(false).mid(0, 3));
    cmnFX_->SetContext(channel, 0);
    DisplayCOM();
}

void QrnWinWindow::organShown(int channel)
{
    // The channel is compared first, so Qrn_MODE is looked up just for the channel on show.
    if (channel != CUR_CHANNEL || !Qrn_MODE[size_t(channel)])
        return;
    // The panels follow neither the organ's virtual parameters nor, for their layer controls, the
    // organ block: the window refreshes every listed control here.
    DisplayLayer(true);
    DisplayKB();
}

void QrnWinWindow::valueChanged(int domain, int channel, int, int number)
{
    // The panels took the value themselves (Notify::parameterChanged); the window moves what they
    // do not show.
    if (channel != CUR_CHANNEL)
        return;
    // Domain 707 carries organ parameters and 701 program-common ones. Other domains are ignored
    // here.
    if (domain == 707)
        Par_SetValueK(number);
    else if (domain == 701)
        Par_SetValueC(number);
}

void QrnWinWindow::LCD_Click(qint64 line)
{
    // Just the top line, which holds the program name, can be renamed. The rename box is laid over
    // the display: it gets the display's own screen position and width.
    if (line != 0)
        return;
    const QPoint at = lcd_->mapToGlobal(QPoint(0, 0));
    RenWin().ShowMe(QStringLiteral("ProgComEdit"), CUR_CHANNEL, lcd_->nameCap, 13, QColor(0x94, 0xB4, 0xCD),
        QColor(0, 0, 0), at.x(), at.y(), lcd_->width(), 25);
}

void QrnWinWindow::EnvASR_ValueChangedX(int graph, qint64 point, qint64 value)
{
    // Each graph has three editable points, numbered from 1. Anything else is dropped before
    // GraphTarget is asked.
    if (point < 1 || point > 3 || graph < 0 || graph > 1)
        return;
    // The same point can stand for a common or a layer parameter, and the program's globals switch
    // is part of that choice, so it is read afresh at each edit. The value goes through the
    // parameter's control object, and a parameter without one is skipped.
    const Rules::Slot target = Rules::GraphTarget(graph, int(point), globalsOn());
    QmSVirPRGCont *c = target.domain == 701 ? New_ProgramModule::QMSCOM[size_t(target.number)].get()
                                            : New_ProgramModule::QMSLAY[size_t(target.number)].get();
    if (c)
        c->PutValue(CUR_CHANNEL, CUR_LAYER, value);
}

// The opposite direction of EnvASR_ValueChangedX: a stored value is put into the graph. The graph
// index is not checked, so it must be 0 or 1.
void QrnWinWindow::setGraphPoint(int graph, int point, qint64 value)
{
    envASR_[size_t(graph)]->SetValueX(point, value);
    envASR_[size_t(graph)]->Paint_Me(true);
}

// --- routing

void QrnWinWindow::refreshK(qint64 n)
{
    // The control is redrawn first; the call after it adds the effects that reach beyond that
    // control. Callers whose panels already hold the value use Par_SetValueK directly.
    if (OrganPanel *p = Page(Rules::RouteK(int(n))))
        p->Par_SetValueK(n);
    Par_SetValueK(n);
}

void QrnWinWindow::Par_SetValueK(qint64 n)
{
    // Parameter 7 is the one organ value that affects other controls, so the rest return here.
    if (n != 7 || Rules::RouteK(int(n)) != Panel::DrawBar)
        return;
    // In "LIVE" mode the instrument's own drawbars play: the drawn ones go away.
    const bool live = New_ProgramModule::PRG_Qrn[size_t(qMax(CUR_CHANNEL, 0))][7] == 1;
    // The nine drawbars are parameters 72 to 80. A stored 1 in parameter 7 hides them all, and any
    // other value brings them all back.
    for (int m = 72; m <= 80; ++m)
        drawBar_->Par_SetVisibleK(m, !live);
}

void QrnWinWindow::Par_SetVisibleK(qint64 n, bool visible)
{
    if (Rules::RouteK(int(n)) == Panel::DrawBar)
        drawBar_->Par_SetVisibleK(n, visible);
}

void QrnWinWindow::Par_SetValueC(qint64 n)
{
    const int ch = qMax(CUR_CHANNEL, 0);
    switch (Rules::RouteC(int(n))) {
    case Panel::ASR:
        // A number routed to the ASR page need not be a graph point; without one there is nothing
        // to move.
        if (const auto p = Rules::GraphPointC(int(n)))
            setGraphPoint(p->graph, p->point, New_ProgramModule::PRG_COM[size_t(ch)][size_t(n)]);
        break;
    case Panel::Fun:
        fun_->PlaceSlidersC(n);
        break;
    default:
        break;
    }
}

void QrnWinWindow::refreshL(qint64 n)
{
    switch (Rules::RouteL(int(n))) {
    case Panel::ASR:
        asrp_->Par_SetValueL(n);
        break;
    case Panel::Fun:
        fun_->Par_SetValueL(n);
        // Going on would reach Par_SetValueL, whose function case places the same sliders a second
        // time.
        return;  // its sliders too
    case Panel::LFO1:
        lfo1_->Par_SetValueL(n);
        break;
    case Panel::LFO2:
        lfo2_->Par_SetValueL(n);
        break;
    case Panel::Misc:
        misc_->Par_SetValueL(n);
        break;
    case Panel::ModWin:
        modWin_->Par_SetValueL(n);
        break;
    case Panel::ToneWheel:
        toneWh_->Par_SetValueL(n);
        break;
    default:
        break;
    }
    Par_SetValueL(n);
}

void QrnWinWindow::Par_SetValueL(qint64 n)
{
    const int ch = qMax(CUR_CHANNEL, 0);
    switch (Rules::RouteL(int(n))) {
    case Panel::ASR:
        // Reads the value of the current layer, where Par_SetValueC reads the common table, yet
        // both end in the same two graphs.
        if (const auto p = Rules::GraphPointL(int(n)))
            setGraphPoint(p->graph, p->point, New_ProgramModule::LayerValue(ch, CUR_LAYER, n));
        break;
    case Panel::Fun:
        fun_->PlaceSlidersL(n);
        break;
    default:
        break;
    }
}

void QrnWinWindow::ShowProgramGlobals(bool global, const QString &fun2, const QString &fun4, quint32 rgb)
{
    // A temporary that bundles the widgets concerned for this one call: the second graph and its
    // ASR 2 caption, the two global captions, the ASR and LFO 2 pages and the functions page. The
    // first graph and LFO 1 are not passed.
    ProgramGlobalsPages { envASR_[1], glASR_, glLFO_, asrCap_[1], { asrp_, lfo2_ }, fun_ }.Show(
        global, fun2, fun4, rgb);
}

QrnWinWindow &QrnWin()
{
    return SingleWindow<QrnWinWindow>();
}

// For callers that want to update the editor if it is there; unlike QrnWin() it may return null
// and creates nothing.
QrnWinWindow *QrnWinOpen()
{
    return ExistingWindow<QrnWinWindow>();
}
