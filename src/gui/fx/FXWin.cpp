#include "FXWin.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include "FXALFO.h"
#include "FXBContainer.h"
#include "FXBoxMenu.h"
#include "FXChainMenu.h"
#include "FXChainPanel.h"
#include "FXFUNWin.h"
#include "FXMODWin.h"
#include "FXMore.h"
#include "FXRackCon.h"
#include "FXSelectPstID.h"
#include "FXWindowInput.h"
#include "New_FXModule_Controls.h"
#include "WinCopyFXBox.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "app/OpenViews.h"
#include "app/ViewRegistry.h"
#include "controls/Button_Class.h"
#include "controls/CloseHold.h"
#include "controls/Global_Module_Theme.h"
#include "controls/GuiState.h"
#include "controls/LCDClass.h"
#include "controls/LscrollClass.h"
#include "controls/ResizeEndLayout.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "controls/WindowMenuBar.h"
#include "dialogs/MsgWin.h"
#include "dialogs/WriteFX.h"
#include "fx/FXChainMapLayout.h"
#include "fx/FX_Module.h"
#include "fx/FX_menu_Module.h"
#include "fx/New_FXModuleSlots.h"
#include "fx/RecFX_Module.h"
#include "midi/MIDI_Module.h"
#include "model/FXChainClass.h"
#include "model/New_FXModule.h"
#include "protocol/Master_Module.h"
#include "protocol/ObjectModule.h"
#include "shell/Win_Manage_Module.h"

namespace {

void park(FXRackCon *rack, int box)
{
    rack->hide();
    rack->move(0, 100 * box - 2000);
}

// clang-format off
// Where the window puts its widgets besides its buttons.
struct ChainWindowPlaces
{
    WidgetPlace chainMap, chainCaption, lcd, close, boxes, scroll;
};
constexpr ChainWindowPlaces kPlaces{
    .chainMap = {.left = 469, .top = 4,
        .width = FXChainMapLayout::kPanelWidth, .height = FXChainMapLayout::kPanelHeight},
    .chainCaption = {.left = 13, .top = 29, .width = 52, .height = 20},
    .lcd =          {.left = 77, .top = 29, .width = 166, .height = 32},
    .close =        {.left = 916, .top = 592, .width = 52, .height = 18},
    .boxes =        {.left = 4, .top = 68, .width = 1000, .height = 518},
    .scroll =       {.left = 1010, .top = 68, .width = 16, .height = 518},
};
// clang-format on

}  // namespace

FXWinWindow &FXWin()
{
    return SingleWindow<FXWinWindow>();
}

FXWinWindow *FXWinIfOpen()
{
    return ExistingWindow<FXWinWindow>();
}

void FXWinWindow::ShowImport(qint64 chain, qint64 box)
{
    WinCopyFXBox().ShowMe(35, chain, box, 0);
}

FXWinWindow::FXWinWindow()
    : QDialog(nullptr,
        Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint
            | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("FXWin"));
    setWindowTitle(QStringLiteral("Effect Chain"));
    resize(1026, 620);
    setMinimumSize(600, 200);
    setMaximumSize(1026, 32000);
    setSizeGripEnabled(false);
    // The racks and "Close" follow the window's height when a resize has ended, not while the user
    // drags the edge; the first showing is no resize: they keep the form's places until then.
    new ResizeEndLayout(*this, nullptr, false, [this] { Event_Resized(); });

    chainMap_ = new FXChainPanel(this);
    Place(*chainMap_, kPlaces.chainMap);
    struct Spec
    {
        int index;
        const char *caption;
        WidgetPlace at;
    };
    // clang-format off
    static constexpr Spec kButtons[] = {
        {4, "ASR & LFO", {.left = 7, .top = 4, .width = 70, .height = 18}},
        {3, "Functions", {.left = 77, .top = 4, .width = 70, .height = 18}},
        {6, "Modulation", {.left = 147, .top = 4, .width = 70, .height = 18}},
        {8, "Receive FX", {.left = 217, .top = 4, .width = 70, .height = 18}},
        {7, "Write", {.left = 274, .top = 36, .width = 56, .height = 18}},
    };
    // clang-format on
    for (const Spec &s : kButtons) {
        Button_Class *b = Button_Class::Make(this, QString::fromLatin1(s.caption), RectOf(s.at), 0, 10);
        const int index = s.index;
        connect(b, &Button_Class::Click, this, [this, index] { buttonClicked(index); });
        butC_[size_t(index)] = b;
    }
    butC_[8]->setToolTip(QStringLiteral("Request the current FX Chain"));
    staticText1_ = new QLabel(QStringLiteral("FX Chain:"), this);
    Place(*staticText1_, kPlaces.chainCaption);
    QFont f = staticText1_->font();
    f.setPixelSize(11);
    staticText1_->setFont(f);
    staticText1_->setStyleSheet(QStringLiteral("color: #CECECE;"));
    lcd_ = new LCDClass(this);
    Place(*lcd_, kPlaces.lcd);
    lcd_->Add_Label(0, 0, 280, 20, false, 11, true, QColor(0, 0, 0));
    lcd_->Add_Label(3, 13, 87, 15, false, 11, false, QColor(0x272727));
    exit_ = new Button_Class(this);
    exit_->Style = 5;
    exit_->Caption = QStringLiteral("Close");
    exit_->FontSize = 11;
    exit_->setFocusPolicy(Qt::NoFocus);
    Place(*exit_, kPlaces.close);
    connect(exit_, &Button_Class::Click, this, &QWidget::close);
    fxbc_ = new FXBContainer(this);
    Place(*fxbc_, kPlaces.boxes);
    scroll_ = new LscrollClass(this);
    Place(*scroll_, kPlaces.scroll);
    scroll_->Max = 13;
    scroll_->LargeChange = 10;
    connect(scroll_, &LscrollClass::Changed, this, [this] { ManageBoxes(scroll_->Value); });
    reqTmr_ = new QTimer(this);
    reqTmr_->setSingleShot(true);
    reqTmr_->setInterval(100);
    connect(reqTmr_, &QTimer::timeout, this, [] {
        // Off line nothing answers: the window shows the one empty rack of an unanswered read (an
        // emptied buffer, so no other chain's values are edited or written), and the request
        // says, as every window does, that no instrument is connected.
        if (!MIDI_Module::HasOutput())
            FX_menu_Module::ShowUnreadChain();
        FX_menu_Module::ReceiveFX(0, 0, 0);
    });

    // The open event: the racks stand for box positions 0-15, and rack 0 is the one empty rack
    // shown until the chain arrives.
    SingleWindows::MarkOpen(this);
    FX_menu_Module::ForgetShownChain();
    if (!New_FXModule::QMSFXR[0][0])
        New_FXModule::Initialize_QMSFX();
    for (int i = 0; i < 16; ++i) {
        FXRack[size_t(i)] = fxbc_->FXRack(i);
        FXRack[size_t(i)]->move(0, FXRack[size_t(i)]->y());
        FXRack[size_t(i)]->BoxNumber = i;
    }
    FXRack[0]->exists = true;
    FXRack[0]->InitializeR();

    FXRackCon::ShowMore = [](FXRackCon &rack) { FXMore().ShowBox(rack.BoxNumber); };
    FXRackCon::SelectPreset = [](FXRackCon &rack) {
        FXSelectPstID().ShowMe(ObjectModule::Cur_Chain, rack.BoxNumber);
        // The chosen presets bring new algorithms and parameters: the racks show the instrument's.
        FX_menu_Module::ReceiveFX(0, 0, 0);
    };
    FXRackCon::EditMenu = [](FXRackCon &rack, const QPoint &at) {
        // The box is named in its menu as its rack's LCD shows it: the preset's ID and name.
        FXBoxMenu::PopUpFXChainBev(rack.LCD()->Caption[0], ObjectModule::Cur_Chain, rack.BoxNumber, at);
    };
    ViewRegistry::Register<FX_menu_Module::BoxImportView>(*this);

    const Notify &n = NOTIFY();
    connect(&n, &Notify::fxChainBaseChanged, this, [this](int context, int boxCount) {
        if (!WindowOpen<FXWinWindow>() || context != ObjectModule::Cur_Chain)
            return;
        OrganizeChain(boxCount);
        const FXChainClass *chain = New_FXModule::ChainAt(ObjectModule::Cur_Chain);
        // An emptied buffer: the instrument did not answer. The window shows what it shows on
        // opening, the one empty rack.
        const bool emptied = chain && chain->Chain.isEmpty();
        if (emptied) {
            FXRack[0]->exists = true;
            FXRack[0]->HoldsBox = false;
            ManageBoxes(0);
        }
        if (VIEWS().IsOpen(OpenViews::FXMODWin) || !chain)
            return;
        const QString name = QString::fromLatin1(chain->ChainName());
        lcd_->SetCaption(-1, name);
        lcd_->SetCaption(0, name);
    });
    connect(&n, &Notify::fxChainBoxChanged, this, [this](int context, int box) {
        if (WindowOpen<FXWinWindow>() && context == ObjectModule::Cur_Chain)
            boxArrived(box);
    });
    connect(&n, &Notify::fxRackShown, this, [this](int box, int algorithm, int count, const QString &category) {
        if (WindowOpen<FXWinWindow>() && box >= 0 && box < 16)
            FXRack[size_t(box)]->Select_FX(algorithm, count, category);
    });
    connect(&n, &Notify::parameterChanged, this, [this](int domain, int, int box, int number) {
        if (WindowOpen<FXWinWindow>() && domain == 705 && box >= 0 && box < 16)
            FXRack[size_t(box)]->Par_SetValueF(number);
    });
    WindowMenuBar::Give(*this);
}

FXWinWindow::~FXWinWindow()
{
    ViewRegistry::Withdraw<FX_menu_Module::BoxImportView>(*this);
    if (WindowOpen<FXWinWindow>() && isVisible())
        SingleWindows::MarkClosed(this);
}

Button_Class *FXWinWindow::ButC(int index) const
{
    return index >= 0 && index < int(butC_.size()) ? butC_[size_t(index)] : nullptr;
}

void FXWinWindow::ReceiveFX_TM()
{
    reqTmr_->start();
}

void FXWinWindow::ShowMe(qint64 layer)
{
    // The window outlives an opening: each opening registers it anew.
    ViewRegistry::Register<FX_menu_Module::BoxImportView>(*this);
    C_Layer = layer;
    FX_Module::FXCHANGED = false;
    ReceiveFX_TM();
    exec();
    // Closing discards the window: the next opening starts from the form again.
    closed_ = true;
    deleteLater();
}

void FXWinWindow::ShowAlone()
{
    ViewRegistry::Register<FX_menu_Module::BoxImportView>(*this);
    connect(this, &QDialog::finished, this, [this] {
        closed_ = true;
        deleteLater();
    });
    show();
}

void FXWinWindow::OrganizeChain(int n)
{
    if (!WindowOpen<FXWinWindow>())
        return;
    n = qBound(0, n, 16);
    if (n != chainMap_->NoOfFX)
        chainMap_->setChain(n);
    const FXChainClass *chain = New_FXModule::ChainAt(ObjectModule::Cur_Chain);
    for (int i = 0; i < 16; ++i) {
        FXRackCon *rack = FXRack[size_t(i)];
        if (i < n) {
            rack->exists = true;
            // A box the chain no longer holds (another chain's base, another preset) is not the
            // one the rack's controls show.
            rack->HoldsBox = rack->HoldsBox && chain && !chain->ChainBox[size_t(i)].isEmpty();
            rack->InitializeR();
            rack->Select_FXPR(chain ? chain->FXID[size_t(i)] : 0);
        } else {
            rack->exists = false;
            rack->hide();
        }
    }
    scroll_->setVisible(fxbc_->height() < n * kPitch);
    ManageBoxes(0);
}

void FXWinWindow::ManageBoxes(qint64 first)
{
    first = qBound<qint64>(0, first, qint64(16));
    for (int i = 0; i < first; ++i)
        park(FXRack[size_t(i)], i);
    int y = 0;
    for (int j = int(first); j < 16; ++j) {
        FXRackCon *rack = FXRack[size_t(j)];
        if (rack->exists && j < first + kShown) {
            rack->move(0, y);
            rack->show();
            y += kPitch;
        } else {
            park(rack, j);
        }
    }
    mTopone = first;
}

void FXWinWindow::boxArrived(int box)
{
    if (box < 0 || box >= 16)
        return;
    chainMap_->SetCaption(box);
    const FXChainClass *chain = New_FXModule::ChainAt(ObjectModule::Cur_Chain);
    if (!chain)
        return;
    FXRackCon *rack = FXRack[size_t(box)];
    rack->Select_FX(chain->FXAlg[size_t(box)], chain->NoOfBoxParam[size_t(box)],
        QString::fromLatin1(chain->AlgCat[size_t(box)]));
    // A box that arrives for a rack scrolled out of view stays out of view.
    if (!rack->exists || box < mTopone || box >= mTopone + kShown)
        park(rack, box);
}

void FXWinWindow::buttonClicked(int index)
{
    FXChainClass *chain = New_FXModule::ChainAt(ObjectModule::Cur_Chain);
    const QByteArray base = chain ? chain->DAT_C : QByteArray();
    switch (index) {
    case 3:
        New_FXModule::APL_FXFUN(base);
        FXFUNWin().ShowFun();
        break;
    case 4:
        New_FXModule::APL_FXLFO(base);
        FXALFO().ShowMeF();
        break;
    case 6:
        New_FXModule::APL_FXMOD(base);
        FXMODWin().ShowMe();
        break;
    case 7:
        openWriteDialog();
        Master_Module::COM_FXBOXenter(ObjectModule::Cur_Chain);
        break;
    case 8:
        FX_menu_Module::ReceiveFX(0, 0, 0);
        break;
    default:
        break;
    }
}

bool FXWinWindow::openWriteDialog()
{
    return WriteFX().ShowMe(Declaration_Module::Cur_FXChain, 13, C_Layer, lcd_->Caption[0]);
}

bool FXWinWindow::mayClose()
{
    if (FX_Module::FXCHANGED) {
        // Until the question is answered and the write dialog it may open has closed, the window
        // stays: a close meanwhile is refused.
        CloseHold held(*this);
        MsgWin().Message(QStringLiteral("Save FX Chain? "));
        const qint64 answer = GuiState::OKSelect;
        if (answer == 0)
            return false;
        SingleWindows::MarkClosed(this);
        // The rack edits reached the instrument as they were made: the window closes when the
        // write dialog returns, written or not.
        if (answer == 1)
            openWriteDialog();
    }
    closing_ = true;
    CloseMe();
    return true;
}

void FXWinWindow::CloseMe()
{
    // A request of the chain still waiting for another window's read is this window's no more.
    RecFX_Module::ForgetWaiting();
    if (WindowOpen<FXMoreWindow>())
        if (FXMoreWindow *more = FXMoreIfOpen())
            more->close();
    if (WindowOpen<FXALFOWindow>())
        FXALFO().close();
    // Sent from the close check and again from the close event: the instrument hears it twice.
    Master_Module::COM_FXBOXleave(ObjectModule::Cur_Chain);
}

void FXWinWindow::closeEvent(QCloseEvent *event)
{
    // The window has closed already: its close ran once.
    if (closing_) {
        event->accept();
        return;
    }
    if (!mayClose()) {
        event->ignore();
        return;
    }
    SingleWindows::MarkClosed(this);
    CloseMe();
    event->accept();
    // Ends the modal loop; the dialog's own close handling would ask reject, which asks close.
    QDialog::done(QDialog::Rejected);
}

void FXWinWindow::reject()
{
    // Escape and the window's close take the same path as "Close": the close check first.
    close();
}

void FXWinWindow::Event_Resized()
{
    const int h = WindowMenuBar::ContentsSize(*this).height();
    fxbc_->resize(fxbc_->width(), h - fxbc_->y() - 36);
    scroll_->resize(scroll_->width(), fxbc_->height());
    exit_->move(exit_->x(), h - 30);
}

// Activation makes this the editor window and sets the Edit menu, but leaves the parameter
// address alone: the racks' messages go on from the address the last one sent.
void FXWinWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        New_ProgramModule::SetCur_Form(*this);
        Win_Manage_Module::FRM_FunctionSet(300);
        setFocus();
    }
    QDialog::changeEvent(event);
}

void FXWinWindow::keyPressEvent(QKeyEvent *event)
{
    FXWindowInput::Key(*this, event);
}

void FXWinWindow::mousePressEvent(QMouseEvent *event)
{
    setFocus();
    if (!FXWindowInput::Contextual(event)) {
        event->ignore();
        return;
    }
    event->accept();
    // The chain menu's import replaces the box at the top of the column.
    FXChainMenu::PopUpChain(ObjectModule::Cur_Chain, mTopone, event->globalPosition().toPoint());
}

void FXWinWindow::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    Global_Module::PaintBackground_EDIT(g, 0, 0, width(), height());
}
