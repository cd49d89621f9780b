/*
 * Builds the key-map selector and applies the chosen key map to a layer. ShowMe stores which layer
 * and slot are being edited; a category button passes its caption to SelectMe, which fills the
 * grid, and the ID of a chosen row goes through SelectObject_KM to the layer's parameter control.
 * Store notifications start the refill_ timer, which ends in UpdateList and keeps the view in
 * place. Typex decides what the Close button does.
 */
#include "KeyMSelWindow.h"

#include <QCloseEvent>
#include <QCursor>
#include <QLabel>
#include <QPointer>
#include <algorithm>

#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "controls/Button_Class.h"
#include "controls/KeyMapLists.h"
#include "controls/SamplesGrid.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/LibControl.h"
#include "objects/ObjectSelect_Menus.h"
#include "objects/ObjectSelect_Module.h"
#include "params/ProgramControlTables.h"

namespace {

constexpr QColor kBack(0x27, 0x27, 0x27);
constexpr QPoint kPanelAt(236, 16);

// A category button at its place in the window; the panel holds it at that place less its own.
struct CategoryButton
{
    // The caption is also the category name handed to SelectMe, so a changed text asks KeyMapLists
    // for a different category. The order of the table matters too, since the constructor
    // addresses buttons 28 and 30 by index.
    const char *caption;
    int left, top, width;
};
// clang-format off
constexpr CategoryButton kCategoryButtons[KeyMSelWindow::kButtons] = {
    {"Piano", 254, 73, 194},
    {"Electric Piano", 254, 95, 194},
    {"Clavier", 254, 117, 194},
    {"Classic Key Misc", 254, 140, 194},
    {"Vox", 254, 162, 194},
    {"Brass", 254, 184, 194},
    {"Saxes", 254, 206, 194},
    {"Winds", 254, 228, 194},
    {"Guitar", 254, 250, 194},
    {"Bass", 254, 272, 194},
    {"Synth Waveforms", 254, 294, 194},
    {"Partials", 254, 316, 194},
    {"Organs", 254, 338, 194},
    {"Drums", 460, 52, 194},
    {"Percussion", 460, 74, 194},
    {"Orch Percussion", 460, 96, 194},
    {"Mallets/Tuned Percussion", 460, 118, 194},
    {"GM Drums", 460, 140, 194},
    {"GM Percussion/SFX", 460, 162, 194},
    {"Simple Strings", 460, 184, 194},
    {"Solo Strings", 460, 206, 194},
    {"String Sections - Full, Single Inst.", 460, 228, 194},
    {"String Sections - Divisi, Single Inst.", 460, 250, 194},
    {"String Sections - Full, Multiple Inst.", 460, 272, 194},
    {"String Sections - Divisi, Multiple Inst.", 460, 294, 194},
    {"Ethnic/GM Misc", 460, 316, 194},
    {"Silence", 460, 338, 194},
    {"All", 254, 51, 65},
    {"User", 384, 51, 64},
    {"Found", 319, 51, 65},
    {"Other...", 254, 361, 194},
};
// clang-format on

const ObjKeyMapClass *stored(qint64 id)
{
    // Unlike chain IDs, key-map ID 0 is valid here, and kStoreEntries is the first ID refused.
    // Callers must expect null; nameOf turns it into an empty name.
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    if (!store || id < 0 || id >= VyxClass::kStoreEntries)
        return nullptr;
    return &store->KeyMap(int(id));
}

QString nameOf(qint64 id)
{
    const ObjKeyMapClass *k = stored(id);
    return k ? QString::fromLatin1(k->Name()) : QString();
}

Button_Class *button(QWidget *parent, const QString &caption, const QRect &at, qint64 style, qint64 fontSize)
{
    Button_Class *b = Button_Class::Make(parent, caption, at, style, fontSize);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// clang-format off
// Where the window puts its widgets besides its lists; the library panel waits off the left edge.
struct KeyMapChooserPlaces
{
    WidgetPlace grid, close, status, library, libraryButton;
};
constexpr KeyMapChooserPlaces kPlaces{
    .grid =          {.left = 4, .top = 29, .width = 234, .height = 378},
    .close =         {.left = 602, .top = 392, .width = 52, .height = 18},
    .status =        {.left = 236, .top = 3, .width = 511, .height = 20},
    .library =       {.left = -512, .top = -25, .width = 600, .height = 465},
    .libraryButton = {.left = 11, .top = 3, .width = 70, .height = 18},
};
// clang-format on

}  // namespace

// The check for an existing window has to come before SingleWindow, which makes one when there is
// none; afterwards a new window could not be told from an old one.
KeyMSelWindow &KeyMSelW()
{
    // A new window shows itself at once.
    const bool made = !ExistingWindow<KeyMSelWindow>();
    KeyMSelWindow &window = SingleWindow<KeyMSelWindow>();
    if (made)
        window.show();
    return window;
}

KeyMSelWindow::KeyMSelWindow()
    : ObjectChooserWindow(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint, kBack)
{
    setObjectName(QStringLiteral("KeyMSel"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Keymap Select"));
    resize(674, 420);
    setMinimumSize(674, 420);
    // The width can grow by just 16 pixels over the minimum, while the height is nearly free;
    // ResizeMe fits the list to it.
    setMaximumSize(690, 32000);
    setFocusPolicy(Qt::StrongFocus);

    // The category panel carries all 31 buttons, so that hiding or moving it takes them along.
    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("KMSelect"));
    panel_->setGeometry(QRect(kPanelAt, QSize(434, 373)));
    panel_->setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i < kButtons; ++i) {
        const CategoryButton &c = kCategoryButtons[i];
        // The table holds window coordinates, so the panel's origin is taken off: "Piano" at 254,
        // 73 lands at 18, 57 inside the panel.
        Button_Class *b = button(panel_, QString::fromLatin1(c.caption),
            QRect(c.left - kPanelAt.x(), c.top - kPanelAt.y(), c.width, 19), 0, 11);
        b->setObjectName(QStringLiteral("ButC"));
        b->NotCentered = true;
        b->setVisible(i != 28);
        connect(b, &Button_Class::Click, this, [this, b] { SelectMe(b->Caption); });
        buttons_.append(b);
    }
    buttons_[30]->setToolTip(QStringLiteral("Keymaps ID# 2561 and up"));

    grid_ = new SamplesGrid(this);
    grid_->setObjectName(QStringLiteral("SampleG"));
    Place(*grid_, kPlaces.grid);
    grid_->Initialize(40, 200, 2);
    // A negative row means no selection, which SelectMe sets for a new category, and must not
    // reach the layer.
    connect(grid_, &SamplesGrid::ValueChanged, this, [this](qint64 row) {
        if (row >= 0)
            SelectObject_KM(grid_->RowID(row));
    });
    // Hiding keeps the window and its list for the next ShowMe; closing would delete it because of
    // WA_DeleteOnClose.
    connect(grid_, &SamplesGrid::Double_Click, this, &QWidget::hide);
    connect(grid_, &SamplesGrid::Pop, this, [this](qint64 row, qint64) { SampleG_Pop(row); });

    exit_ = button(this, QStringLiteral("Close"), RectOf(kPlaces.close), 5, 11);
    exit_->setObjectName(QStringLiteral("ExitB"));
    connect(exit_, &Button_Class::Click, this, [this] {
        if (Typex == -999)
            close();
        else if (Typex == kKind)
            Switch_Objects(-999);
    });

    stat_ = new QLabel(QStringLiteral("-"), this);
    stat_->setObjectName(QStringLiteral("Stat"));
    Place(*stat_, kPlaces.status);  // past the window's right edge: a long text is cut there
    stat_->setStyleSheet(QStringLiteral("color: #DABC54; font-size: 11px;"));

    libPanel_ = new LibControl(this);
    Place(*libPanel_, kPlaces.library);
    libPanel_->MeColor = QColor(0, 0, 0);
    libPanel_->hide();
    lib_ = button(this, QStringLiteral("MANAGER"), RectOf(kPlaces.libraryButton), 93, 10);
    lib_->setObjectName(QStringLiteral("ButLib"));
    connect(lib_, &Button_Class::Click, this, [this] { ShowLib(!libPanel_->isVisible()); });

    // Received, pasted or deleted key maps show in the list; a burst of them refills it once.
    refill_.setSingleShot(true);
    refill_.setInterval(0);
    connect(&refill_, &QTimer::timeout, this, &KeyMSelWindow::UpdateList);
    connect(&NOTIFY(), &Notify::storeObjectChanged, this, [this](int kind, int) {
        if (kind == kKind)
            refill_.start();
    });
    connect(&NOTIFY(), &Notify::storeObjectsChanged, this, [this](int kind, int, int) {
        if (kind == kKind)
            refill_.start();
    });
    connect(&NOTIFY(), &Notify::storeKindReloaded, this, [this](int kind) {
        if (kind == kKind)
            refill_.start();
    });

    SingleWindows::MarkOpen(this);
    buttons_[28]->show();
    SelectMe(QStringLiteral("Piano"));
}

KeyMSelWindow::~KeyMSelWindow()
{
    // A closed window has cleared its flag already, and a newer window may have set it since.
    if (!closed_)
        SingleWindows::MarkClosed(this);
}

// Layers and slots count from 0 but are shown from 1: layer 0 with parameter 1 reads "Layer: 1
// Keymap: 2". The last three arguments are ignored, so the list does not move to the layer's
// current key map. Setting Typex to -999 makes the next press on Close end the window.
void KeyMSelWindow::ShowMe(qint64 layer, bool organ, qint64 parameter, qint64, qint64, qint64)
{
    Qrn_ON = organ;
    Cur_Keymap = parameter;
    K_LAYER = layer;
    const QString text = QStringLiteral("Layer: %1 Keymap: %2").arg(layer + 1).arg(parameter + 1);
    setWindowTitle(text);
    stat_->setText(text);
    Typex = -999;
    libPanel_->MeColor = kBack;
    show();
    raise();
    activateWindow();
}

// KeyMapLists::Rows chooses the rows for the category and gets nameOf and held to look into the
// store. AddRow adds to what is there, so the row count must go back to 0 first.
void KeyMSelWindow::fill(const QString &category)
{
    grid_->Rows = 0;
    const auto held = [](qint64 id) {
        const ObjKeyMapClass *k = stored(id);
        return k && k->OK();
    };
    for (const KeyMapLists::Row &r : KeyMapLists::Rows(category, nameOf, held))
        grid_->AddRow(r.id, r.name);
}

// Heading is more than a title: UpdateList reads the category back from it to refill the list, so
// it must hold the exact category name.
void KeyMSelWindow::SelectMe(const QString &category)
{
    grid_->Rows = 0;
    grid_->Heading = category;
    grid_->PutListIndex(-1);
    fill(category);
    grid_->SetTopIndex(0, true);
}

void KeyMSelWindow::UpdateList()
{
    // Both are saved before fill clears the rows. The selection is kept by position, not by ID,
    // and capped at the last row: row 9 with 8 rows left becomes 7, and an empty list gives -1.
    const qint64 top = grid_->IndexTop, row = grid_->Row;
    fill(grid_->Heading);
    grid_->Row = std::min(row, grid_->Rows - 1);
    grid_->SetTopIndex(top, true);
}

// Cur_Keymap doubles as the index into QMSLAY, so with a value other than 0 or 1 the ID is
// recorded but no layer changes. The channel is read at the moment of the choice, not when the
// window was opened.
void KeyMSelWindow::SelectObject_KM(qint64 id)
{
    Cur_obj_KM = id;
    if (Cur_Keymap != 0 && Cur_Keymap != 1)
        return;
    if (QmSVirPRGCont *control = New_ProgramModule::QMSLAY[size_t(Cur_Keymap)].get())
        control->PutValue(Declaration_Module::CUR_CHANNEL, K_LAYER, id);
}

void KeyMSelWindow::SampleG_Pop(qint64 row)
{
    if (row < 0)
        return;
    const qint64 id = grid_->RowID(row);
    const QPoint at = QCursor::pos();
    const qint64 choice = ObjectSelect_Module::PopSubObjEdit(kKind, id, at.x(), at.y());
    // The menu has stored and sent a pasted key map; it goes to the instrument once more, the
    // layer takes it, and the row shows what the store holds now.
    if (choice == ObjectSelect_Module::kPaste) {
        // When the second send fails, the layer keeps its key map and this method does not refill
        // the list.
        if (!SendPastedAgain(kKind, id))
            return;
        SelectObject_KM(id);
    }
    if (choice == ObjectSelect_Module::kPaste || choice == ObjectSelect_Module::kDelete)
        UpdateList();
}

// With kKind the category panel goes away and the next press on Close brings it back; with -999 it
// is visible and Close ends the window. Another kind is recorded in Typex without moving the
// panel.
void KeyMSelWindow::Switch_Objects(qint64 kind)
{
    Typex = kind;
    if (kind == kKind) {
        panel_->hide();
        panel_->move(-5000, panel_->y());
    } else if (kind == -999) {
        panel_->move(2, 16);
        panel_->show();
    }
}

// The list height is 20 pixels plus whole steps of 18. A window height of 420 and a list top of 29
// leave 371, which is 20 steps, so 360 + 20 = 380. The integer division must stay ahead of the
// multiplication.
void KeyMSelWindow::ResizeMe()
{
    grid_->resize(grid_->width(), int((height() - grid_->y() - 20) / 18 * 18 + 20));
    FitLibrary();
}

void KeyMSelWindow::ShowLib(bool show)
{
    panel_->setVisible(!show);
    ShowLibrary(show, kKind);
}

// The flag is cleared here and not left to the destructor, because deletion comes later and a new
// window may be opened in between.
void KeyMSelWindow::closeEvent(QCloseEvent *event)
{
    SingleWindows::MarkClosed(this);
    ObjectChooserWindow::closeEvent(event);
}
