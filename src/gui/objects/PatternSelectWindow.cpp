/*
 * Runs three chooser windows from one class, with a constant Kind record supplying what differs:
 * sizes, store accessors, the setting to write and whether there is a step editor. A selected grid
 * row goes to SelectObject, which writes the setting through its ParamDomain and then loads the
 * pattern into the editor. GridShowType builds the grid's list of IDs from the store, while
 * GetCaption looks up the names on request. Store notifications either repaint that list or
 * rebuild it. ShowMe belongs before any selection, because it sets the DomX that SelectObject
 * tests.
 */
#include "PatternSelectWindow.h"

#include <QCloseEvent>
#include <QPointer>
#include <algorithm>

#include "PattShiftControl.h"
#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "app/Notify.h"
#include "controls/Button_Class.h"
#include "controls/QmsGridControl.h"
#include "controls/SortList.h"
#include "controls/SingleWindows.h"
#include "controls/WithinParent.h"
#include "model/Loader_declar.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/LibControl.h"
#include "objects/ObjectSelect_Menus.h"
#include "objects/ObjectSelect_Module.h"
#include "params/ParamDomain.h"

namespace {

constexpr QColor kBack(0x32, 0x34, 0x38);

}  // namespace

// What sets the three windows apart.
struct PatternSelectWindow::Kind
{
    int object;  // object kind
    const char *name;  // object name of the window
    const char *title;
    QSize size, minimum;
    const char *allHeading;
    int lastId;  // the found and sorted lists, and the step editor's highest ID
    int patType;  // 0: no step editor
    QSize editor;
    int gridHeight;
    QPoint exit, selectNone;
    bool bold;
    int domain, parameter;  // the setting a choice writes
    // The stored object's name and body; empty where nothing is stored.
    QByteArray (*name_of)(VyxClass &, int);
    QByteArray (*body_of)(VyxClass &, int);
    bool (*held)(VyxClass &, int);
};

namespace {

// Array is the VyxClass member that gives access to one kind of object. Each instantiation is a
// plain function, so its address fits the pointers in Kind.
template <auto Array> QByteArray nameOf(VyxClass &s, int id)
{
    return (s.*Array)(id).Name();
}
template <auto Array> QByteArray bodyOf(VyxClass &s, int id)
{
    return (s.*Array)(id).Get_Data();
}
template <auto Array> bool heldAt(VyxClass &s, int id)
{
    return (s.*Array)(id).OK();
}
// Fills the body_of slot of a kind without a step editor. SelectObject asks for a body only when
// psc_ exists, so this one is not called from there.
QByteArray noBody(VyxClass &, int)
{
    return {};
}

// Shift patterns are found and sorted from every ID the store keeps for them; the list of every
// ID holds 1 to 2560 in all three windows.
constexpr int kShiftPatternIds = VyxClass::kStoreEntries - 1;
constexpr int kEveryIdRows = 2560;

const PatternSelectWindow::Kind kShift {
    163,
    "PatShiftEdit",
    "Shift Pattern Select",
    { 854, 428 },
    { 384, 428 },
    "All Patterns:",
    kShiftPatternIds,
    163,
    { 1039, 390 },
    386,
    { 788, 400 },
    { 222, 400 },
    false,
    713,
    1054,
    nameOf<&VyxClass::Patt_Shift>,
    bodyOf<&VyxClass::Patt_Shift>,
    heldAt<&VyxClass::Patt_Shift>,
};
const PatternSelectWindow::Kind kVel {
    164,
    "PatVelEdit",
    "Velocity Pattern Select",
    { 843, 428 },
    { 384, 428 },
    "All Patterns:",
    Loader_declar::OBJrange_PatVel,
    164,
    { 1039, 386 },
    386,
    { 771, 400 },
    { 222, 400 },
    true,
    713,
    1039,
    nameOf<&VyxClass::Patt_Vel>,
    bodyOf<&VyxClass::Patt_Vel>,
    heldAt<&VyxClass::Patt_Vel>,
};
const PatternSelectWindow::Kind kInt {
    103,
    "PatIntEdit",
    "Intonation Select",
    { 384, 400 },
    { 384, 400 },
    "All Tables:",
    Loader_declar::OBJrange_PatInt,
    0,
    {},
    364,
    { 321, 368 },
    { 214, 368 },
    false,
    711,
    12,
    nameOf<&VyxClass::Patt_Int>,
    noBody,
    heldAt<&VyxClass::Patt_Int>,
};

// One single window of each kind; a closed one is on its way out and the next opening starts a
// new one.
template <const PatternSelectWindow::Kind &kind> PatternSelectWindow &single()
{
    // The address of the Kind is part of the template arguments, which gives each kind its own
    // single window. The window keeps a reference to the Kind, so the record must be a constant
    // that outlives it.
    return SingleWindow<PatternSelectWindow, &kind>([] { return new PatternSelectWindow(kind); });
}

Button_Class *button(QWidget *parent, const QString &caption, const QRect &at, qint64 style, qint64 fontSize)
{
    return Button_Class::Make(parent, caption, at, style, fontSize, QColor(0xEE, 0xEE, 0xEE));
}

}  // namespace

PatternSelectWindow &PatShiftEdit::PatShiftEdit()
{
    return single<kShift>();
}

bool PatShiftEdit::IsOpen()
{
    // The result can be null, which counts as closed. A window that still exists but has been
    // closed is told apart by its own open flag.
    const PatternSelectWindow *window = LastSingleWindow<PatternSelectWindow, &kShift>();
    return window && window->IsOpen();
}

PatternSelectWindow &PatVelEdit::PatVelEdit()
{
    return single<kVel>();
}

bool PatVelEdit::IsOpen()
{
    const PatternSelectWindow *window = LastSingleWindow<PatternSelectWindow, &kVel>();
    return window && window->IsOpen();
}

PatternSelectWindow &PatIntEdit::PatIntEdit()
{
    return single<kInt>();
}

bool PatIntEdit::IsOpen()
{
    const PatternSelectWindow *window = LastSingleWindow<PatternSelectWindow, &kInt>();
    return window && window->IsOpen();
}

PatternSelectWindow::PatternSelectWindow(const Kind &kind)
    : ObjectChooserWindow(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint, kBack, true)
    , kind_(kind)
{
    setObjectName(QString::fromLatin1(kind.name));
    // Closing destroys the window, so a caller should fetch it again through the accessor instead
    // of keeping a pointer across a close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    resize(kind.size);
    setMinimumSize(kind.minimum);
    setMaximumSize(2000, 2000);
    setFocusPolicy(Qt::StrongFocus);

    grid_ = new QmsGridControl(this);
    grid_->setObjectName(QStringLiteral("SnGrid"));
    grid_->setGeometry(0, 22, 193, kind.gridHeight);
    grid_->RowHeight = 20;
    grid_->HeadHeight = 24;
    grid_->TextSize = 12;
    grid_->DisplayType = 2;
    grid_->Initialize(40, 130, 0, 2);
    grid_->SetCustomColors(9, false);
    grid_->GetCaption = [this](qint64 id, qint64 column) -> QString {
        VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
        if (column == 0)
            return QString::number(id);
        // The list of every ID is not limited by the size of the store, so an ID outside the store
        // gets an empty name instead of a lookup.
        if (column == 1 && store && id >= 0 && id < VyxClass::kStoreEntries)
            return QString::fromLatin1(kind_.name_of(*store, int(id)));
        return {};
    };
    // A right click selects its row like a left one, so the setting is written before the menu.
    connect(grid_, &QmsGridControl::ValueChanged, this, [this](qint64 value, qint64) {
        if (value >= 0)
            SelectObject(value);
    });
    // Closing needs no further step to apply the choice, since SelectObject did its work when the
    // row was selected.
    connect(grid_, &QmsGridControl::Double_Click, this, &QWidget::close);
    // The menu acts on the last selection, also where the click met no row.
    connect(grid_, &QmsGridControl::Pop, this, [this](qint64, qint64, qint64 x, qint64 y) { pop(x, y); });

    exit_ = button(this, QStringLiteral("Close"), QRect(kind.exit, QSize(52, 18)), 5, 11);
    connect(exit_, &Button_Class::Click, this, &QWidget::close);
    none_ = button(this, QStringLiteral("SELECT NONE "), QRect(kind.selectNone, QSize(95, 18)), 95, 11);
    none_->Bold = kind.bold;
    exit_->Bold = kind.bold;
    // ID 0 stands for no object; the lists start at 1, so this button is the way to choose it.
    connect(none_, &Button_Class::Click, this, [this] {
        SelectObject(0);
        close();
    });
    view_ = button(this, QStringLiteral("Found"), QRect(131, 2, 62, 18), 92, 10);
    // GridShowType leaves the mode for this button in GridMode, and the click hands it back.
    connect(view_, &Button_Class::Click, this, [this] { GridShowType(GridMode); });

    if (kind.patType) {
        psc_ = new PattShiftControl(this);
        psc_->setObjectName(QStringLiteral("PSC"));
        psc_->setGeometry(QRect(QPoint(197, 2), kind.editor));
        DrawWithinParent(psc_);
        // The list is rebuilt first, so that it can include a pattern written to an unused ID.
        // Selecting that ID then writes the setting and loads the stored pattern into the editor.
        psc_->Written = [this](qint64 id) {
            GridShowType(99);
            SelectObject(id);
        };
    }
    libPanel_ = new LibControl(this);
    libPanel_->setObjectName(QStringLiteral("LibC"));
    libPanel_->resize(600, 465);
    libPanel_->hide();
    lib_ = button(this, QStringLiteral("MANAGER"), QRect(10, 2, 70, 18), 93, 10);
    connect(lib_, &Button_Class::Click, this, [this] { ShowLib(!libPanel_->isVisible()); });
    for (Button_Class *b : { exit_, none_, view_, lib_ })
        b->setFocusPolicy(Qt::NoFocus);

    connect(&NOTIFY(), &Notify::storeObjectChanged, this, &PatternSelectWindow::storeChanged);
    // A change to a range of objects only repaints; the list of IDs stays as it was last built.
    connect(&NOTIFY(), &Notify::storeObjectsChanged, this, [this](int kind, int, int) {
        if (kind == kind_.object)
            grid_->PaintMe();
    });

    GridShowType(GridMode);
    // Only on macOS does the window lay itself out as it opens; elsewhere it keeps the form's
    // layout until it is resized.
    if (MacModule::MACX)
        ResizeMe();
    open_ = true;
    if (psc_)
        psc_->SetPatType(kind.patType);
}

PatternSelectWindow::~PatternSelectWindow()
{
    open_ = false;
}

qint64 PatternSelectWindow::ObjectKind() const
{
    return kind_.object;
}

void PatternSelectWindow::ShowMe(qint64 context)
{
    // For a kind without a step editor this value decides whether a selection writes the setting
    // at all: only 14 does.
    DomX = context;
    setWindowTitle(QString::fromLatin1(kind_.title));
    libPanel_->MeColor = kBack;
    grid_->PaintMe();
    show();
    raise();
    activateWindow();
}

void PatternSelectWindow::SelectObject(qint64 id)
{
    // Splits the ID into groups of 128: ID 300 gives MBn 2 and MPr 44. These and Cur_Obj are set
    // even when no setting is written, because the context menu works on Cur_Obj.
    MBn = id / 128;
    MPr = id % 128;
    Cur_Obj = id;
    const bool writes = kind_.patType != 0 || DomX == 14;
    if (writes) {
        // Only domain 713 is addressed by zone; for the other domain the address keeps its
        // defaults.
        ParamAt at;
        if (kind_.domain == 713)
            at.zone = Declaration_Module::CUR_Zone;
        // Without the domain the setting stays as it is, but the pattern below is still loaded.
        if (ParamDomain *domain = ParamDomain::Find(kind_.domain))
            domain->Change(at, kind_.parameter, id);
    }
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    // The ID must lie within both the kind's own range and the store. ID 0 passes, so choosing
    // none also loads entry 0 into the editor.
    if (psc_ && store && id >= 0 && id <= kind_.lastId && id < VyxClass::kStoreEntries)
        psc_->SetPattern(id, kind_.body_of(*store, int(id)), kind_.name_of(*store, int(id)));
}

void PatternSelectWindow::GridShowType(qint64 mode)
{
    // A mode without a view leaves the list, the caption and GridMode alone; only the button is
    // redrawn.
    if (const GridView *v = ViewFor(mode)) {
        if (mode == 2) {
            // The ID list is empty here: the row count alone describes the rows.
            grid_->ChangeMode(0, {}, kEveryIdRows, QString::fromLatin1(kind_.allHeading));
        } else {
            // Each name is read once; the sort then compares the kept names.
            std::vector<std::pair<QByteArray, qint64>> found;
            if (VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ()) {
                // Starts at 1 because 0 means no object. The second limit keeps the lookup inside
                // the store whatever lastId the kind gives.
                for (int id = 1; id <= kind_.lastId && id < VyxClass::kStoreEntries; ++id)
                    if (kind_.held(*store, id))
                        found.emplace_back(mode == 1 ? kind_.name_of(*store, id) : QByteArray(), id);
            }
            if (mode == 1)
                std::stable_sort(found.begin(), found.end(), [](const auto &a, const auto &b) {
                    return SortList::NameBefore(QString::fromLatin1(a.first), QString::fromLatin1(b.first));
                });
            QList<qint64> ids;
            ids.reserve(qsizetype(found.size()) + 1);
            for (const auto &f : found)
                ids.append(f.second);
            // Counted before the placeholder goes in: found IDs 5 and 9 give a count of 2 and the
            // list 0, 5, 9, so the first object sits at index 1.
            const qsizetype count = ids.size();
            ids.prepend(0);  // the grid's lists start with a placeholder
            grid_->ChangeMode(1, ids, count, QString::fromLatin1(v->heading));
        }
        view_->Caption = QString::fromLatin1(v->next);
        GridMode = v->mode;
    }
    view_->reDraw(false);
}

// The library covers the whole window, so everything else steps aside except the MANAGER button,
// which stays visible as the way back. Windows without a step editor have no psc_ to hide.
void PatternSelectWindow::ShowLib(bool show)
{
    if (psc_)
        psc_->setVisible(!show);
    view_->setVisible(!show);
    none_->setVisible(!show);
    exit_->setVisible(!show);
    grid_->setVisible(!show);
    ShowLibrary(show, kind_.object);
}

void PatternSelectWindow::resizeEvent(QResizeEvent *event)
{
    ObjectChooserWindow::resizeEvent(event);
    // The step editor keeps its place and its width: a wider window shows more of it.
    if (psc_)
        DrawWithinParent(psc_);
}

void PatternSelectWindow::ResizeMe()
{
    // The grid reaches from its top edge to the bottom of the window and keeps its width: at a
    // height of 428 and a top of 22 it becomes 406 high.
    grid_->ResizeMe(height() - grid_->y(), grid_->width());
    exit_->move(width() - 60, height() - 40);
    // Takes its height from the Close button, so that one has to be moved first.
    none_->move(none_->x(), exit_->y());
    FitLibrary();
}

void PatternSelectWindow::pop(qint64 x, qint64 y)
{
    // The grid reports the click relative to itself; its position is added before the conversion
    // to screen coordinates.
    const QPoint at = mapToGlobal(grid_->pos() + QPoint(int(x), int(y)));
    // The menu's Paste stores and sends the clipboard object itself; the window sends it once more
    // and shows it.
    if (ObjectSelect_Module::PopSubObjEdit(kind_.object, Cur_Obj, at.x(), at.y())
        == ObjectSelect_Module::kPaste) {
        if (!SendPastedAgain(kind_.object, Cur_Obj))
            return;
        grid_->PaintMe();
        // The ID is unchanged but its content is new, so selecting it again is what brings the
        // pasted pattern into the step editor.
        SelectObject(Cur_Obj);
    }
}

void PatternSelectWindow::storeChanged(int kind, int id)
{
    if (kind != kind_.object)
        return;
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    // An object that is gone has to leave the list, which holds IDs gathered earlier, so the list
    // is built anew. For an object still in the store a repaint is enough, since GetCaption reads
    // the current name. IDs outside the store also end in a repaint.
    if (store && id >= 0 && id < VyxClass::kStoreEntries && !kind_.held(*store, id))
        GridShowType(99);
    else
        grid_->PaintMe();
}

void PatternSelectWindow::closeEvent(QCloseEvent *event)
{
    // Qt deletes the window some time after the close, not during it. Clearing the flag here makes
    // IsOpen answer false in the meantime.
    open_ = false;
    ObjectChooserWindow::closeEvent(event);
}
