/*
 * Copies a layer of a stored program, or a zone of a stored setup, into the one being edited,
 * through a small dialog that speaks its controls. ShowMeP or ShowMeS sets the target and fills
 * the first list; Tab there takes the source and fills the second list, where Tab pastes the
 * chosen part at once. OK, Escape and Cancel end through one short timer and finish, which fetches
 * the edited object again and closes; Cancel first sends back what was kept. ModeTyp, "L" for
 * layers or "Z" for zones, picks the path and must be set before list runs.
 */
#include "WinCopyVIM.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "app/UserInterface.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "listmode/Speech_Module.h"
#include "listmode/WinCopyVIMRows.h"
#include "mainwindow/BrowserLists.h"
#include "model/ObjProgramClass.h"
#include "model/ObjSetupClass.h"
#include "model/Program_Banks_Module.h"
#include "model/StoredObjects.h"
#include "model/VyxClass.h"
#include "model/VyxProgClass.h"
#include "model/VyxSetupClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/EditorCommands.h"
#include "objects/Paste_Module_Layer.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/Sent_Module.h"
#include "setup/FlaggedWindow.h"
#include "setup/SetupPageRules.h"
#include "setup/ZonePaste.h"

namespace {

QComboBox *combo(QWidget *parent, QRect at)
{
    auto *box = new QComboBox(parent);
    box->setEditable(true);  // typing completes from the rows
    // Typed text must not become a row: the row index is also the index into SC, which would have
    // no entry for it.
    box->setInsertPolicy(QComboBox::NoInsert);
    QFont font = box->font();
    font.setPixelSize(12);
    box->setFont(font);
    box->setGeometry(at);
    return box;
}

void talk(const QString &text)
{
    Speech_Module::Talk(text.toUtf8());
}

// clang-format off
// Where the window puts its two lists (programs or setups, then their layers or zones) and
// its buttons.
struct SpokenCopyPlaces
{
    WidgetPlace objects, parts, ok, cancel;
};
// Both rows end 20 pixels inside the 515 pixel window: 342 + 153 and 435 + 60 both give 495.
constexpr SpokenCopyPlaces kPlaces{
    .objects = {.left = 20, .top = 21, .width = 317, .height = 20},
    .parts =   {.left = 342, .top = 21, .width = 153, .height = 20},
    .ok =      {.left = 435, .top = 85, .width = 60, .height = 22},
    .cancel =  {.left = 363, .top = 85, .width = 60, .height = 22},
};
// clang-format on

}  // namespace

WinCopyVIMWindow::WinCopyVIMWindow()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("WinCopyVIM"));
    setWindowTitle(QStringLiteral("-"));
    setFixedSize(515, 133);
    // Closing deletes the window, so a reference from WinCopyVIM() must not be kept beyond that.
    setAttribute(Qt::WA_DeleteOnClose);

    searC_ = combo(this, RectOf(kPlaces.objects));
    searL_ = combo(this, RectOf(kPlaces.parts));
    searL_->hide();
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    Place(*ok_, kPlaces.ok);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    Place(*cancel_, kPlaces.cancel);
    setTabOrder(searC_, searL_);
    setTabOrder(searL_, ok_);
    setTabOrder(ok_, cancel_);
    for (QWidget *w : { static_cast<QWidget *>(searC_), static_cast<QWidget *>(searL_),
             static_cast<QWidget *>(ok_), static_cast<QWidget *>(cancel_) })
        w->installEventFilter(this);
    // The boxes are editable, so this speaks after typing as well as after a change of row. Code
    // that refills a box blocks its signals to keep it quiet.
    for (QComboBox *box : { searC_, searL_ })
        connect(box, &QComboBox::currentTextChanged, this, [](const QString &text) { talk(text); });
    // Another source: its layers or zones are listed again when it is taken.
    connect(searC_, &QComboBox::currentIndexChanged, searL_, &QWidget::hide);
    // OK pastes nothing itself; that happened when Tab left the second list. The timer is created
    // further down, which is early enough because a click can only come after the constructor.
    connect(ok_, &QPushButton::clicked, this, [this] { timer_->start(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { cancel(); });

    timer_ = new QTimer(this);
    // Starting a running timer only restarts its 100 ms, so two quick presses still lead to one
    // finish.
    timer_->setSingleShot(true);
    timer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, [this] { finish(); });

    // The instrument's answer to a zone paste's request: the target zone before any paste.
    connect(&NOTIFY(), &Notify::setupZoneChanged, this, [this](int zone) {
        if (ModeTyp == QLatin1String("Z"))
            ZoneArrived(zone);
    });

    SingleWindows::MarkOpen(this);
}

// Repeats what closeEvent does, for a window that is destroyed without being closed.
WinCopyVIMWindow::~WinCopyVIMWindow()
{
    SingleWindows::MarkClosed(this);
    Declaration_Module::WinCopyZone_Awaited = -1;
}

// With the signals blocked, clearing and filling are not spoken. The connection that hides the
// second list is silenced too, so the list is hidden by hand.
void WinCopyVIMWindow::list(const QString &mode)
{
    mode_ = mode;
    // A second opening starts the lists afresh rather than listing everything twice.
    const QSignalBlocker quietC(searC_), quietL(searL_);
    searC_->clear();
    searL_->clear();
    searL_->hide();
    SC.clear();
    FromPN = 0;
    Cur_But = -1;
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    if (!store)
        return;
    const QList<WinCopyVIMRows::Row> rows
        = ModeTyp == QLatin1String("L") ? WinCopyVIMRows::Programs(*store) : WinCopyVIMRows::Setups(*store);
    // SC runs parallel to the rows: the ID of the row at index 2 is SC.at(2). Both have to grow
    // together and in the same order.
    for (const WinCopyVIMRows::Row &row : rows) {
        searC_->addItem(row.text);
        SC.append(row.id);
    }
    // The first row added to an empty box becomes the current one. Going back to -1 means that a
    // Tab without a choice takes nothing.
    searC_->setCurrentIndex(-1);
}

void WinCopyVIMWindow::ShowMeP(const QString &mode, qint64 channel, qint64 layer)
{
    ToC = channel;
    ToL = layer;
    ModeTyp = QStringLiteral("L");
    // Forgets a layer kept during an earlier opening, which Cancel would otherwise send to the new
    // target.
    kept_ = false;
    LyrD.clear();
    list(mode);
    if (mode == QLatin1String("P")) {
        setWindowTitle(QStringLiteral("Paste Layer From..."));
        getback = true;
        DumpReq_Module::ASK_PROGRAM_LAYER(0, channel, layer);
    } else if (mode == QLatin1String("A")) {
        setWindowTitle(QStringLiteral("Import Layer From..."));
        // ButtonApply keeps the target's old layer only in mode "P", so an import has nothing for
        // Cancel to put back.
        cancel_->hide();
        getback = false;
    }
    show();
    raise();
    activateWindow();
    searC_->setFocus();
}

void WinCopyVIMWindow::ShowMeS(const QString &mode, qint64 zone, qint64 channel)
{
    ModeTyp = QStringLiteral("Z");
    list(mode);
    // In zone mode ToC is the MIDI channel handed to ImportedZone; in layer mode it is the index,
    // 0 to 15, of an edited program.
    ToC = channel;
    // Cancel puts back what was there before the dialog changed it.
    OpenZonePaste(*this, *cancel_, *searC_, mode, zone);
}

void WinCopyVIMWindow::ButtonGet()
{
    const int r = searC_->currentIndex();
    if (r < 0 || r >= SC.size())
        return;
    if (ModeTyp == QLatin1String("L"))
        GridActionP(SC.at(r));
    else
        GridActionS(SC.at(r));
}

void WinCopyVIMWindow::GridActionP(qint64 id)
{
    if (id < 1)
        return;
    FromPN = id;
    Cur_But = -1;
    // The code does not wait for the answer: the rows below show what the store holds at this
    // moment.
    DumpReq_Module::ASK_SUMMARY_PROGRAM(id, 0);
    // The layers come from the store's image of the program, as the graphical dialog lists them.
    const QSignalBlocker quiet(searL_);
    searL_->clear();
    const ObjProgramClass *p = StoredObjects::Program(id);
    const QStringList rows = p ? WinCopyVIMRows::Layers(*p) : QStringList();
    searL_->addItems(rows);
    // Filled with no row chosen: a Tab on it takes nothing until the user picks one.
    searL_->setCurrentIndex(-1);
    // Runs inside the event filter, before the Tab reaches the first list, so the second list is
    // already visible when the focus moves on. Hidden widgets are skipped in the tab order.
    searL_->setVisible(!rows.isEmpty());
}

void WinCopyVIMWindow::GridActionS(qint64 id)
{
    if (id < 1)
        return;
    FromPN = id;
    Cur_But = -1;
    DumpReq_Module::ASK_SUMMARY_SETUP(id);
    const QSignalBlocker quiet(searL_);
    searL_->clear();
    const ObjSetupClass *s = StoredObjects::Setup(id);
    // The count is held within 0 to kMaxZones, which bounds the loop. A setup that is not in the
    // store gives 0, and the second list stays hidden.
    const qint64 zones = s ? std::clamp<qint64>(s->FUN_Zone_Count(), 0, VyxSetupClass::kMaxZones) : 0;
    for (qint64 z = 0; z < zones; ++z) {
        const qint64 program = s->FUN_Zone_Program(z);
        searL_->addItem(SetupPageRules::ZoneButtonCaption(z, program, BrowserLists::ProgramName(program)));
    }
    searL_->setCurrentIndex(-1);
    searL_->setVisible(zones > 0);
}

void WinCopyVIMWindow::ButtonApply()
{
    const int r = searL_->currentIndex();
    if (r < 0)
        return;
    const bool layers = ModeTyp == QLatin1String("L");
    if (FromPN == 0) {
        UI().message(layers ? QStringLiteral("Select Program!") : QStringLiteral("Select Setup!"));
        return;
    }
    Cur_But = r;
    if (layers) {
        DumpReq_Module::ASK_PROGRAM_LAYER(FromPN, 0, r);
        const ObjProgramClass *p = StoredObjects::Program(FromPN);
        // The rows were listed earlier, so the chosen one is checked against the layer count the
        // store has now.
        if (!p || r >= p->WholeLayers())
            return;
        const QByteArray image = p->GET_Layer(r);
        // Only a layer of the full length is sent; anything else leaves the target as it is.
        if (image.size() != ObjProgramClass::kLayerLength)
            return;
        // What the target held before the first paste is what Cancel puts back.
        if (!kept_ && mode_ == QLatin1String("P")) {
            // The channel is checked before it serves as an index. Only the first paste keeps the
            // target: after pasting layer 0 and then layer 2, LyrD still holds the original and
            // not the pasted layer 0.
            VyxProgClass *b
                = ToC >= 0 && ToC < 16 ? Program_Banks_Module::VyxEDIT[size_t(ToC)].get() : nullptr;
            if (b && ToL >= 0 && ToL < VyxProgClass::kLayerSlots)
                LyrD = b->LAY_X[size_t(ToL)].Collect_Layer(int(ToL));
            // Set even when there was no edited program to read; LyrD is then empty and cancel
            // sends nothing.
            kept_ = true;
        }
        // An imported layer comes from another program: its layer references are not this program's.
        PasteMeP(mode_ == QLatin1String("A") ? Paste_Module_Layer::ImportedLayer(image, ToL) : image);
        return;
    }
    DumpReq_Module::ASK_SETUP_ZONE(FromPN, r);
    const ObjSetupClass *s = StoredObjects::Setup(FromPN);
    if (!s)
        return;
    // ImportedZone may give no block, and then nothing is pasted.
    if (const std::optional<QByteArray> block = SetupPageRules::ImportedZone(s->GET_ZONE(r), ToC, ZoneM))
        PasteMeS(*block);
}

// Serves both the paste and Cancel, so the old layer goes back to the same channel and layer that
// the new one was sent to.
void WinCopyVIMWindow::PasteMeP(const QByteArray &layer)
{
    Sent_Module::Send_Edit_Layer(ToC, ToL, layer, 1);
}

void WinCopyVIMWindow::PasteMeS(const QByteArray &zone)
{
    PasteZone(zone);
}

// The old content is sent before the timer starts, so finish asks for the edited object only after
// it has been put back.
void WinCopyVIMWindow::cancel()
{
    if (ModeTyp == QLatin1String("L")) {
        if (kept_ && !LyrD.isEmpty())
            PasteMeP(LyrD);
    } else if (ModeTyp == QLatin1String("Z")) {
        PutZoneBack();
    }
    timer_->start();
}

void WinCopyVIMWindow::finish()
{
    // The edited program or setup comes back from the instrument into the editor and the list mode.
    if (ModeTyp == QLatin1String("Z"))
        CommandModule::Edit_Setup(false);
    else if (ModeTyp == QLatin1String("L"))
        CommandModule::Edit_Program(Declaration_Module::CUR_CHANNEL, false);
    // Leads to closeEvent and, through WA_DeleteOnClose, to the end of this object, so it has to
    // stay the last step.
    close();
}

// Sees the events of both lists and both buttons before they do. The event is cast to a key event
// only once its type is known.
bool WinCopyVIMWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (auto *box = qobject_cast<QComboBox *>(watched))
            talk(box->currentText());
        else if (auto *button = qobject_cast<QPushButton *>(watched))
            talk(button->text());
    } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Tab
        && !(QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier)) {
        // Tab takes the choice and still moves the focus on.
        if (watched == searC_)
            ButtonGet();
        else if (watched == searL_)
            ButtonApply();
    }
    // The base class returns false, so the watched widget still gets the event.
    return QWidget::eventFilter(watched, event);
}

void WinCopyVIMWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape ends the dialog as OK does: a part already pasted stays, since only cancel puts the
    // old one back.
    if (event->key() == Qt::Key_Escape) {
        timer_->start();
        return;
    }
    QWidget::keyPressEvent(event);
}

void WinCopyVIMWindow::closeEvent(QCloseEvent *event)
{
    // Done at once, because the deletion that WA_DeleteOnClose brings comes only later, from the
    // event loop.
    SingleWindows::MarkClosed(this);
    Declaration_Module::WinCopyZone_Awaited = -1;
    QWidget::closeEvent(event);
}

WinCopyVIMWindow &WinCopyVIM()
{
    return SingleWindow<WinCopyVIMWindow>();
}

// Gives a pointer rather than a reference because the dialog may not be open; callers have to test
// it for null.
WinCopyVIMWindow *WinCopyVIMIfOpen()
{
    return ExistingWindow<WinCopyVIMWindow>();
}
