/*
 * Frames the program arrangement panel with buttons, a caption and a menu bar, and turns clicks,
 * menu items and the entry points LoadProgram, SaveProgram and ShowMeX into calls on container_.
 * The arrangement lives in the container; this window decides when to show itself, what to run and
 * when to close. Install has to run before a program read can be delivered, since it registers the
 * LoaderView that passes the channel's edit buffer on to an open window. The menu bar outlives the
 * windows and moves from one to the next.
 */
#include "ProgramLoader.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>

#include "MenuBarPrgLoad.h"
#include "ObjSelectWindow.h"
#include "ProgCont.h"
#include "SelectLoad.h"
#include "app/Declaration_Module.h"
#include "app/UserInterface.h"
#include "app/ViewRegistry.h"
#include "controls/Button_Class.h"
#include "controls/MenuBars.h"
#include "controls/ResizeEndLayout.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "controls/WindowMenuBar.h"
#include "files/Orf_FileM_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/Vyx_File_Records.h"
#include "params/Win_Key_Down.h"
#include "protocol/M_REC_SM_Module.h"

namespace {

// Width and height of the content alone; the constructor adds the menu bar's height to the second.
constexpr int kWidth = 903;
constexpr int kHeight = 379;

// clang-format off
// Where the window puts its widgets: the panel, the dependency caption and the Options button.
struct ProgramLoaderPlaces
{
    WidgetPlace container, caption, options;
};
constexpr ProgramLoaderPlaces kPlaces{
    .container = {.left = 7, .top = 28, .width = 890, .height = 351},
    .caption =   {.left = 373, .top = 6, .width = 245, .height = 18},
    .options =   {.left = 831, .top = 4, .width = 65, .height = 18},
};
// The buttons, in the form's order (Load before Import), with their index.
struct ButtonDesign
{
    // Serves both as the function number given to ButtFunctions and as the slot in buttons_, so it
    // must be unique and lie within 0 to 4. SaveProgram's menu counterpart passes 2 and
    // LoadProgram passes 3 directly, so renumbering affects them too.
    int index;
    const char *caption;
    WidgetPlace place;
};
constexpr ButtonDesign kButtons[] = {
    {1, "Load", {.left = 74, .top = 4, .width = 65, .height = 18}},
    {0, "Import", {.left = 9, .top = 4, .width = 65, .height = 18}},
    {2, "Save", {.left = 139, .top = 4, .width = 65, .height = 18}},
    {3, "Send", {.left = 215, .top = 4, .width = 65, .height = 18}},
    {4, "Audition", {.left = 280, .top = 4, .width = 65, .height = 18}},
};
// clang-format on

}  // namespace

ProgramLoaderWindow::ProgramLoaderWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Program Loader"));
    auto *content = new QWidget(this);
    content->setAutoFillBackground(true);
    QPalette pal = content->palette();
    pal.setColor(QPalette::Window, QColor(0x14, 0x16, 0x18));
    content->setPalette(pal);
    setCentralWidget(content);
    // The container follows when a resize has ended, not while the user drags the edge; the
    // opening leaves it at its design height.
    new ResizeEndLayout(*this, content, false, [this] { contentResized(); });

    container_ = new ProgCont(content);
    Place(*container_, kPlaces.container);
    for (const ButtonDesign &d : kButtons) {
        Button_Class *b = Button_Class::Make(content, QString::fromLatin1(d.caption), RectOf(d.place), 0, 10);
        connect(b, &Button_Class::Click, this, [this, index = d.index] { container_->ButtFunctions(index); });
        buttons_[size_t(d.index)] = b;
    }
    label_ = new QLabel(QStringLiteral("Program object dependencies:"), content);
    Place(*label_, kPlaces.caption);
    QFont f = label_->font();
    f.setPixelSize(12);
    label_->setFont(f);
    label_->setStyleSheet(QStringLiteral("color: #E6E6E6;"));
    label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label_->setTextInteractionFlags(Qt::NoTextInteraction);
    options_ = Button_Class::Make(content, QStringLiteral("Options"), RectOf(kPlaces.options), 0, 10);
    // Hidden from the start and not shown again by this class; ButtonO gives others access to it.
    options_->hide();
    connect(options_, &Button_Class::Click, this, [this] {
        // The menu is placed at the button's lower left corner, converted to screen coordinates.
        const QPoint corner = options_->mapToGlobal(QPoint(0, options_->height()));
        container_->OptionMenu(corner.x(), corner.y());
    });

    QMenuBar *bar = MenuBarPrgLoad();
    // This makes the window the parent of the shared bar, which is why the destructor has to let
    // go of it again.
    setMenuBar(bar);
    // The sizes are those of the content under the menu bar.
    const int barHeight = WindowMenuBar::BarHeight(bar);
    setMinimumSize(64, 64 + barHeight);
    setMaximumSize(32000, 32000 + barHeight);
    resize(kWidth, kHeight + barHeight);
}

// The bar must be detached here, because the base destructors delete remaining children and would
// take the shared bar with them. The comparison makes sure that only the shared bar is released.
ProgramLoaderWindow::~ProgramLoaderWindow()
{
    // The menu bar is shared by every window of this kind for the whole run.
    if (QWidget *bar = menuWidget(); bar && bar == ExistingWindow<QMenuBar, &MenuBarPrgLoad>())
        bar->setParent(nullptr);
}

QMenuBar *MenuBarPrgLoad()
{
    // The function itself is the second template argument and sets this bar apart from other
    // QMenuBar instances; the destructor looks it up with the same pair.
    return &SingleWindow<QMenuBar, &MenuBarPrgLoad>([] {
        auto *bar = new QMenuBar;
        MenuBars::Build(bar, MenuTables::kPrgLoadBar);
        return bar;
    });
}

ProgramLoaderWindow *ProgramLoaderWindow::Open()
{
    return ExistingWindow<ProgramLoaderWindow>();
}

ProgramLoaderWindow &ProgramLoader()
{
    return SingleWindow<ProgramLoaderWindow>([] {
        auto *w = new ProgramLoaderWindow;
        // Set here and not in the constructor, so a window built directly is not deleted on
        // closing.
        w->setAttribute(Qt::WA_DeleteOnClose);
        return w;
    });
}

ProgCont &ProgramLoader_ArrPrgC()
{
    return *ProgramLoader().ArrPrgC();
}

namespace {

// The deferred action of a program read for the arrangement window: the window, if still open,
// takes the channel's program.
class LoaderView : public M_REC_SM_Module::ProgramLoaderView
{
public:
    void LoadToPrgLoader(const M_REC_SM_Module::Request &request) override
    {
        if (ProgramLoaderWindow *w = ProgramLoaderWindow::Open())
            w->ArrPrgC()->ReceivePrgEdit(Program_Banks_Module::EditBuffer(int(request.ChanX)));
    }
};

// One instance for the whole run, so a delivery can arrive even when no window is open; it then
// does nothing.
LoaderView loaderView;

}  // namespace

void ProgramLoaderWindow::Install()
{
    ObjSelectDialog::Install();
    ViewRegistry::Register<M_REC_SM_Module::ProgramLoaderView>(loaderView);
}

void ProgramLoaderWindow::front()
{
    show();
    raise();
    activateWindow();
}

// An ID above 0 is marked as the original one: ID 37 with the name Pad gives "Pad     ( Org ID 37
// )". Otherwise the bare number follows, as in "Pad     (0)".
QString ProgramLoaderWindow::LoadCaption(const QByteArray &fileText, const QByteArray &programName)
{
    const int id = Vyx_File_Module::Get_ID_Nu_File(fileText, "Prog*Dat*>");
    const QString name = QString::fromLatin1(programName);
    if (id > 0)
        return name + QStringLiteral("     ( Org ID %1 )").arg(id);
    return name + QStringLiteral("     (%1)").arg(id);
}

// Loads first and asks afterwards, without bringing the window to the front until Custom is
// chosen. A load that returns false closes the window at once.
void ProgramLoaderWindow::LoadProgram(qint64 prgID, qint64 channel)
{
    container_->mCHAN = channel;
    container_->mPrgID = prgID;
    if (!container_->Load_Program_Arrangement(true, QString())) {
        close();
        return;
    }
    // This refers to a shared buffer, so the ID and caption are taken from it before the dialog
    // starts its own event loop.
    const QByteArray &text = Orf_FileM_Module::FILEMANData;
    const int fileId = Vyx_File_Module::Get_ID_Nu_File(text, "Prog*Dat*>");
    const ObjProgramClass *program = container_->Program();
    // The arrangement may hold no program; the caption then has an empty name before the ID.
    const QString caption = LoadCaption(text, program ? program->Name() : QByteArray());
    // The result is the index of the button pressed: 1 is Custom, 3 sends to the original
    // locations, and Cancel's 0 falls to the default. Mode 0 leaves the dialog's buttons where
    // they were built.
    switch (SelectLoad().SelectMode(0, caption)) {
    case 1:
        front();
        break;
    case 3:
        // The file's own ID is only proposed: the write dialog lets the user pick another, and the
        // send refuses a destination outside the user bank.
        container_->SA.SetNo = fileId;
        container_->ButtFunctions(3);
        close();
        break;
    default:
        close();
        break;
    }
}

// The arrangement is rebuilt before its program's name is read, so the proposed file name belongs
// to the program just asked for. If the save returns false the window stays open with the
// arrangement.
void ProgramLoaderWindow::SaveProgram(qint64 prgID, qint64 channel)
{
    front();
    container_->mCHAN = channel;
    container_->mPrgID = prgID;
    container_->ReloadAll();
    const ObjProgramClass *program = container_->Program();
    if (container_->Save_Program_Arrangement(
            true, program ? QString::fromLatin1(program->Name()) : QString())) {
        UI().message(QStringLiteral("Program Arrangement saved!"));
        close();
    }
}

void ProgramLoaderWindow::ShowMeX(qint64 channel, qint64 prgID)
{
    front();
    container_->mCHAN = channel;
    // Only negative IDs are replaced: -1 becomes 1, while 0 is passed on unchanged.
    container_->mPrgID = prgID < 0 ? 1 : prgID;
    container_->ReloadAll();
}

// The import item switches to the current channel with program ID 0, while reload keeps the
// channel and ID set earlier. True means the name was recognised, not that the command succeeded:
// a load that returns false still gives true.
bool ProgramLoaderWindow::MenuHandler(const QString &itemName)
{
    if (itemName == QLatin1String("EditImportCurrentSetup")) {
        container_->mCHAN = Declaration_Module::CUR_CHANNEL;
        container_->mPrgID = 0;
        container_->Internal_Load_Prg_Arr(true);
    } else if (itemName == QLatin1String("FileLoadSetup")) {
        container_->Load_Program_Arrangement(true, QString());
    } else if (itemName == QLatin1String("FileSaveSetup")) {
        container_->ButtFunctions(2);
    } else if (itemName == QLatin1String("FileQuit")) {
        close();
    } else if (itemName == QLatin1String("MIDIReloadAllSetupObjects")) {
        container_->ReloadAll();
    } else {
        return false;
    }
    return true;
}

// Keeps 20 pixels free below the container, whose top is at 28: content 500 high gives 452. The
// minimum content height of 64 still leaves 16, so the result stays positive.
void ProgramLoaderWindow::contentResized()
{
    // Only the container's height follows the window; nothing else moves.
    container_->resize(container_->width(), centralWidget()->height() - container_->y() - 20);
}

// The result is not used and the base class is not called, so keys the handler does not use are
// not passed on to QMainWindow.
void ProgramLoaderWindow::keyPressEvent(QKeyEvent *event)
{
    Win_Manage_Module::Win_Key_Down(
        this, Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER, event);
}

// On coming to the front the window takes the focus from its buttons, so that key presses reach
// keyPressEvent above.
void ProgramLoaderWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        setFocus();
    QMainWindow::changeEvent(event);
}

void ProgramLoaderWindow::closeEvent(QCloseEvent *event)
{
    // Visibility could not tell this state apart, since a new window is also hidden until it is
    // first shown.
    closed_ = true;
    QMainWindow::closeEvent(event);
}
