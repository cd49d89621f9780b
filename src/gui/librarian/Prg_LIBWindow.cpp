#include "Prg_LIBWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "MenuBank.h"
#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "app/ViewRegistry.h"
#include "controls/Button_Class.h"
#include "controls/Global_Module_Theme.h"
#include "controls/GridDoubleClick.h"
#include "controls/GuiState.h"
#include "controls/MenuBars.h"
#include "controls/QtColours.h"
#include "controls/QmsGridControl.h"
#include "controls/RenameContainer.h"
#include "controls/ResizeEndLayout.h"
#include "controls/SingleWindows.h"
#include "controls/SkinPictures.h"
#include "controls/WidgetPlacement.h"
#include "librarian/Lib_Prg_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/CommandModule.h"
#include "params/Win_Key_Down.h"

namespace {

constexpr int kCategories = Lib_Prg_Module::kShownRows;
constexpr int kGridTop = 32;

QLabel *categoryLabel(QWidget *parent, const QString &name, const QRect &at, int points, const QColor &colour,
    Qt::Alignment align)
{
    auto *l = new QLabel(QStringLiteral("-"), parent);
    l->setObjectName(name);
    l->setGeometry(at);
    QFont f = l->font();
    f.setPixelSize(points);
    l->setFont(f);
    SetTextColour(*l, colour);
    l->setAlignment(align | Qt::AlignVCenter);
    l->setAcceptDrops(true);
    return l;
}

Button_Class *button(QWidget *parent, const QString &name, const QString &caption, const QRect &at)
{
    auto *b = new Button_Class(parent);
    b->setObjectName(name);
    b->setGeometry(at);
    b->Caption = caption;
    b->FontSize = 10;
    b->TextColor = QColor(0xFF, 0xFF, 0xFF);
    b->RC = b->GC = b->BC = 96;
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The window's content: the editor background under the controls.
class LibrarianCanvas : public QWidget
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

// The marker beside the category shown: the skin picture "Arrowright_Lib" as its backdrop.
class CategoryArrow : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter g(this);
        g.drawImage(0, 0, SkinPictures::Get(QStringLiteral("Arrowright_Lib")));
    }
};

// clang-format off
// Where the librarian puts its buttons and widgets on its canvas; the rename panel waits out
// of sight.
struct LibrarianPlaces
{
    WidgetPlace moveToCategory, moveToLibrary, moveToBank, addCurrent, edit, bank, categoryArrow;
    WidgetPlace rename;
};
constexpr LibrarianPlaces kPlaces{
    .moveToCategory = {.left = 552, .top = 48, .width = 30, .height = 14},
    .moveToLibrary =  {.left = 332, .top = 74, .width = 38, .height = 95},
    .moveToBank =     {.left = 332, .top = 186, .width = 38, .height = 95},
    .addCurrent =     {.left = 413, .top = 3, .width = 144, .height = 18},
    .edit =           {.left = 341, .top = 3, .width = 60, .height = 18},
    .bank =           {.left = 6, .top = 5, .width = 150, .height = 18},
    .categoryArrow =  {.left = 389, .top = 49, .width = 12, .height = 11},
    .rename =         {.left = -306, .top = -72, .width = 285, .height = 46},
};
// clang-format on

// The grids drag their text as data of type "Panel" on macOS and as plain text elsewhere; every
// drop target of the window takes only that type.
bool carriesDragType(const QMimeData *data)
{
    if (!data)
        return false;
    // Plain text itself: Qt also calls a drag of files text.
    return data->hasFormat(MacModule::MACX ? QStringLiteral("Panel") : QStringLiteral("text/plain"));
}

}  // namespace

QMenuBar *MenuBank()
{
    auto *bar = new QMenuBar;
    MenuBars::Build(bar, MenuBankTables::kBar);
    return bar;
}

Prg_LIBWindow::Prg_LIBWindow()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Prg_LIB"));
    setWindowTitle(QStringLiteral("Program Manager"));
    setMenuBar(MenuBank());
    canvas_ = new LibrarianCanvas(this);
    setCentralWidget(canvas_);
    // The window resizes without live resizing: the grids fit its height when a resize has ended,
    // not while the user drags the edge; off macOS the opening leaves them at their design height.
    new ResizeEndLayout(*this, canvas_, MacModule::MACX, [this] { ResizeGrids(canvas_->height()); });
    // The sizes are those of the content under the menu bar, where the grids are fitted.
    const int bar = menuBar()->sizeHint().height();
    setMinimumSize(200, 100 + bar);
    setMaximumSize(1000, 3200 + bar);
    resize(901, 566 + bar);
    createControls();
    canvas_->installEventFilter(this);

    // The opening: title, bank 0, category names, the library read once, then the counts and
    // the category shown.
    setWindowTitle(QStringLiteral("VyxK Programs") + QStringLiteral(" Manager"));
    Bank_DisplayAll(LibCur_Bank);
    for (int i = 0; i < kCategories; ++i)
        catN_[size_t(i)]->setText(Program_Banks_Module::CategoryPrg_M[size_t(i)]);
    if (!Lib_Prg_Module::LIB_PRG_On)
        Lib_Prg_Module::Load_Preferences_Library();
    Lib_Prg_Module::Win_Lib = 1;
    ViewRegistry::Register<Lib_Prg_Module::LibraryView>(*this);
    Libra_DispNumsInCat();
    Libra_DisplayCat(Lib_Prg_Module::Cur_LPrgCat);
    UpdateMenus();
}

Prg_LIBWindow::~Prg_LIBWindow()
{
    detach();
}

void Prg_LIBWindow::detach()
{
    // Once: a window closed and not yet deleted must not unhook the one opened after it.
    if (closed_)
        return;
    closed_ = true;
    Lib_Prg_Module::Win_Lib = 0;
    ViewRegistry::Withdraw<Lib_Prg_Module::LibraryView>(*this);
}

void Prg_LIBWindow::RefreshAll()
{
    Libra_DispNumsInCat();
    Libra_DisplayCat(Lib_Prg_Module::Cur_LPrgCat);
}

void Prg_LIBWindow::RefreshCategory(int category)
{
    if (category == Lib_Prg_Module::Cur_LPrgCat)
        Libra_DisplayCat(category);
    else if (category >= 0 && category < kCategories)
        catNu_[size_t(category)]->setText(
            PrgLibrarian::CountText(Lib_Prg_Module::LIB_PRG_SIZE[size_t(category)]));
}

QmsGridControl *Prg_LIBWindow::makeGrid(const QString &name, int left, int width)
{
    auto *grid = new QmsGridControl(canvas_);
    grid->setObjectName(name);
    grid->setGeometry(left, kGridTop, width, 519);
    grid->RowHeight = 20;
    grid->HeadHeight = 24;
    grid->TextSize = 12;
    grid->DisplayType = 2;
    grid->MultiSelect = true;
    // The colour scheme the grid takes leaves these three: the heading text is light on the
    // heading strip.
    grid->ColorHead = QColor(0xE0DABE);
    grid->ColorHeadFore = QColor(0xD1D1D1);
    grid->ColorForeCatS = QColor(0xD2D2D2);
    grid->setFocusPolicy(Qt::StrongFocus);
    grid->AcceptTabs = true;
    grid->setAcceptDrops(true);
    grid->installEventFilter(this);
    return grid;
}

void Prg_LIBWindow::createControls()
{
    for (int i = 0; i < kCategories; ++i) {
        catN_[size_t(i)] = categoryLabel(canvas_, QStringLiteral("CatN%1").arg(i),
            QRect(405, 46 + 20 * i, 100, 15), 13, QColor(0xE2E2E2), Qt::AlignLeft);
        catNu_[size_t(i)] = categoryLabel(canvas_, QStringLiteral("CatNu%1").arg(i),
            QRect(512, 46 + 20 * i, 40, 15), 11, QColor(0xC0C0C0), Qt::AlignHCenter);
        catN_[size_t(i)]->installEventFilter(this);
        catNu_[size_t(i)]->installEventFilter(this);
    }
    const char *libCaptions[] = { "New", "Load", "Save" };
    const int libLefts[] = { 599, 665, 729 };
    for (int i = 0; i < 3; ++i)
        libbut_[size_t(i)] = button(canvas_, QStringLiteral("Libbut%1").arg(i),
            QString::fromLatin1(libCaptions[i]), QRect(libLefts[i], 3, 60, 18));
    libbut_[1]->setToolTip(QStringLiteral("Load Librarian file"));
    libbut_[2]->setToolTip(QStringLiteral("Save Librarian"));
    connect(libbut_[0], &Button_Class::Click, this, [this] { Libra_NewLibrary(); });
    connect(libbut_[1], &Button_Class::Click, this, [this] { F_Load_Library_As(); });
    connect(libbut_[2], &Button_Class::Click, this, [this] { F_Save_Library_As(QString()); });

    moveToCatBut_ = button(
        canvas_, QStringLiteral("MoveToCatBut"), QStringLiteral("->->->"), RectOf(kPlaces.moveToCategory));
    moveToCatBut_->setToolTip(QStringLiteral("Move selected Programs to another Category"));
    moveToLibBut_ = button(
        canvas_, QStringLiteral("MoveToLibBut"), QStringLiteral("->->->"), RectOf(kPlaces.moveToLibrary));
    moveToLibBut_->setToolTip(QStringLiteral("Add Selected Programs to Library"));
    moveToBankBut_ = button(
        canvas_, QStringLiteral("MoveToBankBut"), QStringLiteral("->->->"), RectOf(kPlaces.moveToBank));
    moveToBankBut_->setToolTip(QStringLiteral("Write selected programs to banks"));
    // As it opens, each button takes its arrow picture, shown centred in place of its caption.
    const struct
    {
        Button_Class *b;
        const char *picture;
    } arrows[] = { { moveToCatBut_, "ArrowRedLeft" }, { moveToLibBut_, "Arrowright" },
        { moveToBankBut_, "Arrowleft" } };
    for (const auto &a : arrows)
        connect(a.b, &Button_Class::OpenMe, this, [b = a.b, picture = QLatin1String(a.picture)] {
            b->Image = SkinPictures::Get(picture);
            b->HasPicture = true;
        });
    connect(moveToCatBut_, &Button_Class::Click, this, [this] { Move_LibToCat(Cur_MoveTo); });
    connect(moveToLibBut_, &Button_Class::Click, this, [this] { Move_BankToLib(); });
    connect(moveToBankBut_, &Button_Class::Click, this, [this] { Move_LibToBank(); });

    prgGrid_ = makeGrid(QStringLiteral("PRGGrid"), 6, 310);
    prgGrid_->Initialize(40, 160, 100, 3);
    prgGrid_->SetCustomColors(1, false);
    prgGrid_->GetCaption = [](qint64 id, qint64 column) -> QString {
        VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
        if (!store || id < 0 || id >= VyxClass::kStoreEntries)
            return QString();
        const ObjProgramClass &p = store->Program(int(id));
        if (column == 0)
            return QString::number(id);
        if (column == 1)
            return QString::fromLatin1(p.Name());
        // The category byte names its entry of the list as it stands: a byte past the named
        // categories shows the empty entry it finds there.
        return Program_Banks_Module::CategoryMainName(p.CatM());
    };
    prgGrid_->GetDragType = [] { return QStringLiteral("Bank Preset"); };
    connect(prgGrid_, &QmsGridControl::ValueChanged, this, [](qint64 value, qint64) {
        if (value > 0)
            CommandModule::Select_Program(Declaration_Module::CUR_CHANNEL, value, false);
    });
    connect(prgGrid_, &QmsGridControl::Pop, this,
        [this](qint64 value, qint64 column, qint64, qint64) { PRGGrid_Pop(value, column); });
    connect(prgGrid_, &QmsGridControl::PopHeader, this, [this](qint64) { PRGGrid_PopHeader(); });
    connect(prgGrid_, &QmsGridControl::Double_Click, this, [this] { MenuFunctions_Bank(11, 0); });

    libGrid_ = makeGrid(QStringLiteral("LIBGrid"), 601, 280);
    libGrid_->Initialize(40, 160, 70, 3);
    libGrid_->SetCustomColors(1, false);
    libGrid_->ChangeMode(0, {}, 0, QString());
    libGrid_->GetCaption = [](qint64 row, qint64 column) -> QString {
        const qint64 c = Lib_Prg_Module::Cur_LPrgCat;
        if (column == 0)
            return QString::number(row);
        if (column == 2)
            return QStringLiteral("  SEND");
        if (column == 1 && row >= 1 && row <= Lib_Prg_Module::LIB_PRG_SIZE[size_t(c)]
            && size_t(row) <= Lib_Prg_Module::LIB_PRG[size_t(c)].size())
            return QString::fromLatin1(Lib_Prg_Module::LIB_PRG[size_t(c)][size_t(row - 1)].Name());
        return QString();
    };
    libGrid_->GetDragType = [] { return QStringLiteral("Lib Panel"); };
    connect(libGrid_, &QmsGridControl::ValueChanged, this, [this](qint64 row, qint64 column) {
        if (row >= 1)
            Change_LibSelection(row - 1, column >= 2);
    });
    connect(libGrid_, &QmsGridControl::Pop, this,
        [this](qint64 value, qint64 column, qint64, qint64) { LIBGrid_Pop(value, column); });
    connect(libGrid_, &QmsGridControl::Double_Click, this, [this] { MenuFunctions_Lib(11, 0); });

    addCur_ = button(
        canvas_, QStringLiteral("AddCur"), QStringLiteral("Add Current Program"), RectOf(kPlaces.addCurrent));
    pushEditBut_
        = button(canvas_, QStringLiteral("PushEditBut"), QStringLiteral("Edit"), RectOf(kPlaces.edit));
    butBankF_ = button(canvas_, QStringLiteral("ButBankF"), QStringLiteral("Bank A"), RectOf(kPlaces.bank));
    connect(addCur_, &Button_Class::Click, this, [this] { Libra_AddCurrent(); });
    connect(pushEditBut_, &Button_Class::Click, this, [this] { MenuFunctions_Bank(15, 0); });
    connect(butBankF_, &Button_Class::Click, this, [this] { ButBankF_Click(); });

    catArr_ = new CategoryArrow(canvas_);
    catArr_->setObjectName(QStringLiteral("CatArr"));
    Place(*catArr_, kPlaces.categoryArrow);

    renameCon_ = new RenameContainer(canvas_);
    renameCon_->setObjectName(QStringLiteral("RenameCon"));
    Place(*renameCon_, kPlaces.rename);
    connect(renameCon_, &RenameContainer::RenameObj, this,
        [this](const QString &kind, qint64 id, const QString &name) { RenameCon_RenameObj(kind, id, name); });
}

void Prg_LIBWindow::Show_Me()
{
    Bank_DisplayAll(LibCur_Bank);
    show();
    raise();
    activateWindow();
}

void Prg_LIBWindow::ResizeGrids(qint64 height)
{
    prgGrid_->ResizeMe(height - kGridTop - 5, prgGrid_->width());
    libGrid_->ResizeMe(height - kGridTop - 5, prgGrid_->width());
}

void Prg_LIBWindow::closeEvent(QCloseEvent *event)
{
    detach();
    QMainWindow::closeEvent(event);
}

void Prg_LIBWindow::keyPressEvent(QKeyEvent *event)
{
    if (!Win_Manage_Module::Win_Key_Down(this, 0, 0, event))
        QMainWindow::keyPressEvent(event);
}

void Prg_LIBWindow::changeEvent(QEvent *event)
{
    // Typed keys reach the window's own key handling.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        setFocus();
    QMainWindow::changeEvent(event);
}

void Prg_LIBWindow::moveMarkerTo(qint64 y)
{
    for (int i = 0; i < kCategories; ++i) {
        const int top = catNu_[size_t(i)]->y();
        if (top < y && y < top + 16) {
            moveToCatBut_->move(moveToCatBut_->x(), top);
            Cur_MoveTo = i;
            return;
        }
    }
}

QString Prg_LIBWindow::dragText(const QMimeData *data) const
{
    if (!carriesDragType(data))
        return QString();
    return MacModule::MACX ? QString::fromUtf8(data->data(QStringLiteral("Panel"))) : data->text();
}

// A press in the SEND column sends, also on a row that is selected already (the one just sent,
// whose send may have stopped): the grid would take such a press for the start of a row drag and
// send nothing. Rows are still dragged by their number and name. The second press of a double
// click is the grid's own, the rename, and sends nothing; a press that sends is a first click for
// the grid's double click, as one the grid took itself.
bool Prg_LIBWindow::pressSendsAgain(const QMouseEvent *event)
{
    constexpr int kSendColumn = 2;
    constexpr int kScrollStrip = 18;
    if (event->button() != Qt::LeftButton || event->modifiers() != Qt::NoModifier)
        return false;
    const QPoint at = event->position().toPoint();
    if (at.y() < libGrid_->HeadHeight || at.x() >= libGrid_->Width - kScrollStrip
        || libGrid_->GetCurCol(at.x()) != kSendColumn)
        return false;
    const qint64 row = libGrid_->GetCurRow(at.y());
    if (row < 0 || row >= libGrid_->getRows() || !libGrid_->isSelected(row) || libGrid_->RowValue(row) < 1)
        return false;
    if (GuiState::Double_Click_ON && libGrid_->SecondClickAt(at.x(), at.y()))
        return false;
    libGrid_->NoteFirstClick(at.x(), at.y());
    GridDoubleClick::Open();
    libGrid_->setRow(row);
    libGrid_->PaintMe();
    Change_LibSelection(libGrid_->RowValue(row) - 1, true);
    return true;
}

bool Prg_LIBWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == libGrid_ && type == QEvent::MouseButtonPress
        && pressSendsAgain(static_cast<QMouseEvent *>(event)))
        return true;
    if (watched == canvas_) {
        if (type == QEvent::MouseButtonPress) {
            const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
            const int left = moveToCatBut_->x();
            if (left < at.x() && at.x() < left + moveToCatBut_->width()) {
                moveMarkerTo(at.y());
                markerDrag_ = true;
                return true;
            }
        }
        if (type == QEvent::MouseMove && markerDrag_) {
            moveMarkerTo(static_cast<QMouseEvent *>(event)->position().toPoint().y());
            return true;
        }
        if (type == QEvent::MouseButtonRelease)
            markerDrag_ = false;
        return QMainWindow::eventFilter(watched, event);
    }
    if (type == QEvent::DragEnter || type == QEvent::DragMove) {
        auto *drag = static_cast<QDropEvent *>(event);
        // A drag of another type finds no target here: no highlight, no drop.
        if (!carriesDragType(drag->mimeData())) {
            drag->ignore();
            return true;
        }
        drag->acceptProposedAction();
        // Only the hover highlight waits for the rename panel; a drag always shows its target.
        if (type == QEvent::DragEnter)
            for (QLabel *l : catN_)
                if (watched == l)
                    SetTextColour(*l, QColor(0xFFFFFF));
        return true;
    }
    if (type == QEvent::Drop || type == QEvent::DragLeave) {
        const QString text
            = type == QEvent::Drop ? dragText(static_cast<QDropEvent *>(event)->mimeData()) : QString();
        for (int i = 0; i < kCategories; ++i) {
            if (watched == catN_[size_t(i)] || watched == catNu_[size_t(i)]) {
                // A drop leaves the label lit while the pointer rests on it: its leave greys it.
                if (type == QEvent::DragLeave)
                    SetTextColour(*catN_[size_t(i)], QColor(0xE2E2E2));
                if (type == QEvent::Drop)
                    DropOnCategory(i, text);
            }
        }
        if (type == QEvent::Drop && watched == prgGrid_)
            DropOnBankGrid(text);
        if (type == QEvent::Drop && watched == libGrid_)
            DropOnLibGrid(text);
        return true;
    }
    for (int i = 0; i < kCategories; ++i) {
        QLabel *name = catN_[size_t(i)];
        if (watched == name && type == QEvent::MouseButtonPress) {
            Libra_DisplayCat(i);
            return true;
        }
        if (watched == name && (type == QEvent::Enter || type == QEvent::Leave) && !renameCon_->isVisible())
            SetTextColour(*name, type == QEvent::Enter ? QColor(0xFFFFFF) : QColor(0xE2E2E2));
        if (watched == catNu_[size_t(i)] && type == QEvent::MouseButtonPress) {
            moveToCatBut_->move(moveToCatBut_->x(), catNu_[size_t(i)]->y());
            Cur_MoveTo = i;
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

QPoint Prg_LIBWindow::popPoint(QWidget *control, qint64 x, qint64 y) const
{
    return control->mapToGlobal(QPoint(int(x), int(y)));
}

qint64 Prg_LIBWindow::LibPopMenu(const PrgLibrarian::Menu &items, const QPoint &at)
{
    if (MenuRunner)
        return MenuRunner(items);
    QMenu menu;
    for (const PrgLibrarian::MenuItem &item : items) {
        if (item.text == QLatin1String("-"))
            menu.addSeparator();
        else if (!item.text.isEmpty())
            menu.addAction(item.text)->setData(item.code);
    }
    QAction *chosen = menu.exec(at);
    if (!chosen || chosen->data().toLongLong() == 0)
        return -1;
    return chosen->data().toLongLong();
}

void Prg_LIBWindow::setCaption(const char *item, const QString &text)
{
    if (QAction *a = MenuBars::Find(menuBar(), QString::fromLatin1(item)))
        a->setText(text);
}

void Prg_LIBWindow::UpdateMenus()
{
    for (const char *item : { "mnuBankPaste", "mnuLibPaste" })
        if (QAction *a = MenuBars::Find(menuBar(), QString::fromLatin1(item)))
            a->setEnabled(!LIB_COPY.empty());
}

Prg_LIBWindow &Prg_LIB()
{
    // A new window shows itself at once.
    const bool made = !ExistingWindow<Prg_LIBWindow>();
    Prg_LIBWindow &window = SingleWindow<Prg_LIBWindow>();
    if (made)
        window.show();
    return window;
}
