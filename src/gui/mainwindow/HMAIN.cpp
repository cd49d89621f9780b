#include "HMAIN.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>

#include "app/MenuBars.h"
#include "app/SingleWindows.h"
#include "app/UserInterface.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_Timers.h"
#include "midi/MidiTimer.h"
#include "protocol/DumpReq_Module.h"

namespace {

QWidget *panel(QWidget *parent, const QString &text, const QRect &bounds)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: #c8c8c8; border: 1px solid #3a3a40;"));
    label->setGeometry(bounds);
    return label;
}

}  // namespace

HMAINWindow &HMAIN()
{
    static QPointer<HMAINWindow> window;
    if (!window) {
        window = new HMAINWindow;
        SingleWindows::Add(window);
    }
    return *window;
}

HMAINWindow::HMAINWindow()
{
    Layout();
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
    auto *face = new QWidget(this);
    setCentralWidget(face);
    resize(1024, 640);
    SETCH = panel(face, tr("Channels"), QRect(0, 40, 1024, 40));
    BANKSPRG = panel(face, tr("Program banks"), QRect(0, 90, 1024, 500));
    SetupBank = panel(face, tr("Setup banks"), QRect(-1024, 90, 1024, 500));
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
    if (mode == 1) {
        SETCH->hide();
        BANKSPRG->hide();
        SetupBank->move(0, SetupBank->y());
        BANKSPRG->move(width(), BANKSPRG->y());
        SetupBank->resize(width(), height() - SetupBank->y());
    } else if (mode == 0) {
        SetupBank->move(-SetupBank->width(), SetupBank->y());
        SETCH->move(SetupBank->x() + SetupBank->width(), SETCH->y());
        BANKSPRG->move(0, BANKSPRG->y());
        BANKSPRG->resize(width(), BANKSPRG->height());
        BANKSPRG->show();
    }
}

bool HMAINWindow::MenuHandler(const QString &itemName)
{
    if (itemName.compare(QLatin1String("ViewFullScreen"), Qt::CaseInsensitive) != 0)
        return false;
    setWindowState(windowState() ^ Qt::WindowFullScreen);
    return true;
}

void HMAINWindow::closeEvent(QCloseEvent *event)
{
    // A restart closes the window to open it again: no question, and the editor goes on.
    if (App::instance() && App::instance()->cancelquit) {
        event->accept();
        return;
    }
    if (!UI().question(QStringLiteral("Are you sure you want to exit?"))) {
        event->ignore();
        return;
    }
    event->accept();
    if (App::instance())
        QMetaObject::invokeMethod(App::instance(), [] { QApplication::exit(0); }, Qt::QueuedConnection);
}

void HMAINWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && App::instance())
        App::instance()->FRM_FunctionSet(1);
    QMainWindow::changeEvent(event);
}
