#include "Vyx_Loader.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "DisListModel.h"
#include "ObjListCells.h"
#include "ObjListModel.h"
#include "SelectLoadALL.h"
#include "app/Diagnostics.h"
#include "app/MacModule.h"
#include "app/ProgressView.h"
#include "app/UserInterface.h"
#include "controls/Button_Class.h"
#include "controls/GridLinesDelegate.h"
#include "controls/LCDClass.h"
#include "controls/MenuBars.h"
#include "controls/PBarClass.h"
#include "controls/ResizeEndLayout.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "controls/WindowMenuBar.h"
#include "files/LoaderPlaces.h"
#include "files/Loader_Functions.h"
#include "files/Orf_FileM_Module.h"
#include "files/ROM_Obj_Module.h"
#include "files/Vyx_File_Module.h"
#include "librarian/ProgCont.h"
#include "model/Loader_declar.h"
#include "objects/Write_Module.h"

namespace {

constexpr int kWholeInstrumentDialog = 7;
constexpr int kWidth = 960;
constexpr int kHeight = 368;
constexpr const LoaderPlaces::LoaderWindow &kPlaces = LoaderPlaces::kLoaderWindow;
static_assert(kPlaces.body.width == kWidth);

// The window's progress bar as the bulk listings see it: shown while a pass runs, its mark
// across the bar's width whatever the pass counts to.
class BarView : public ProgressView
{
public:
    explicit BarView(PBarClass *bar)
        : bar_(bar)
    {
    }
    void setStatusText(const QString &) override { }
    void setMaximum(int maximum) override
    {
        maximum_ = std::max(maximum, 1);
        bar_->show();
    }
    void setValue(int value) override { bar_->SetValue(qint64(value) * bar_->width() / maximum_); }
    void closeAfter(int) override { bar_->hide(); }

private:
    PBarClass *bar_;
    int maximum_ = 1;
};

void setFontSize(QWidget *w, int points, bool bold = false)
{
    QFont font = w->font();
    font.setPixelSize(points);
    font.setBold(bold);
    w->setFont(font);
}

// The dependency lists' cells: rows 20 pixels high, whatever the font asks for, and thin dotted
// lines between the columns, none between the rows.
class DependencyCells : public GridLinesDelegate
{
public:
    explicit DependencyCells(QObject *parent)
        : GridLinesDelegate(parent)
    {
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return { GridLinesDelegate::sizeHint(option, index).width(), 20 };
    }
};

// A shaded push button of style 0 on its base tint, its caption light grey in 10 points.
Button_Class *loaderButton(QWidget *parent, const char *name, const char *caption, const WidgetPlace &place,
    int red, int green, int blue)
{
    Button_Class *b = Button_Class::Make(parent, QLatin1String(caption), RectOf(place), 0, 10, QColor(0xDDDDDD));
    b->setObjectName(QLatin1String(name));
    b->RC = red;
    b->GC = green;
    b->BC = blue;
    return b;
}

// The object and dependency lists scroll only up and down; the listing table both ways.
void setUpList(QTreeView *list, const char *name, bool headed, bool sideways)
{
    list->setObjectName(QLatin1String(name));
    list->setHeaderHidden(!headed);
    list->setRootIsDecorated(false);
    list->setSortingEnabled(false);
    list->header()->setSectionsClickable(false);
    list->header()->setSectionsMovable(false);
    list->setHorizontalScrollBarPolicy(sideways ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setItemDelegate(new DependencyCells(list));
    list->setUniformRowHeights(true);
}

QTreeWidget *makeList(QWidget *parent, const char *name, const QStringList &headings, bool headed)
{
    auto *list = new QTreeWidget(parent);
    setUpList(list, name, headed, false);
    list->setColumnCount(int(headings.size()));
    list->setHeaderLabels(headings);
    return list;
}

}  // namespace

Vyx_LoaderWin::Vyx_LoaderWin(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Vyx_Loader"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Object Loader"));

    menuBar_ = new QMenuBar(this);
    MenuBars::Build(menuBar_, MenuTables::kVyxLoadBar);
    // The items are this window's own commands, not the editor's of the same names.
    for (QAction *action : menuBar_->findChildren<QAction *>()) {
        if (action->objectName().isEmpty() || action->menu() || action->isSeparator())
            continue;
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(
            action, &QAction::triggered, this, [this, name = action->objectName()] { MenuCommand(name); });
    }
    // The menu bar sits above the window's own area, so the area keeps its 960 x 368.
    area_ = new QWidget(this);
    area_->setObjectName(QStringLiteral("Area"));
    // The body follows the area when a resize has ended, not while the user drags the edge; off
    // macOS the opening leaves it at its design size.
    new ResizeEndLayout(*this, area_, MacModule::MACX, [this] { ResizeMe(); });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar_);
    layout->addWidget(area_);
    // The sizes are those of the area under the menu bar; a bar the platform shows in its own
    // place takes no room in the window.
    const int bar = WindowMenuBar::BarHeight(menuBar_);
    setMinimumSize(kWidth, 64 + bar);
    setMaximumSize(32000, 32000 + bar);
    resize(kWidth, kHeight + bar);
    pathL_ = new QLabel(QStringLiteral(":"), area_);
    pathL_->setObjectName(QStringLiteral("PathL"));
    Place(*pathL_, kPlaces.path);
    pathL_->setStyleSheet(QStringLiteral("color: #E6E6E6"));
    setFontSize(pathL_, 11);
    pbAR_ = new PBarClass(pathL_);
    pbAR_->setObjectName(QStringLiteral("pbAR"));
    Place(*pbAR_, kPlaces.progress);
    pbAR_->Multip = 1;
    pbAR_->Forecolor = QColor(0x05A9A5);
    pbAR_->BAckColor = QColor(0x036B69);
    bar_ = new BarView(pbAR_);

    body_ = new QWidget(area_);
    body_->setObjectName(QStringLiteral("VyxPrgC"));
    Place(*body_, kPlaces.body);
    lcdS_ = new LCDClass(body_);
    lcdS_->setObjectName(QStringLiteral("LCDs"));
    Place(*lcdS_, kPlaces.setupDisplay);
    lcdS_->Add_Label(0, 0, 280, 20, false, 13, true, QColor(0x00, 0x00, 0x00));
    lcdP_ = new LCDClass(body_);
    lcdP_->setObjectName(QStringLiteral("LCDp"));
    Place(*lcdP_, kPlaces.programDisplay);
    ProgCont::AddProgramLines(*lcdP_);
    dependList_ = makeList(body_, "DependList",
        { QStringLiteral("Send "), QStringLiteral("Kind"), QStringLiteral("Curr ID"),
            QStringLiteral("New ID"), QStringLiteral("Object"), QStringLiteral(" ") },
        true);
    Place(*dependList_, kPlaces.dependList);
    setFontSize(dependList_, 11);
    const int widths[] = { 40, 50, 50, 50, 190, 40 };
    for (int c = 0; c < 6; ++c)
        dependList_->setColumnWidth(c, widths[c]);
    dependList_->header()->setStretchLastSection(false);
    dependList_->header()->setSectionResizeMode(QHeaderView::Fixed);
    connect(dependList_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item, int column) {
        if (column == 0 && !filling_)
            dependencyChanged(dependList_->indexOfTopLevelItem(item));
    });
    buttonC_ = loaderButton(body_, "ButtonC", "Send Selected", kPlaces.sendSelected, 100, 20, 50);
    connect(buttonC_, &Button_Class::Click, this, &Vyx_LoaderWin::SendSelected);
    // A view over the objects themselves: a kind holds up to 7000 of them.
    listObj_ = new QTreeView(body_);
    setUpList(listObj_, "ListObj", false, false);
    listObj_->setItemDelegate(new ObjListCells(listObj_));
    objModel_ = new ObjListModel(listObj_);
    listObj_->setModel(objModel_);
    Place(*listObj_, kPlaces.objects);
    setFontSize(listObj_, 12);
    listObj_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The ID and the third column keep their widths; the name takes whatever the list has left.
    listObj_->header()->setStretchLastSection(false);
    listObj_->setColumnWidth(0, 40);
    listObj_->setColumnWidth(2, 60);
    listObj_->header()->setSectionResizeMode(QHeaderView::Fixed);
    listObj_->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    connect(listObj_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // The cells' colours follow the list's first selected row, wherever it moves.
        listObj_->viewport()->update();
        const QModelIndexList chosen = listObj_->selectionModel()->selectedRows();
        if (chosen.isEmpty())
            return;
        // The first selected row in list order.
        const auto first = std::min_element(chosen.cbegin(), chosen.cend(),
            [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
        LoadObject(objModel_->IdAt(first->row()));
    });
    setLab_ = new QLabel(QStringLiteral("Object dependencies:"), body_);
    setLab_->setObjectName(QStringLiteral("SetLab"));
    Place(*setLab_, kPlaces.dependCaption);
    setLab_->setStyleSheet(QStringLiteral("color: #E6E6E6"));
    setFontSize(setLab_, 11);
    buttonO_ = loaderButton(body_, "ButtonO", "Options", kPlaces.options, 35, 35, 35);
    connect(buttonO_, &Button_Class::Click, this, [this] {
        QMenu menu(this);
        const struct
        {
            const char *caption;
            int tag;
        } items[] = { { "Clear All New Destination IDs", 1 }, { "Assign IDs to Empty Locations", 3 },
            { "-", 0 }, { "Select All", 4 }, { "Deselect All", 5 } };
        for (const auto &item : items) {
            if (item.tag == 0)
                menu.addSeparator();
            else
                menu.addAction(QLatin1String(item.caption))->setData(item.tag);
        }
        if (QAction *chosen = menu.exec(OptionsMenuAt()))
            OptionCommand(chosen->data().toInt());
    });
    selectObj_ = new QComboBox(body_);
    selectObj_->setObjectName(QStringLiteral("SelectObj"));
    Place(*selectObj_, kPlaces.kind);
    selectObj_->addItems({ QStringLiteral("Multi"), QStringLiteral("Programs"), QStringLiteral("FX Chains"),
        QStringLiteral("Algorithms") });
    connect(selectObj_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!filling_)
            DisplayObj(index);
    });
    // A view over the listed objects: a listing holds tens of thousands of rows.
    disList_ = new QTreeView(body_);
    setUpList(disList_, "DisList", true, true);
    // Every column keeps the width its listing gives it, "Samples" at the end included.
    disList_->header()->setStretchLastSection(false);
    disModel_ = new DisListModel([] { return Vyx_Loader_VyxPrgC().VyxmOBJ.get(); }, disList_);
    QStringList headings(10);
    headings[0] = QStringLiteral("No. ");
    headings[1] = QStringLiteral("Kind");
    disModel_->setListing(headings, {});
    disList_->setModel(disModel_);
    Place(*disList_, kPlaces.listing);
    setFontSize(disList_, 11);
    for (QWidget *w : std::initializer_list<QWidget *> { dependList_, setLab_, buttonO_, disList_ })
        w->hide();

    // The factory set is built as the window opens, so a damaged factory file is told before the
    // user is asked for a file, not after.
    VyxPrgC().Event_Open();
}

Vyx_LoaderWin::~Vyx_LoaderWin()
{
    delete bar_;
    // A newer window may already work on the content.
    if (!ExistingWindow<Vyx_LoaderWin>() || IsSingleWindow(this))
        VyxPrgC().Event_Close();
}

VyxLoadCont &Vyx_LoaderWin::VyxPrgC() const
{
    return Vyx_Loader_VyxPrgC();
}

QPoint Vyx_LoaderWin::OptionsMenuAt() const
{
    // The window's own place on the screen, then the container's and the button's inside it.
    const QPoint window = geometry().topLeft() + area_->pos();
    return window + body_->pos() + buttonO_->pos() + QPoint(0, buttonO_->height());
}

void Vyx_LoaderWin::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), QColor(0x14, 0x16, 0x18));
}

void Vyx_LoaderWin::ResizeMe()
{
    body_->setGeometry(body_->x(), body_->y(), area_->width(), area_->height() - kPlaces.body.top - 20);
    const int w = body_->width();
    const int h = body_->height();
    dependList_->setGeometry(
        dependList_->x(), dependList_->y(), w - dependList_->x() - 5, h - dependList_->y());
    disList_->setGeometry(disList_->x(), disList_->y(), w - disList_->x() - 5, h - disList_->y());
    listObj_->resize(listObj_->width(), h - listObj_->y());
}

bool Vyx_LoaderWin::LoadTo_ALLarr(bool ask, const QString &path)
{
    QByteArray text;
    QString chosen = path;
    if (ask || path.isEmpty()) {
        if (!Orf_FileM_Module::Open(kWholeInstrumentDialog, text, chosen))
            return false;
    } else {
        text = Orf_FileM_Module::Load_File(path);
    }
    if (text.size() < Loader_Functions::kSmallestFile) {
        // Refused without a word to the user, as the window closes on it; the log keeps why.
        Diagnostics::log(
            QStringLiteral("%1 holds %2 bytes, too few for a Vyx data file").arg(chosen).arg(text.size()));
        return false;
    }
    // A fresh set for every file: objects of an earlier file are never sent with this one.
    VyxLoadCont &content = VyxPrgC();
    content.Empty();
    disModel_->clearRows();  // they were listed from the set just dropped
    const Loader_Functions::LoadReport report
        = Loader_Functions::Load_ALL_User(*content.VyxmOBJ, ROM_Obj_Module::rom_OBJECT.get(), text);
    if (!report.skipped.isEmpty()) {
        Diagnostics::log(report.skipped.join(QLatin1Char(' ')));
        UI().message(QStringLiteral("Some objects of the file were left out:\n")
            + report.skipped.join(QLatin1Char('\n')));
    }
    pathL_->setText(chosen);
    return true;
}

void Vyx_LoaderWin::ShowMe()
{
    if (!LoadTo_ALLarr(true, QString())) {
        close();
        return;
    }
    VyxClass &set = *VyxPrgC().VyxmOBJ;
    // Not a child: the window may be closed and deleted while the dialog is still unwinding.
    SelectLoadALL dialog;
    for (int row : SelectLoadALL::kRows)
        dialog.NObj(row)->setText(
            QStringLiteral("(%1)").arg(Loader_Functions::Display_NofO(set, SelectLoadALL::KindOfRow(row))));
    const qint64 answer = dialog.SelectMode(2, QString());
    if (answer == 1) {
        VyxPrgC().Loaded = true;
        DisplayObj(0);
        show();
        raise();
    } else if (answer == 3) {
        VyxPrgC().Loaded = true;
        DisplayObj(0);
        Write_Module::Spool_USER_ALL(set);
        close();
    } else {
        close();
    }
}

void Vyx_LoaderWin::FileLoadVyxData()
{
    if (LoadTo_ALLarr(true, QString()))
        DisplayObj(0);
}

void Vyx_LoaderWin::DisplayObj(qint64 index)
{
    filling_ = true;
    if (index >= 0 && index < selectObj_->count())
        selectObj_->setCurrentIndex(int(index));
    ModeP = index;
    for (QWidget *w :
        std::initializer_list<QWidget *> { dependList_, disList_, buttonO_, lcdS_, lcdP_, buttonC_, setLab_ })
        w->hide();
    VyxClass *set = VyxPrgC().VyxmOBJ.get();
    objModel_->setObjects(set ? Loader_Functions::UserObjects(*set, Loader_Functions::KindAt(index))
                              : QList<QPair<int, QString>>());
    filling_ = false;
}

void Vyx_LoaderWin::LoadObject(qint64 id)
{
    if (id < 1)
        return;
    VyxLoadCont &content = VyxPrgC();
    switch (ModeP) {
    case 0:
        content.mSetID = id;
        Internal_Load_SETUP();
        lcdS_->show();
        buttonC_->move(552, 0);
        break;
    case 1:
        content.mPrgID = id;
        Internal_Load_PROGRAM();
        lcdP_->show();
        buttonC_->move(608, 10);
        break;
    case 2:
        mFXcID = id;
        buttonC_->move(290, 30);
        buttonC_->show();
        return;
    case 3:
        content.mAlgID = id;
        buttonC_->move(290, 30);
        buttonC_->show();
        return;
    default:
        return;
    }
    disList_->hide();
    buttonC_->show();
    setLab_->show();
}

void Vyx_LoaderWin::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // Closed is gone: the next use builds a new window, even before this one is deleted.
    if (event->isAccepted())
        closed_ = true;
}

Vyx_LoaderWin &Vyx_Loader()
{
    return SingleWindow<Vyx_LoaderWin>();
}

Vyx_LoaderWin *Vyx_LoaderOpen()
{
    return ExistingWindow<Vyx_LoaderWin>();
}

void Vyx_Loader_ShowMe()
{
    Vyx_Loader().ShowMe();
}
