/*
 * Runs the editor window for the current channel's program: constant tables lay out the header,
 * clicks go by index to menus, sections or other windows, and notices refresh what is shown.
 * Activation for a normal program points both sections at the current channel and usually starts a
 * short timer that ends in a request for the common block. A whole-block notice redraws the
 * display and all listed parameters, a single change only its own parameter. The current channel,
 * the note switch and the File menu's flag are shared with code outside the window.
 */
#include "PrgCOMM.h"
#include "app/OpenViews.h"
#include "app/ViewRegistry.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QPointer>

#include "LRMAKE.h"
#include "LayMix.h"
#include "LayerSumCon.h"
#include "Program_Menu_Module_Menus.h"
#include "SlidWin.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/MacModule.h"
#include "app/Notify.h"
#include "controls/ButtonLayerClass.h"
#include "controls/Button_Class.h"
#include "controls/Global_Module_Theme.h"
#include "controls/LCDClass.h"
#include "controls/LiveResize.h"
#include "controls/LscrollClass.h"
#include "controls/MoonPanelClass.h"
#include "controls/PopupMenu.h"
#include "controls/QmsGridControl.h"
#include "controls/SingleWindows.h"
#include "controls/SkinPictures.h"
#include "controls/UpperWindows.h"
#include "controls/WidgetPlacement.h"
#include "controls/WindowMenuBar.h"
#include "mainwindow/Menu_Module.h"
#include "midi/Vyx_MIDI_Module.h"
#include "model/Program_Banks_Module.h"
#include "objects/CommandModule.h"
#include "params/GEN_StrLayer_Module.h"
#include "params/LastEditorWindow.h"
#include "params/ProgramControlTables.h"
#include "params/QmSVirPRGCont.h"
#include "params/Win_Key_Down.h"
#include "performance/PerformanceWindows.h"
#include "program/KeyZones.h"
#include "program/Layer_Menu_Module.h"
#include "program/ProgramCommonValues.h"
#include "program/ProgramCommonWindowRules.h"
#include "protocol/NRPN_Module.h"
#include "shell/Win_Manage_Module.h"
#include "vpt/ModEditCont.h"

namespace {

using namespace Declaration_Module;
namespace Rules = ProgramCommonWindowRules;

constexpr QPoint kMoonAt { 12, 2 };  // the header panel; its buttons are placed in window terms

// One header button. The index is both its slot in butC_ and its case in ButC_Click, so the rows
// may stand in any order but an index may not be reused. Slot 12 is filled separately in build(),
// and slot 9 stays null.
struct ButtonRow
{
    int index;
    WidgetPlace place;  // in window terms
    const char *caption;
    const char *help = nullptr;
    bool notCentred = false;
};

// clang-format off
constexpr ButtonRow kButtonRows[] = {
    {.index = 0, .place = {.left = 45, .top = 32, .width = 53, .height = 18}, .caption = "File"},
    {.index = 1, .place = {.left = 98, .top = 32, .width = 53, .height = 18}, .caption = "Edit"},
    {.index = 2, .place = {.left = 568, .top = 11, .width = 56, .height = 18}, .caption = "Prog FX"},
    {.index = 3, .place = {.left = 512, .top = 11, .width = 56, .height = 18},
        .caption = "Common", .notCentred = true},
    {.index = 4, .place = {.left = 624, .top = 11, .width = 56, .height = 18}, .caption = "Controls"},
    {.index = 5, .place = {.left = 151, .top = 32, .width = 53, .height = 18}, .caption = "Write"},
    {.index = 6, .place = {.left = 748, .top = 11, .width = 56, .height = 18},
        .caption = "Add", .help = "Add layer"},
    {.index = 7, .place = {.left = 680, .top = 11, .width = 56, .height = 18}, .caption = "K-Zones"},
    {.index = 10, .place = {.left = 804, .top = 11, .width = 52, .height = 18},
        .caption = "Remove", .help = "Remove layer"},
    {.index = 8, .place = {.left = 804, .top = 31, .width = 84, .height = 18}, .caption = "Layer Mixer"},
    {.index = 11, .place = {.left = 856, .top = 11, .width = 32, .height = 18},
        .caption = "LM", .help = "Layer Monitor", .notCentred = true},
    {.index = 13, .place = {.left = 748, .top = 31, .width = 56, .height = 18},
        .caption = "Duplic.", .help = "Duplicate layer"},
};

// A text line of the display, placed from the display's own corner rather than the window's. The
// colour needs no alpha digits, since a QColor made from a QRgb is opaque.
struct LcdLine { int left, top, width, height, size; bool bold; QRgb colour; };
constexpr LcdLine kLcdLines[] = {
    {0, 0, 280, 20, 14, true, 0x000000},
    {3, 21, 87, 15, 11, false, 0x4A4A4A},
    {93, 21, 107, 15, 11, false, 0x4A4A4A},
    {206, 21, 81, 15, 11, false, 0x4A4A4A},
};

// The window's other widgets; the header's buttons and display are in window terms too.
struct CommonPlaces
{
    WidgetPlace header, wizard, modSources, pads, display, summary, fxPage, commonPage, modEditor;
};
// The waiting places lie wholly outside the window: the FX page ends at -133 + 100 = -33, above
// the top edge, and the modulation editor at -177 + 153 = -24, left of it.
constexpr CommonPlaces kPlaces{
    .header =     {.left = kMoonAt.x(), .top = kMoonAt.y(), .width = 923, .height = 56},
    .wizard =     {.left = 947, .top = -51, .width = 56, .height = 18},  // outside the window
    .modSources = {.left = 568, .top = 31, .width = 112, .height = 18},
    .pads =       {.left = 680, .top = 31, .width = 56, .height = 18},
    .display =    {.left = 222, .top = 11, .width = 270, .height = 38},
    .summary =    {.left = -4, .top = PrgCOMMWindow::kStripTop, .width = 955, .height = 324},
    // The common pages wait out of sight until a header button shows one.
    .fxPage =     {.left = -12, .top = -133, .width = 20, .height = 100},
    .commonPage = {.left = 20, .top = -133, .width = 20, .height = 100},
    .modEditor =  {.left = -177, .top = 9, .width = 153, .height = 40},
};
// clang-format on

// A header widget's place on the header panel.
QRect OnHeader(const WidgetPlace &place)
{
    // A child's geometry counts from its parent's corner, so the panel's own offset comes off:
    // File at (45, 32) in the window becomes (33, 30) on the panel.
    return RectOf(place).translated(-kMoonAt);
}

Button_Class *headerButton(QWidget *panel, const WidgetPlace &place, const QString &caption)
{
    auto *b = new Button_Class(panel);
    b->Style = 3;
    b->FontSize = 10;
    b->Caption = caption;
    b->setGeometry(OnHeader(place));
    return b;
}

}  // namespace

PrgCOMMWindow::PrgCOMMWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    // Closing deletes the window and with it its child controls, so nothing may keep a pointer to
    // them past the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("PrgCOMM"));
    setWindowTitle(QStringLiteral("Program Common"));
    resize(955, 600);
    setMinimumSize(935, 250);
    setMaximumSize(32000, 32000);
    // The File menu's flag belongs to the window it was up over: a new window has had none.
    NoDump = false;
    build();
    // Needs the controls from build(): it shows the common section and fills in the layer strip.
    Event_Open();
    // Made before the menu bar, so that the bar has placed the contents when it is told.
    auto *live = new LiveResize(*this);
    connect(live, &LiveResize::Resizing, this, &PrgCOMMWindow::Event_Resizing);
    connect(live, &LiveResize::Resized, this, &PrgCOMMWindow::Event_Resized);
    WindowMenuBar::Give(*this);
}

PrgCOMMWindow::~PrgCOMMWindow()
{
    // Also covers a window that is deleted without a close event; after a normal close, closeEvent
    // has already done this once.
    SingleWindows::MarkClosed(this);
}

void PrgCOMMWindow::build()
{
    moonC_ = new MoonPanelClass(this);
    Place(*moonC_, kPlaces.header);
    moonC_->Caption = QStringLiteral("PROGRAM COMMON");
    moonC_->Textsize = 12;
    moonC_->CapLeft = 26;
    moonC_->CapTop = 21;
    moonC_->PaintMore = true;
    connect(moonC_, &MoonPanelClass::OpenME, this, &PrgCOMMWindow::MoonC_OpenME);
    for (const ButtonRow &r : kButtonRows) {
        Button_Class *b = headerButton(moonC_, r.place, QString::fromLatin1(r.caption));
        b->NotCentered = r.notCentred;
        if (r.help)
            b->setToolTip(QString::fromLatin1(r.help));
        // The index is copied into the lambda, and the window as context ends the connection when
        // it is destroyed.
        connect(b, &Button_Class::Click, this, [this, i = r.index] { ButC_Click(i); });
        butC_[size_t(r.index)] = b;
    }
    // The layer overview's only opener lies outside the window and stays hidden.
    Button_Class *wizard = headerButton(this, kPlaces.wizard, QStringLiteral("Prog Wiz"));
    // This button's parent is the window, not the panel, so the panel-relative place that
    // headerButton gave it is replaced by the window one.
    Place(*wizard, kPlaces.wizard);
    wizard->hide();
    connect(wizard, &Button_Class::Click, this, [this] { ButC_Click(12); });
    butC_[12] = wizard;
    butMod_ = headerButton(moonC_, kPlaces.modSources, QStringLiteral("Edit Mod Sources"));
    connect(butMod_, &Button_Class::Click, this, &PrgCOMMWindow::ButMod_Click);
    butDP_ = headerButton(moonC_, kPlaces.pads, QStringLiteral("Pads"));
    butDP_->hide();
    connect(butDP_, &Button_Class::Click, this, &PrgCOMMWindow::ButDP_Click);

    lcd_ = new LCDClass(moonC_);
    lcd_->setGeometry(OnHeader(kPlaces.display));
    for (const LcdLine &l : kLcdLines)
        lcd_->Add_Label(l.left, l.top, l.width, l.height, false, l.size, l.bold, QColor(l.colour));

    lsum_ = new LayerSumCon(this);
    Place(*lsum_, kPlaces.summary);

    cmnFX_ = new CMN_FXCon(New_ProgramModule::kCommonPages[1], this);
    Place(*cmnFX_, kPlaces.fxPage);
    cmnCom_ = new CMN_ComCon(New_ProgramModule::kCommonPages[0], this);
    Place(*cmnCom_, kPlaces.commonPage);
    // The casts give the list one element type, as the two sections are of different classes. The
    // current channel may still be negative here; it is taken as 0 until the first activation
    // settles it.
    for (ParamPageCanvas *section :
        { static_cast<ParamPageCanvas *>(cmnFX_), static_cast<ParamPageCanvas *>(cmnCom_) })
        section->SetContext(qMax(CUR_CHANNEL, 0), 0);

    // Starting a running timer begins its delay anew, so several triggers in quick succession,
    // such as an activation and a parameter change, end in one request.
    dreq_.setSingleShot(true);
    dreq_.setInterval(kRequestDelay_ms);
    connect(&dreq_, &QTimer::timeout, this, &PrgCOMMWindow::Dreq_Action);

    modEdit_ = new ModEditCont(this);
    Place(*modEdit_, kPlaces.modEditor);
    modEdit_->hide();
    connect(modEdit_, &ModEditCont::OnShow, this, &PrgCOMMWindow::ModEdit_OnShow);
    connect(modEdit_, &ModEditCont::OnHide, this, &PrgCOMMWindow::ModEdit_OnHide);

    connect(&NOTIFY(), &Notify::programCommonChanged, this, &PrgCOMMWindow::commonShown);
    // Only the domain, the first index and the parameter number matter here; the third argument is
    // dropped.
    connect(&NOTIFY(), &Notify::parameterChanged, this,
        [this](int domain, int first, int, int number) { commonChanged(domain, first, number); });
}

Button_Class *PrgCOMMWindow::ButC(int index) const
{
    // Null comes back for an index outside 0 to 13 and also for the slot without a button, so a
    // caller has to test the result.
    return index >= 0 && index < int(butC_.size()) ? butC_[size_t(index)] : nullptr;
}

void PrgCOMMWindow::Event_Open()
{
    SingleWindows::MarkOpen(this);
    HideCom(true);
    lsum_->ShowSoloMute(CUR_CHANNEL);
    if (MacModule::MACX) {
        const QSize area = WindowMenuBar::ContentsSize(*this);
        lsum_->ResizeMe(area.width(), area.height());
        if (lsum_->ScrollMe()->isVisible())
            lsum_->ScrollMe()->Value = 0;
    }
}

void PrgCOMMWindow::MoonC_OpenME()
{
    QPainter g(&moonC_->Gg);
    // The right end piece is set 22 pixels in from the right edge, so it follows the panel's
    // width: on a picture 923 wide it starts at x = 901.
    g.drawImage(moonC_->Gg.width() - 22, 0, SkinPictures::Get(QStringLiteral("MVPanel_PCR")));
    g.drawImage(0, 0, SkinPictures::Get(QStringLiteral("MVPanel_PCL")));
}

void PrgCOMMWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Other state changes, such as a new title or palette, arrive here too and must not start a
    // request or touch the note switch.
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow())
        Event_Activate();
    else
        Vyx_MIDI_Module::Accept_Note = 0;
}

void PrgCOMMWindow::Event_Activate()
{
    // Back in the mixer after this editor, the mixer asks for the master block only.
    if (VIEWS().IsOpen(OpenViews::MixerP))
        UpperWindows::current().MixerAfterEditor();
    setFocus();
    Vyx_MIDI_Module::Accept_Note = 1;
    // Has to come before the organ test, which uses the channel as an array index.
    if (CUR_CHANNEL < 0)
        CUR_CHANNEL = 0;
    // Organ programs are edited in the organ window.
    if (Qrn_MODE[size_t(CUR_CHANNEL)]) {
        // Nothing below runs for an organ program: the sections keep their context, no request is
        // started, and a set NoDump stays set for a later activation.
        hide();
        return;
    }
    // The channel may have changed while the window was behind, so both sections are pointed at it
    // again, the hidden one included, and switching between them needs no further set-up.
    cmnCom_->SetContext(CUR_CHANNEL, 0);
    cmnFX_->SetContext(CUR_CHANNEL, 0);
    // Solo and mute may have changed elsewhere, or on another channel that is current now.
    lsum_->ShowSoloMute(CUR_CHANNEL);
    // The flag is spent by the activation that honours it: one request is skipped, and the next
    // activation asks again.
    if (NoDump)
        NoDump = false;
    else
        dreq_.start();
    NRPN_Module::NRPN_1 = 0;
    New_ProgramModule::SetCur_Form(*this);
    Win_Manage_Module::FRM_FunctionSet(Win_Manage_Module::kContextProgram);
    // The grid reads the layers' assignments as it paints: one changed in another window while
    // this one was behind shows at once.
    if (modEdit_->isVisible())
        modEdit_->ParGrid->PaintMe();
}

void PrgCOMMWindow::closeEvent(QCloseEvent *event)
{
    // Done first, so that a notice arriving while the window is going away is turned down by the
    // open test in commonShown.
    SingleWindows::MarkClosed(this);
    // The strip leaves the registry while it still exists; it is destroyed later, together with
    // this window.
    ViewRegistry::Withdraw<Layer_Module::LayerStripView>(*lsum_);
    Vyx_MIDI_Module::Accept_Note = 0;
    // A window closed before it came back from its File menu takes the menu's flag with it.
    NoDump = false;
    // The windows this one opened for the program's layers go with it.
    if (VIEWS().IsOpen(OpenViews::WhatPlay))
        WhatPlay().close();
    if (WindowOpen<KeyZonesWindow>())
        KeyZones().close();
    if (VIEWS().IsOpen(OpenViews::LayMix))
        LayMix().close();
    if (VIEWS().IsOpen(OpenViews::LRMake))
        LRMAKE().close();
    QWidget::closeEvent(event);
}

void PrgCOMMWindow::Event_Resizing()
{
    const QSize area = WindowMenuBar::ContentsSize(*this);
    lsum_->ResizeMe(area.width(), area.height());
}

void PrgCOMMWindow::Event_Resized()
{
    const QSize area = WindowMenuBar::ContentsSize(*this);
    lsum_->ResizeMe(area.width(), area.height());
    if (LscrollClass *bar = lsum_->ScrollMe(); bar->isVisible()) {
        // The new position is set before the signal goes out, so whatever answers Changed finds
        // the bar already at 0.
        bar->Value = 0;
        emit bar->Changed();
    }
    // Showing the editor again fits it to the new area. ModEdit_OnShow allows for such a repeat
    // through covered_.
    if (modEdit_->isVisible())
        modEdit_->ShowMe(QStringLiteral("VirDesc"), 0, 0, area.width(), area.height(), 0);
}

void PrgCOMMWindow::keyPressEvent(QKeyEvent *event)
{
    Win_Manage_Module::Win_Key_Down(this, CUR_CHANNEL, CUR_LAYER, event);
}

// The full-screen menu answers a contextual click anywhere in the window; a layer button or a
// control that pops its own menu keeps its click, so only one menu shows.
void PrgCOMMWindow::contextMenuEvent(QContextMenuEvent *event)
{
    if (!MacModule::RunsOnMacOS)
        Menu_Module::PopNAMM(*this, event->globalPos().x(), event->globalPos().y());
}

void PrgCOMMWindow::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    Global_Module::PaintBackground_EDIT(g, 0, 0, width(), height());
}

QPoint PrgCOMMWindow::popPoint(const QWidget *button) const
{
    // The button's lower left corner in screen terms, so a menu drops down from its edge: 18
    // pixels below the top of an 18-pixel button.
    return button->mapToGlobal(QPoint(0, button->height()));
}

void PrgCOMMWindow::ButC_Click(int index)
{
    Button_Class *b = ButC(index);
    // An index without a button gives the point (0, 0); the menus that use the point belong to
    // cases that have one.
    const QPoint at = b ? popPoint(b) : QPoint();
    switch (index) {
    case 0:
        Program_Menu_Module::PopProgComFile(CUR_CHANNEL, at.x(), at.y());
        break;
    case 1:
        Program_Menu_Module::PopProgComEdit(CUR_CHANNEL, at.x(), at.y());
        break;
    case 2:
        // Despite the name, true shows the section; it also puts the other one away.
        HideFX(true);
        break;
    case 3:
        HideCom(true);
        break;
    case 4:
        SlidWinWindow::ShowMe();
        break;
    case 5:
        Win_Manage_Module::Write_Program();
        break;
    case 6:
        // The new layer changes the common block: it is read back in any case.
        dreq_.start();
        Layer_Menu_Module::HandlerPopUpOne(CUR_CHANNEL, 0, Layer_Menu_Module::kImportLayer);
        break;
    case 7:
        KeyZones_ShowMe(QStringLiteral("L"));
        break;
    case 8:
        LayMix().ShowMe(lsum_->L_Count);
        break;
    case 10:
        PopRemLayers(at.x(), at.y());
        break;
    case 11:
        WhatPlay().show();
        break;
    case 12:
        // The labels have to be loaded before the layer overview opens, and this is skipped once
        // they are marked as loaded.
        if (!GEN_StrLayer_Module::LoadKLAYLabels_OK)
            GEN_StrLayer_Module::LoadKLYRLabels();
        LRMAKE().ShowSelf(lsum_->L_Count);
        break;
    case 13:
        PopDuplLayers(at.x(), at.y());
        break;
    default:
        break;
    }
}

void PrgCOMMWindow::ButMod_Click()
{
    const QSize area = WindowMenuBar::ContentsSize(*this);
    modEdit_->ShowMe(QStringLiteral("VirDesc"), 0, 0, area.width(), area.height(), 0);
}

void PrgCOMMWindow::ButDP_Click()
{
    DrumPad().show();
}

void PrgCOMMWindow::ModEdit_OnShow()
{
    moonC_->hide();
    lsum_->hide();
    // A re-fit after a resize keeps the places from before the editor first covered the window.
    if (!covered_) {
        // Taken only on the first cover. A second pass would read the parked -2000 and -3000 as
        // the places to go back to, and the header and sections would stay off the window after
        // the editor closes.
        VisFX = cmnFX_->x();
        VisCOM = cmnCom_->x();
        VisMoon = moonC_->x();
        covered_ = true;
    }
    // The sections are moved aside rather than hidden, so their own shown or hidden state survives
    // and the same section is back when the editor goes.
    cmnFX_->move(-2000, cmnFX_->y());
    cmnCom_->move(-2000, cmnCom_->y());
    moonC_->move(-3000, moonC_->y());
}

void PrgCOMMWindow::ModEdit_OnHide()
{
    moonC_->show();
    lsum_->show();
    // Only x is put back, as covering changed nothing else. With covered_ cleared, the next show
    // records fresh places.
    cmnFX_->move(int(VisFX), cmnFX_->y());
    cmnCom_->move(int(VisCOM), cmnCom_->y());
    moonC_->move(int(VisMoon), moonC_->y());
    covered_ = false;
}

void PrgCOMMWindow::HideCom(bool show)
{
    if (show) {
        // isVisibleTo looks at the section's own state even while the window itself is not yet
        // shown, so the swap also works from the constructor. The call with false takes the other
        // branch there and cannot call back.
        if (cmnFX_->isVisibleTo(this))
            HideFX(false);
        // Lined up with the header's left edge, two pixels below its bottom: 2 + 56 = 58, and the
        // section starts at 60.
        cmnCom_->setGeometry(moonC_->x(), 60, 900, 100);
        cmnCom_->show();
    } else {
        cmnCom_->hide();
        cmnCom_->setGeometry(-30, -200, 10, cmnCom_->height());
    }
}

void PrgCOMMWindow::HideFX(bool show)
{
    if (show) {
        if (cmnCom_->isVisibleTo(this))
            HideCom(false);
        cmnFX_->setGeometry(moonC_->x(), 60, 820, 100);
        cmnFX_->show();
    } else {
        cmnFX_->hide();
        // Parked above the window at a width of 10 with its height kept; showing it sets the full
        // rectangle again.
        cmnFX_->setGeometry(-40, -200, 10, cmnFX_->height());
    }
}

void PrgCOMMWindow::Dreq_Action()
{
    // The channel is read when the timer fires, so a switch during the delay asks for the new
    // channel's block.
    CommandModule::Request_PRG_COM(CUR_CHANNEL);
}

void PrgCOMMWindow::commonShown(int channel)
{
    // The channel is used as an index before it is compared, so a notice must carry a valid one.
    // An empty buffer leaves the display as it was.
    const auto &b = Program_Banks_Module::VyxEDIT[size_t(channel)];
    if (channel != CUR_CHANNEL || !b || !WindowOpen<PrgCOMMWindow>())
        return;
    lcd_->nameCap = QString::fromLatin1(b->pName);
    lcd_->SetCaptions(b->CommonCaptions(true));
    // The sections get their context before DisplayProg, which refreshes parameters through them.
    cmnCom_->SetContext(channel, 0);
    cmnFX_->SetContext(channel, 0);
    DisplayProg(channel);
}

void PrgCOMMWindow::commonChanged(int domain, int first, int number)
{
    // For domain 701 the first index is the channel; changes on other channels are passed over, as
    // the window shows the current one only.
    if (domain != 701 || first != CUR_CHANNEL)
        return;
    Par_SetValueC(number);
    // Mono and portamento change what the instrument reports of the program: read it back.
    if (number == 102 || number == 104)
        dreq_.start();
}

CommonPageCanvas *PrgCOMMWindow::sectionOf(qint64 parameter) const
{
    // A parameter whose group belongs to neither section gives null, and Par_SetValueC then leaves
    // it alone.
    switch (Rules::SectionOf(New_ProgramModule::CommonGroup(int(parameter)))) {
    case Rules::Section::Common:
        return cmnCom_;
    case Rules::Section::FX:
        return cmnFX_;
    default:
        return nullptr;
    }
}

void PrgCOMMWindow::DisplayProg(qint64 channel)
{
    // The argument selects nothing: Par_SetValueC takes its values from the current channel, and
    // commonShown has already let only that one through.
    Q_UNUSED(channel)
    for (int p : Rules::kDisplayOrder)
        Par_SetValueC(p);
}

void PrgCOMMWindow::Par_SetValueC(qint64 parameter)
{
    CommonPageCanvas *section = sectionOf(parameter);
    if (!section)
        return;
    section->RefreshParameter(701, int(parameter));
    const auto &values = New_ProgramModule::PRG_COM[size_t(qMax(CUR_CHANNEL, 0))];
    // The rule gets both values whichever of the two parameters changed. A parameter for which it
    // returns no entries changes no visibility.
    for (const Rules::Visibility &v : Rules::MonoRule(int(parameter), values[102], values[104]))
        Par_SetVisibleC(v.parameter, v.visible);
}

void PrgCOMMWindow::Par_SetVisibleC(qint64 parameter, bool visible)
{
    // The shared table is updated even for a parameter whose section does not redraw; the page's
    // own control follows below only where it does.
    if (parameter >= 0 && parameter < qint64(New_ProgramModule::QMSCOM.size()))
        if (QmSVirPRGCont *c = New_ProgramModule::QMSCOM[size_t(parameter)].get())
            c->Visible = visible;
    if (!Rules::SectionRedrawsVisibility(New_ProgramModule::CommonGroup(int(parameter))))
        return;
    if (QmSVirPRGCont *c = cmnCom_->Control(int(parameter))) {
        c->Visible = visible;
        // Schedules a repaint of the control's rectangle alone, so the rest of the page is not
        // redrawn for one control.
        cmnCom_->update(QRect(int(c->Left), int(c->Top), int(c->width), int(c->Height)));
    }
}

void PrgCOMMWindow::PopRemLayers(qint64 x, qint64 y)
{
    popLayers(QStringLiteral("Remove "), Layer_Menu_Module::kRemoveLayer, x, y);
}

void PrgCOMMWindow::PopDuplLayers(qint64 x, qint64 y)
{
    popLayers(QStringLiteral("Duplicate "), Layer_Menu_Module::kDuplicateLayer, x, y);
}

void PrgCOMMWindow::popLayers(const QString &word, qint64 command, qint64 x, qint64 y)
{
    QStringList captions;
    // L_Count is used as the last layer's index, not as a number of layers: at 2 the captions of
    // layers 0, 1 and 2 are gathered.
    for (qint64 i = 0; i <= lsum_->L_Count; ++i)
        captions << lsum_->LYR(i)->CapName;
    QMenu menu;
    for (const Rules::LayerEntry &e : Rules::LayerEntries(word, captions))
        menu.addAction(e.text)->setData(e.code);
    QAction *chosen = PopupMenu::exec(menu, QPoint(int(x), int(y)));
    if (!chosen)
        return;
    // The item's code is turned back into a layer by the same rules that numbered the entries. The
    // test asks whether there is a layer at all, not whether it is non-zero, so layer 0 gets
    // through.
    if (const auto layer = Rules::ChosenLayer(chosen->data().toInt()))
        Layer_Menu_Module::HandlerPopUpOne(CUR_CHANNEL, *layer, command);
}

PrgCOMMWindow &PrgCOMM()
{
    return SingleWindow<PrgCOMMWindow>();
}

PrgCOMMWindow *PrgCOMMOpen()
{
    // The window deletes itself on closing, so the pointer holds only until then and is better
    // asked for again than stored.
    return ExistingWindow<PrgCOMMWindow>();
}
