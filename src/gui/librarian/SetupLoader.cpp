/*
 * Builds the setup arrangement window around a SetProgCont panel and leads its buttons and menu
 * entries to that panel. The panel holds the arrangement, while the window adds the flows that
 * open, save or load one and then stay or close. It deletes itself on closing, so the panel and
 * its arrangement go with it. The menu bar is shared and has to be detached before the window is
 * destroyed.
 */
#include "SetupLoader.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include "app/UserInterface.h"
#include "controls/Button_Class.h"
#include "controls/MenuBars.h"
#include "controls/ResizeEndLayout.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "files/Orf_FileM_Module.h"
#include "librarian/SelectLoad.h"
#include "librarian/SetProgCont.h"
#include "model/Loader_declar.h"
#include "model/Vyx_File_Records.h"

namespace {

// The window's face: the dark background the controls stand on.
class LoaderFace : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), QColor(0x14, 0x16, 0x18)); }
};

// clang-format off
// Where the window puts its widgets on its face: the panel, the four buttons (Import, Load,
// Save, Send, by their index), the dependency caption and the Options button.
struct SetupLoaderPlaces
{
    WidgetPlace content, caption, options;
    WidgetPlace buttons[4];
};
// Panel and Options button share the right edge 897: 7 + 890 and 832 + 65. Import, Load and Save
// touch each other, and Send stands 13 pixels apart.
constexpr SetupLoaderPlaces kPlaces{
    .content = {.left = SetupLoaderWindow::kContentAt.x(), .top = SetupLoaderWindow::kContentAt.y(),
        .width = 890, .height = 351},
    .caption = {.left = 363, .top = 5, .width = 245, .height = 18},
    .options = {.left = 832, .top = 4, .width = 65, .height = 18},
    .buttons = {
        {.left = 7, .top = 4, .width = 65, .height = 18},
        {.left = 72, .top = 4, .width = 65, .height = 18},
        {.left = 137, .top = 4, .width = 65, .height = 18},
        {.left = 215, .top = 4, .width = 65, .height = 18},
    },
};
// clang-format on

}  // namespace

QMenuBar *MenuBarSetLoad()
{
    return &SingleWindow<QMenuBar, &MenuBarSetLoad>([] {
        // Made without a parent, since it has to outlast the windows that carry it. setMenuBar
        // gives it to a window, and the window's destructor takes it back.
        auto *bar = new QMenuBar;
        MenuBars::Build(bar, MenuTables::kSetLoadBar);
        return bar;
    });
}

SetupLoaderWindow::SetupLoaderWindow()
{
    // Calling close() ends the object as well, so nothing may rely on the window or its panel
    // after it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Multi Loader"));
    setMenuBar(MenuBarSetLoad());
    auto *face = new LoaderFace(this);
    setCentralWidget(face);
    // The container follows, down to 20 above the window's bottom edge, when a resize has ended,
    // not while the user drags the edge; the opening leaves it at its design height.
    new ResizeEndLayout(*this, face, false, [this, face] {
        content_->resize(content_->width(), qMax(0, face->height() - content_->y() - 20));
    });

    content_ = new SetProgCont(face);
    Place(*content_, kPlaces.content);
    const std::array<const char *, 4> captions { "Import", "Load", "Save", "Send" };
    // Built in the form's order, Load before Import, which is also the tab order.
    for (int index : { 1, 0, 2, 3 }) {
        Button_Class *b = Button_Class::Make(
            face, QString::fromLatin1(captions[size_t(index)]), RectOf(kPlaces.buttons[index]), 0, 10);
        // The buttons can be reached with the Tab key, but a mouse click does not move the
        // keyboard focus to them.
        b->setFocusPolicy(Qt::TabFocus);
        connect(b, &Button_Class::Click, this, [this, index] { content_->ButtFunction(index); });
        buttons_[size_t(index)] = b;
    }
    label_ = new QLabel(QStringLiteral("Object dependencies:"), face);
    Place(*label_, kPlaces.caption);
    QFont f = label_->font();
    f.setPixelSize(12);
    label_->setFont(f);
    label_->setStyleSheet(QStringLiteral("color: #E6E6E6; background: transparent;"));
    options_ = Button_Class::Make(face, QStringLiteral("Options"), RectOf(kPlaces.options), 0, 10);
    options_->setFocusPolicy(Qt::TabFocus);
    // Shown only when a fill has ended with a list to work on; the panel reports that through
    // ShowOptions, set below.
    options_->hide();
    connect(options_, &Button_Class::Click, this, [this] {
        const QPoint below = options_->mapToGlobal(QPoint(0, options_->height()));
        content_->OptionsMenu(below.x(), below.y());
    });
    content_->ShowOptions = [this](bool on) { options_->setVisible(on); };
    // The sizes are those of the face under the menu bar.
    const int bar = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    setMinimumSize(64, 64 + bar);
    setMaximumSize(32000, 32000 + bar);
    resize(kDesignSize.width(), kDesignSize.height() + bar);
}

// QMainWindow deletes the menu bar it still holds. Without the detaching, the next window would be
// given a deleted bar.
SetupLoaderWindow::~SetupLoaderWindow()
{
    // The menu bar is shared by every window of this kind for the whole run.
    if (QWidget *bar = menuWidget(); bar && bar == MenuBarSetLoad())
        bar->setParent(nullptr);
}

bool SetupLoaderWindow::event(QEvent *event)
{
    // Whenever the window becomes active it takes the keyboard focus itself, from the control
    // that had it.
    if (event->type() == QEvent::WindowActivate)
        setFocus();
    return QMainWindow::event(event);
}

void SetupLoaderWindow::closeEvent(QCloseEvent *event)
{
    // The object can exist for a while after the close until Qt deletes it; Closed() tells such a
    // window from one still in use.
    closed_ = true;
    QMainWindow::closeEvent(event);
}

void SetupLoaderWindow::showFront()
{
    show();
    raise();
    activateWindow();
}

// Returns true for each name it knows, even if the command had nothing to do, such as a save
// without a setup. False means only that the name is not one of this window's.
bool SetupLoaderWindow::MenuHandler(const QString &itemName)
{
    const QString name = itemName;
    if (name == QLatin1String("EditImportCurrentSetup")) {
        // The menu entry imports the edit buffer, so the ID is reset to 0. The Import button keeps
        // mSetID and asks for that setup again.
        content_->mSetID = 0;
        content_->Internal_Load_Set_Arr(true);
    } else if (name == QLatin1String("FileLoadSetup")) {
        content_->Load_Setup_Arrangement(true, QString());
    } else if (name == QLatin1String("FileSaveSetup")) {
        if (content_->HasSetup())
            content_->Save_Setup_Arrangement(true, QString::fromLatin1(content_->SA.ObjSet.Name()));
    } else if (name == QLatin1String("FileQuit")) {
        close();
    } else if (name == QLatin1String("MIDIReloadAllSetupObjects")) {
        content_->ReloadAll();
    } else if (name == QLatin1String("EditClearAllnewdestina")) {
        content_->RunOption(SetProgCont::kClearNewIDs);
    } else if (name == QLatin1String("EditSelectAll")) {
        content_->RunOption(SetProgCont::kSelectAll);
    } else if (name == QLatin1String("EditUnselectAll")) {
        content_->RunOption(SetProgCont::kDeselectAll);
    } else if (name == QLatin1String("OptionsAssignUnusedLocations")) {
        content_->RunOption(SetProgCont::kAssignEmpty);
    } else if (name == QLatin1String("OptionsSelectDestinationID")) {
        content_->SelectDestination();
    } else {
        return false;
    }
    return true;
}

// Opens a stored setup. An ID below 1 is raised to 1, so 0 does not fall through to the edit
// buffer here, as it does in SaveSetup.
void SetupLoaderWindow::ShowMeX(qint64 setupId)
{
    showFront();
    content_->mSetID = qMax<qint64>(setupId, 1);
    content_->ReloadAll();
}

// Reloads before saving, so that programs which arrive late, and the objects they use, are in the
// arrangement when the file is written. The window closes only after a successful save; otherwise
// it comes to the front again with the arrangement still loaded.
void SetupLoaderWindow::SaveSetup(qint64 setupId)
{
    showFront();
    content_->mSetID = setupId;
    content_->ReloadAll();
    const QString name = content_->HasSetup() ? QString::fromLatin1(content_->SA.ObjSet.Name()) : QString();
    if (content_->Save_Setup_Arrangement(true, name))
        close();
    else
        showFront();
}

// Both ends of the user range count as USER, and IDs from 1 up to its start as ROM. Other IDs get
// the plain form: the name "Lead " with ID 0 gives "Lead", five spaces and "( ID# 0 )".
QString SetupLoaderWindow::LoadQuestion(const QByteArray &name, qint64 id)
{
    QString where = QStringLiteral("     ( ID# ");
    if (id >= 1 && id < Loader_declar::Bank_USER_Mlt_start())
        where = QStringLiteral("     ( ROM ID# ");
    else if (id >= Loader_declar::Bank_USER_Mlt_start() && id <= Loader_declar::Bank_USER_Mlt_end())
        where = QStringLiteral("     ( USER ID# ");
    return QString::fromLatin1(name.trimmed()) + where + QString::number(id) + QStringLiteral(" )");
}

// Loads a file, then asks what to do with it. This method brings the window to the front only for
// the custom choice; the cancel and send answers close it, whether or not the send was carried
// out.
void SetupLoaderWindow::LoadSetup(qint64 setupId)
{
    content_->mSetID = setupId;
    if (!content_->Load_Setup_Arrangement(true, QString())) {
        close();
        return;
    }
    // A file without a readable setup has nothing to ask about or to send.
    if (!content_->HasSetup()) {
        UI().message(QStringLiteral("The file holds no readable setup; nothing was loaded."));
        close();
        return;
    }
    // Read from the file's text, which Load_Setup_Arrangement has just stored, so this must come
    // after the load. It is the ID the setup had when the file was written, not the setupId passed
    // in.
    const qint64 id = Vyx_File_Module::Get_ID_Nu_File(Orf_FileM_Module::FILEMANData, "Set**Dat*>");
    const QString question = LoadQuestion(content_->SA.ObjSet.Name(), id);
    switch (SelectLoad().SelectMode(0, question)) {
    case kCancel:
        close();
        break;
    case kCustom:
        showFront();
        break;
    case kSendUnused:
        content_->SendToUnused();
        close();
        break;
    case kSendOriginal:
        // Only a proposal: the send still opens the write dialog, and the ID is checked against
        // the store's range after it.
        content_->SA.SetNo = id;
        content_->ButtFunction(3);
        close();
        break;
    default:
        break;
    }
}

SetupLoaderWindow &SetupLoader()
{
    return SingleWindow<SetupLoaderWindow>();
}

// Goes through the window, so the call creates a hidden one if none is open. The reference lasts
// only as long as that window and has to be fetched again after a close.
SetProgCont &SetupLoader_SetPrgC()
{
    return *SetupLoader().SetPrgC();
}
