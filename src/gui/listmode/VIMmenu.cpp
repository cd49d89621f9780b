#include "VIMmenu.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QTimer>

#include "app/Declaration_Module.h"
#include "controls/GuiState.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "controls/WindowMenuBar.h"
#include "listmode/Speech_Module.h"
#include "mainwindow/HMAIN.h"
#include "mainwindow/Menu_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/Copy_Module.h"
#include "objects/EditorCommands.h"
#include "program/Layer_Menu_Module.h"
#include "protocol/DumpReq_Module.h"
#include "setup/Setup_Menu_Module.h"

using ActionLists::Kind;

namespace {

constexpr int kCloseDelay = 100;  // ms after a row has run

QByteArray firstEntry(const QList<QByteArray> &clipboard)
{
    return clipboard.isEmpty() ? QByteArray() : clipboard.first();
}

// The name of a stored program or setup, empty for an ID outside the store.
QString storedName(Kind kind, qint64 id)
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    if (!store || id < 0 || id >= VyxClass::kStoreEntries)
        return {};
    return QString::fromLatin1(
        kind == Kind::Program ? store->Program(int(id)).Name() : store->Setup(int(id)).Name());
}

// clang-format off
// The menu's list.
constexpr WidgetPlace kList{.left = 0, .top = 0, .width = 300, .height = 300};
// clang-format on

}  // namespace

VIMmenu::VIMmenu(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Menu"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(300, 300);
    list_ = new QListWidget(this);
    Place(*list_, kList);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->installEventFilter(this);
    // Only a selected row is spoken: the row the focus makes current without selecting it is not.
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        if (const int row = selectedRow(); row >= 0)
            Speech_Module::Talk(list_->item(row)->text().toLatin1());
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { runSelected(); });
    timer_ = new QTimer(this);
    timer_->setInterval(kCloseDelay);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this] { timerAction(); });
    // The list has no bar of its own: it carries the editor's, so its keys work while it is in front.
    WindowMenuBar::Give(*this);
}

void VIMmenu::ShowMenu(const QString &kind, qint64 n)
{
    TypeX = kind;
    PNN = n;
    list_->clear();
    const Kind k = ActionLists::KindOf(kind);
    QByteArray clipboard;
    QString name;
    switch (k) {
    case Kind::Program:
        clipboard = firstEntry(Copy_Module::Copy_Program);
        name = storedName(k, n);
        break;
    case Kind::Setup:
        clipboard = firstEntry(Copy_Module::Copy_Setup);
        name = storedName(k, n);
        break;
    case Kind::Layer:
        clipboard = Copy_Module::Copy_Layer;
        break;
    case Kind::Zone:
        // The zone list speaks of the setup as the instrument has it now.
        DumpReq_Module::ASK_SUMMARY_SETUP(0);
        clipboard = Copy_Module::Copy_Zone;
        break;
    case Kind::None:
        break;
    }
    ComRows = ActionLists::Rows(k, n, name, clipboard);
    for (const ActionLists::Row &row : std::as_const(ComRows))
        list_->addItem(row.text);
    // The main window is activated again when the list goes: it is to skip its requests once.
    if (k == Kind::Program || k == Kind::Setup)
        HMAIN().NoDump = true;
    show();
    raise();
    activateWindow();
    list_->setFocus();
}

void VIMmenu::ExecuteList(qint64 code)
{
    MenuIndex = code;
    // A command may wait in a window of its own (the program's properties): the list may be gone
    // when it returns.
    const QPointer<VIMmenu> self(this);
    switch (ActionLists::KindOf(TypeX)) {
    case Kind::Program:
        Menu_Module::HandlerPopUpInBank(code, PNN, storedName(Kind::Program, PNN));
        break;
    case Kind::Setup:
        Menu_Module::HandlerPopUpSetupInBank(code, PNN, storedName(Kind::Setup, PNN));
        break;
    case Kind::Layer:
        Layer_Menu_Module::HandlerPopUpOne(Declaration_Module::CUR_CHANNEL, PNN, code);
        break;
    case Kind::Zone:
        // As after the setup editor's own Edit menu: any zone command marks the setup changed.
        Setup_Menu_Module::HandlerPopUpEdit(PNN, code);
        Declaration_Module::SetupHasChanged = true;
        break;
    case Kind::None:
        break;
    }
    if (self)
        timer_->start();
}

int VIMmenu::selectedRow() const
{
    const QList<QListWidgetItem *> chosen = list_->selectedItems();
    return chosen.isEmpty() ? -1 : list_->row(chosen.first());
}

void VIMmenu::runSelected()
{
    const int row = selectedRow();
    if (row >= 0 && row < ComRows.size())
        ExecuteList(ComRows.at(row).code);
}

void VIMmenu::askAgain()
{
    switch (ActionLists::AfterRow(ActionLists::KindOf(TypeX), MenuIndex)) {
    case ActionLists::Refresh::Program:
        CommandModule::Edit_Program(Declaration_Module::CUR_CHANNEL, false);
        break;
    case ActionLists::Refresh::Setup:
        CommandModule::Edit_Setup(false);
        break;
    case ActionLists::Refresh::None:
        break;
    }
}

void VIMmenu::timerAction()
{
    if (GuiState::V_M)
        askAgain();
    if (GuiState::V_V)
        askAgain();
    close();
}

bool VIMmenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == list_) {
        if (event->type() == QEvent::FocusIn) {
            const int row = selectedRow();
            Speech_Module::Talk(row >= 0 ? list_->item(row)->text().toLatin1() : QByteArray());
        } else if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            // The focus makes the first row current without selecting it; the first arrow key
            // then selects that row rather than stepping past it unheard.
            if ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) && selectedRow() < 0
                && list_->count() > 0) {
                list_->setCurrentRow(0);
                return true;
            }
            QByteArray typed = key->text().toLatin1();
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                typed = "\r";
            else if (key->key() == Qt::Key_Escape)
                typed = "\x1b";
            const int code = Declaration_Module::Select_Key(typed);
            if (code == 100) {
                runSelected();
                return true;
            }
            if (code == 999) {
                close();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void VIMmenu::changeEvent(QEvent *event)
{
    // Another window in front hides the list; a pending close still comes.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
        hide();
    QWidget::changeEvent(event);
}

void VIMmenu::closeEvent(QCloseEvent *event)
{
    closed_ = true;
    timer_->stop();
    QWidget::closeEvent(event);
}

VIMmenu &VIMmenuWindow()
{
    return SingleWindow<VIMmenu>([] {
        auto *window = new VIMmenu;
        window->setAttribute(Qt::WA_DeleteOnClose);
        return window;
    });
}
