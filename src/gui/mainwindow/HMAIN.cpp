#include "HMAIN.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>

#include "ChannelCon.h"
#include "MainBarCon.h"
#include "ProgBankCon.h"
#include "SetupBankCon.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "app/UserInterface.h"
#include "controls/AppView.h"
#include "controls/Global_Module_Theme.h"
#include "controls/LabelClass.h"
#include "controls/LiveResize.h"
#include "controls/MenuBars.h"
#include "controls/QmsGridControl.h"
#include "controls/SingleWindows.h"
#include "controls/SkinPictures.h"
#include "controls/WidgetPlacement.h"
#include "files/Preset_Module.h"
#include "mainwindow/BrowserLists.h"
#include "mainwindow/VIMSearchCombo.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_Timers.h"
#include "midi/MidiTimer.h"
#include "performance/Key_Piano_Module.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/Master_Module.h"
#include "protocol/NRPN_Module.h"
#include "shell/Win_Manage_Module.h"

namespace {

constexpr int kBarHeight = 20;

// The window's face: the editor background under every container.
class MainFace : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter g(this);
        Global_Module::PaintBackground_MAIN(g, width(), height());
    }
};

// The bottom bar: its picture tiled every 40 pixels.
class BottomBarCanvas : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter g(this);
        const QImage &tile = SkinPictures::Get(QStringLiteral("BankBarPicHB"));
        for (int x = 0; x <= width(); x += 40)
            g.drawImage(x, 0, tile);
    }
};

// clang-format off
// Where the main window puts its panels on its face.
struct MainPlaces
{
    WidgetPlace programBanks, mainBar, setupBanks, bottomBar, channels;
    WidgetPlace statuses[4];  // on the bottom bar: status, channel, program, object
};
constexpr MainPlaces kPlaces{
    .programBanks = {.left = 0, .top = 20, .width = 1009, .height = 600},
    .mainBar =      {.left = 0, .top = 0, .width = 999, .height = 22},
    // Out of sight until setup mode slides it in.
    .setupBanks =   {.left = -400, .top = 20, .width = 400, .height = 600},
    .bottomBar =    {.left = 0, .top = 625, .width = 1015, .height = kBarHeight},
    .channels =     {.left = 118, .top = -102, .width = 140, .height = 67},
    .statuses = {
        {.left = 12, .top = 3, .width = 136, .height = 15},
        {.left = 160, .top = 3, .width = 56, .height = 15},
        {.left = 222, .top = 3, .width = 55, .height = 15},
        {.left = 289, .top = 3, .width = 293, .height = 15},
    },
};
// clang-format on

// A status text of the bottom bar.
StatClass *status(QWidget *parent, const WidgetPlace &at)
{
    auto *s = new StatClass(parent);
    s->FontSize = 12;
    s->TextColor = QColor(0xDA, 0xDA, 0xDA);
    Place(*s, at);
    return s;
}

}  // namespace

HMAINWindow &HMAIN()
{
    return SingleWindow<HMAINWindow>();
}

HMAINWindow::HMAINWindow()
{
    Layout();
    connect(&NOTIFY(), &Notify::userBankListRequested, this, [this](int mode) {
        if (mode == 0)
            Org_User_Prg();
        else
            Org_User_Mlt();
    });
}

HMAINWindow::~HMAINWindow()
{
    // The editor menu bar outlives the window: it is the application's for the whole run.
    // menuWidget(), unlike menuBar(), makes no empty bar when the window has none.
    if (QWidget *bar = menuWidget(); bar && bar == MenuBarAppVyx())
        bar->setParent(nullptr);
}

void HMAINWindow::Layout()
{
    setMenuBar(MenuBarAppVyx());
    auto *face = new MainFace(this);
    face->setMinimumSize(kMinWidth, kMinHeight);
    setCentralWidget(face);
    setMaximumSize(32000, 32000);
    resize(kDesignWidth, kDesignHeight + (menuWidget() ? menuWidget()->sizeHint().height() : 0));

    BANKSPRG = new ProgBankCon(face);
    Place(*BANKSPRG, kPlaces.programBanks);
    MainBar = new MainBarCon(face);
    Place(*MainBar, kPlaces.mainBar);
    SetupBank = new SetupBankCon(face);
    Place(*SetupBank, kPlaces.setupBanks);
    BottomBar = new BottomBarCanvas(face);
    BottomBar->setObjectName(QStringLiteral("BottomBar"));
    Place(*BottomBar, kPlaces.bottomBar);
    Stat = status(BottomBar, kPlaces.statuses[0]);
    StatC = status(BottomBar, kPlaces.statuses[1]);
    StatP = status(BottomBar, kPlaces.statuses[2]);
    StatO = status(BottomBar, kPlaces.statuses[3]);
    SETCH = new ChannelCon(face);
    Place(*SETCH, kPlaces.channels);
    SETCH->hide();
    auto *live = new LiveResize(*this, face);
    connect(live, &LiveResize::Resizing, this, [this] {
        resized_ = true;
        Event_Resizing();
    });
    connect(live, &LiveResize::Resized, this, [this] {
        // The face is given its size as the window is first shown. That is no resize: at the
        // design size the panels keep the places of the table above until a resize or a mode
        // switch moves them.
        if (!resized_ && centralWidget()->size() == QSize(kDesignWidth, kDesignHeight))
            return;
        resized_ = true;
        ResizeMe();
    });
}

QSize HMAINWindow::FaceSize() const
{
    // Before the first showing the face has no size of its own yet: the window's is the design's.
    return opened_ ? centralWidget()->size() : QSize(kDesignWidth, kDesignHeight);
}

void HMAINWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (opened_)
        return;
    opened_ = true;
    Event_Open();
}

void HMAINWindow::Event_Open()
{
    setStyleSheet(QStringLiteral("QMainWindow { background-color: #131316; }"));
    setWindowTitle(QStringLiteral(" VyxK Editor"));
    setMenuBar(MenuBarAppVyx());
    Preset_Module::Load_Extras();
    MIDI_Module::POLL();
    MIDI_Timers::SearchForIF().setMode(MidiTimer::Single);
    DumpReq_Module::ASK_MASTER_MIDI();
}

void HMAINWindow::showMe()
{
    setStyleSheet(QStringLiteral("QMainWindow { background-color: #131316; }"));
    setWindowTitle(QStringLiteral(" VyxK Editor"));
    setMenuBar(MenuBarAppVyx());
    show();
    raise();
}

void HMAINWindow::LayoutForMode(qint64 mode)
{
    const int w = FaceSize().width(), h = FaceSize().height();
    if (mode == 1) {
        SETCH->hide();
        BANKSPRG->hide();
        SetupBank->move(0, SetupBank->y());
        BANKSPRG->move(w, BANKSPRG->y());
        SetupBank->resize(w, h - SetupBank->y());
    } else if (mode == 0) {
        SetupBank->move(-SetupBank->width(), SetupBank->y());
        SETCH->move(SetupBank->x() + SetupBank->width(), SETCH->y());
        BANKSPRG->move(0, BANKSPRG->y());
        BANKSPRG->resize(w, BANKSPRG->height());
        BANKSPRG->show();
    }
}

void HMAINWindow::Event_Resizing()
{
    const QWidget *face = centralWidget();
    BottomBar->setGeometry(0, face->height() - kBarHeight, face->width(), kBarHeight);
}

void HMAINWindow::ResizeMe()
{
    QWidget *face = centralWidget();
    const int w = face->width(), h = face->height();
    Event_Resizing();
    BANKSPRG->hide();
    const int a = BottomBar->y() - BANKSPRG->y();
    MainBar->resize(w, MainBar->height());
    const qint64 mode = Declaration_Module::Vyx_Mode;
    if (mode == 1) {
        SetupBank->resize(w, a);
    } else if (mode == 0) {
        const int n = w - BANKSPRG->x();
        if (n > 0)
            BANKSPRG->resize(n, BANKSPRG->height());
        if (a > 0) {
            BANKSPRG->resize(BANKSPRG->width(), a);
            SETCH->resize(SETCH->width(), a);
        }
        BANKSPRG->show();
        if (SETCH->isVisible())
            SETCH->resize(w, h);
    }
}

void HMAINWindow::PaintLogo(QPainter &g)
{
    const QWidget *face = centralWidget();
    const int w = face->width(), h = face->height();
    g.drawImage(w - 300, h - 100, SkinPictures::Get(QStringLiteral("vyxlogokeyBlue")));
    g.drawImage(w - 160, h - 116, SkinPictures::Get(QStringLiteral("Logo_VyxK")));
}

void HMAINWindow::Org_User_Prg()
{
    BANKSPRG->SearchBox->hide();
    BrowserLists::UserPrograms(*BANKSPRG->PRGGrid, BANKSPRG->SortList);
}

void HMAINWindow::Org_User_Mlt()
{
    BrowserLists::UserSetups(*SetupBank->SpGrid, SetupBank->SortList);
}

bool HMAINWindow::MenuHandler(const QString &itemName)
{
    if (itemName.compare(QLatin1String("ViewFullScreen"), Qt::CaseInsensitive) != 0)
        return false;
    setWindowState(windowState() ^ Qt::WindowFullScreen);
    return true;
}

void HMAINWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && isFullScreen())
        setWindowState(windowState() & ~Qt::WindowFullScreen);
    Key_Piano_Module::PlayNoteON(
        event->key() == Qt::Key_Escape ? QByteArray(1, char(27)) : event->text().toLatin1());
    QMainWindow::keyPressEvent(event);
}

void HMAINWindow::closeEvent(QCloseEvent *event)
{
    // A restart closes the window, with no question, and the editor goes on. The next use of the
    // accessor makes a new one, which opens as at start-up: the design size, the window system's
    // place, the panels where the design puts them, and the instrument asked afresh.
    if (AppView::current().Restarting()) {
        closed_ = true;
        event->accept();
        deleteLater();
        return;
    }
    if (JustQuit) {
        event->accept();
        AppView::current().QuitLater();
        return;
    }
    // The question is asked once this close has returned, not inside it. Its dialog runs an event
    // loop of its own, and a close the window manager sends meanwhile would find the window in
    // the middle of closing: the platform takes such a window off the screen without asking it,
    // and a No would then leave the editor running with nothing shown. Outside the close, a second
    // close only lands here again and waits for the answer already asked.
    event->ignore();
    if (askingToExit_)
        return;
    askingToExit_ = true;
    QMetaObject::invokeMethod(this, &HMAINWindow::askToExit, Qt::QueuedConnection);
}

void HMAINWindow::askToExit()
{
    const bool yes = UI().question(QStringLiteral("Are you sure you want to exit?"));
    askingToExit_ = false;
    JustQuit = yes;
    if (yes)
        close();
}

void HMAINWindow::Event_Activate()
{
    setFocus();
    NRPN_Module::NRPN_1 = 0;
    if (NoDump) {
        NoDump = false;
        return;
    }
    Master_Module::COM_Mode(Declaration_Module::Vyx_Mode);
    AppView::current().FRM_FunctionSet(1);
    DumpReq_Module::ASK_MASTER_VOLP();
}

void HMAINWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
    QMainWindow::changeEvent(event);
}
