/*
 * Asks the user which ID an arrangement's object should move to. ObjSelectModel lists the stored
 * objects of one kind beside the objects the arrangement already sends to each ID, and
 * ObjSelectDialog keeps the selected row and the typed number in step. The answer travels in
 * NewDest: selecting a row sets it, a button may replace it through finish, and ShowMe returns it
 * once the modal loop ends. WindowPicker offers the same question through the ObjSelectPicker
 * interface after Install has run.
 */
#include "ObjSelectWindow.h"

#include <QCloseEvent>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

#include "app/Declaration_Module.h"
#include "controls/SingleWindows.h"
#include "controls/TextLength.h"
#include "controls/WidgetPlacement.h"
#include "librarian/SetupArrangeClass.h"
#include "model/Loader_declar.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace {

const QColor kEvenRow(0xF1, 0xF6, 0xFE);

// Pads with zeros to four digits, so 7 becomes "0007"; a longer number keeps all its digits.
QString id4(qint64 id)
{
    return QStringLiteral("%1").arg(id, 4, 10, QLatin1Char('0'));
}

enum class Class { Program, Chain, Algorithm, None };

// The insert and aux kinds, layer inserts included, all draw on the one store of effect chains. An
// unknown kind gives None, which leads to an empty list.
Class classOf(const QString &kind)
{
    using SA = SetupArrangeClass;
    if (kind == SA::kProg)
        return Class::Program;
    if (kind == SA::kIns || kind == SA::kAux1 || kind == SA::kAux2 || kind == SA::kLrIns)
        return Class::Chain;
    if (kind == SA::kLrAlg)
        return Class::Algorithm;
    return Class::None;
}

// The highest ID of the class, which sets the number of rows and so the largest number the dialog
// accepts.
int rangeOf(Class c)
{
    switch (c) {
    case Class::Program:
        return Loader_declar::OBJrange_Prg;
    case Class::Chain:
        return Loader_declar::OBJrange_Fxc;
    case Class::Algorithm:
        return Loader_declar::OBJrange_alg;
    default:
        return 0;
    }
}

// A missing store or an ID past the store's end gives an empty name, so the list can show rows the
// store has no entry for. Algorithms get a name made from their number, such as "Alg 12", and only
// if the store reports them OK.
QString storedName(VyxClass *store, Class c, int id)
{
    if (!store)
        return {};
    if (c == Class::Program)
        return id < VyxClass::kStoreEntries ? QString::fromLatin1(store->Program(id).Name()) : QString();
    if (c == Class::Chain)
        return id < VyxClass::kChainEntries ? QString::fromLatin1(store->FXXChain(id).Name()) : QString();
    if (c == Class::Algorithm && id < VyxClass::kStoreEntries && store->Alg(id).OK())
        return QStringLiteral("Alg %1").arg(id);
    return {};
}

// clang-format off
// Where the dialog puts its widgets.
struct DestinationPlaces
{
    WidgetPlace newObject, id, withCaption, currentObject, objects, assignEmpty, sequential;
    WidgetPlace cancel, select;
};
constexpr DestinationPlaces kPlaces{
    .newObject =     {.left = 3, .top = 0, .width = 384, .height = 16},
    .id =            {.left = 290, .top = 11, .width = 80, .height = 22},
    .withCaption =   {.left = 0, .top = 14, .width = 112, .height = 16},
    .currentObject = {.left = 3, .top = 28, .width = 384, .height = 16},
    .objects =       {.left = 0, .top = 47, .width = 390, .height = 257},
    .assignEmpty =   {.left = 183, .top = 314, .width = 196, .height = 18},
    .sequential =    {.left = 183, .top = 341, .width = 196, .height = 18},
    .cancel =        {.left = 183, .top = 368, .width = 80, .height = 18},
    .select =        {.left = 299, .top = 368, .width = 80, .height = 18},
};
// clang-format on

}  // namespace

void ObjSelectModel::fill(VyxClass *store, const SetupArrangeClass &a, const QString &kind)
{
    // The reset also clears the view's selection, which is why the dialog selects a row only after
    // filling.
    beginResetModel();
    const Class c = classOf(kind);
    const int range = rangeOf(c);
    objects_.clear();
    objects_.reserve(range);
    // IDs start at 1 and rows at 0: row r holds ID r + 1 in both columns of names.
    for (int id = 1; id <= range; ++id)
        objects_.append(storedName(store, c, id));
    destinations_ = QStringList(range, QString());
    // Where the arrangement's objects are going, named as the store knows them now; a later
    // member that lands on the same ID wins.
    auto mark = [&](qint64 current, qint64 next) {
        // A new ID of 0 or less means the object stays where it is. Object 12 with new ID 40 puts
        // its name on row 39, the row of ID 40; with new ID 0 it marks row 11, its own.
        const qint64 to = next > 0 ? next : current;
        if (to > 0 && to <= range)
            destinations_[int(to - 1)] = storedName(store, c, int(current));
    };
    // Algorithms and unknown kinds skip the loop, so their Destination column stays empty.
    for (int p = 0; p < SetupArrangeClass::kSlots && c != Class::Algorithm && c != Class::None; ++p) {
        const size_t s = size_t(p);
        if (c == Class::Program) {
            mark(a.IDP_PN[s], a.nIDP_PN[s]);
            continue;
        }
        // The order decides who wins a shared ID: within a slot the layer inserts come after the
        // slot's own insert and aux chains, and later slots come after earlier ones.
        mark(a.IDP_Ins[s], a.nIDP_Ins[s]);
        mark(a.IDP_Aux1[s], a.nIDP_Aux1[s]);
        mark(a.IDP_Aux2[s], a.nIDP_Aux2[s]);
        for (int l = 0; l < SetupArrangeClass::kLayers; ++l)
            mark(a.IDL_Ins[s][size_t(l)], a.nIDL_Ins[s][size_t(l)]);
    }
    endResetModel();
}

int ObjSelectModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, so any valid parent reports none.
    return parent.isValid() ? 0 : int(objects_.size());
}

int ObjSelectModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant ObjSelectModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int r = index.row();
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == 0)
            return id4(r + 1);
        return index.column() == 1 ? objects_[r] : destinations_[r];
    case Qt::BackgroundRole:
        return r % 2 == 0 ? kEvenRow : QColor(Qt::white);
    case Qt::FontRole:
        // Only a filled Destination cell is set in italics; the other cells keep the view's font.
        if (index.column() == 2 && !destinations_[r].isEmpty()) {
            QFont f;
            f.setItalic(true);
            return f;
        }
        return {};
    default:
        return {};
    }
}

QVariant ObjSelectModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const char *const headings[] = { "ID#", "Object", "Destination" };
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 3)
        return QString::fromLatin1(headings[section]);
    return {};
}

ObjSelectDialog::ObjSelectDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Select new destination..."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(390, 396);
    setModal(true);
    QFont bold;
    bold.setBold(true);
    newD_ = new QLabel(QStringLiteral("-"), this);
    Place(*newD_, kPlaces.newObject);
    newD_->setFont(bold);
    eft_ = new QLineEdit(this);
    Place(*eft_, kPlaces.id);
    TakeAnyLength(*eft_);
    auto *with = new QLabel(QStringLiteral("With:"), this);
    Place(*with, kPlaces.withCaption);
    curD_ = new QLabel(QStringLiteral("-"), this);
    Place(*curD_, kPlaces.currentObject);
    curD_->setFont(bold);
    model_ = new ObjSelectModel(this);
    list_ = new QTableView(this);
    Place(*list_, kPlaces.objects);
    // The model must be set before the column widths, which need existing columns, and before the
    // selectionChanged connection below, because setModel gives the view a new selection model.
    list_->setModel(model_);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSortingEnabled(false);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->verticalHeader()->hide();
    list_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list_->verticalHeader()->setDefaultSectionSize(18);
    list_->horizontalHeader()->setSortIndicatorShown(false);
    list_->setColumnWidth(0, 50);
    list_->setColumnWidth(1, 180);
    list_->horizontalHeader()->setStretchLastSection(true);
    QFont small;
    small.setPixelSize(11);
    auto button = [&](const char *caption, QRect at) {
        auto *b = new QPushButton(QString::fromLatin1(caption), this);
        b->setGeometry(at);
        b->setFont(small);
        // Buttons in a dialog are auto-default unless told otherwise, and one with the focus would
        // take Enter away from "Select".
        b->setAutoDefault(false);
        return b;
    };
    seqUU_ = button("Assign IDs to Empty Locations", RectOf(kPlaces.assignEmpty));
    seqP_ = button("Select and make it sequential", RectOf(kPlaces.sequential));
    canP_ = button("Cancel", RectOf(kPlaces.cancel));
    selP_ = button("Select", RectOf(kPlaces.select));
    selP_->setDefault(true);
    setTabOrder(list_, selP_);
    setTabOrder(selP_, canP_);
    setTabOrder(canP_, eft_);
    setTabOrder(eft_, seqP_);
    setTabOrder(seqP_, seqUU_);

    // Table and ID field drive each other through these two handlers; gonX and the unchanged
    // selection stop the echo.
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &ObjSelectDialog::selectionChanged);
    connect(list_, &QTableView::doubleClicked, this, [this] { finish(NewDest); });
    connect(eft_, &QLineEdit::textChanged, this, &ObjSelectDialog::textChanged);
    connect(selP_, &QPushButton::clicked, this, [this] { finish(NewDest); });
    // Cancel answers -1, which cannot be mistaken for a selected ID, as those start at 1.
    connect(canP_, &QPushButton::clicked, this, [this] { finish(-1); });
    // The chosen ID and the wish for sequential numbering share one number: the caller gets the ID
    // plus kSequential and has to take the offset off again.
    connect(seqP_, &QPushButton::clicked, this, [this] { finish(NewDest + ObjSelectPicker::kSequential); });
    // Here the selected ID is dropped, and the answer is the kAssignEmpty code alone.
    connect(seqUU_, &QPushButton::clicked, this, [this] { finish(ObjSelectPicker::kAssignEmpty); });
}

// Reads the number at the start of the text and ignores what follows: "12abc" gives 12, "-5x"
// gives -5, and "abc" or an empty text gives 0.
qint64 ObjSelectDialog::LeadingNumber(const QString &text)
{
    const QString t = text.trimmed();
    int end = 0;
    if (end < t.size() && (t[end] == QLatin1Char('-') || t[end] == QLatin1Char('+')))
        ++end;
    const int digitsFrom = end;
    // Stopping at 18 digits keeps the value within qint64; a longer run is cut to its first 18
    // digits instead of failing the conversion.
    while (end < t.size() && end - digitsFrom < 18 && t[end].isDigit())
        ++end;
    if (end == digitsFrom)
        return 0;
    return t.left(end).toLongLong();
}

void ObjSelectDialog::Prepare(
    SetupArrangeClass &arrangement, const QString &kind, qint64 present, const QString &name)
{
    // Filling comes first, since the range check and the selection below depend on the new rows.
    model_->fill(Vyx_Program_Setup_Module::VyxOBJ(), arrangement, kind);
    curD_->setText(id4(present) + QStringLiteral("    ") + name);
    if (present >= 1 && present <= model_->rowCount())
        selectRow(int(present - 1));
    // Selecting the row has already written this number. The line matters for an ID outside the
    // list, such as 0: the field shows it, textChanged ignores it, and no row is selected.
    eft_->setText(QString::number(present));
}

qint64 ObjSelectDialog::ShowMe(
    SetupArrangeClass &arrangement, const QString &kind, qint64 present, const QString &name)
{
    Prepare(arrangement, kind, present, name);
    // Blocks until the dialog closes. The result of exec is not used, because NewDest alone
    // carries the answer, even after Cancel.
    exec();
    return NewDest;
}

void ObjSelectDialog::selectRow(int row)
{
    const QModelIndex at = model_->index(row, 0);
    list_->selectionModel()->select(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Moves the keyboard position to the row as well, so the arrow keys go on from there; NoUpdate
    // leaves the selection just made as it is.
    list_->selectionModel()->setCurrentIndex(at, QItemSelectionModel::NoUpdate);
    list_->scrollTo(at);
}

void ObjSelectDialog::selectionChanged()
{
    const QModelIndexList rows = list_->selectionModel()->selectedRows();
    // A cleared selection keeps the last NewDest and its caption.
    if (rows.isEmpty())
        return;
    const int row = rows.first().row();
    NewDest = row + 1;
    // When the selection comes from typing, the field is left alone; otherwise "007" would turn
    // into "7" under the user's hands. When it comes from the list, setText leads to textChanged,
    // which selects the same row again, and with nothing changed the chain ends.
    if (!gonX)
        eft_->setText(QString::number(NewDest));
    newD_->setText(id4(NewDest) + QStringLiteral("    ") + model_->objectText(row));
}

void ObjSelectDialog::textChanged(const QString &text)
{
    const qint64 n = LeadingNumber(text);
    // An empty, half-typed or out-of-range number leaves the previous row selected, so "Select"
    // then still answers with that row's ID.
    if (n < 1 || n > model_->rowCount())
        return;
    gonX = true;
    selectRow(int(n - 1));
    gonX = false;
}

void ObjSelectDialog::finish(qint64 result)
{
    // Must be set before accept, as ShowMe reads NewDest as soon as exec returns.
    NewDest = result;
    accept();
}

void ObjSelectDialog::keyPressEvent(QKeyEvent *event)
{
    // No button answers Escape: the picker is left through its buttons or its close box.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ObjSelectDialog::closeEvent(QCloseEvent *event)
{
    // The close box keeps the selected ID, as "Select" does.
    event->accept();
    // The base handler rejects the dialog, which ends exec without touching NewDest.
    QDialog::closeEvent(event);
}

// A dialog that is still visible is kept and returned, since its own exec may be running.
ObjSelectDialog &ObjSelect_Window()
{
    // A closed dialog is gone: every question gets a freshly built one.
    if (ObjSelectDialog *open = ExistingWindow<ObjSelectDialog>(); open && !open->isVisible())
        delete open;
    return SingleWindow<ObjSelectDialog>();
}

namespace {

class WindowPicker : public ObjSelectPicker
{
public:
    qint64 ShowMe(
        SetupArrangeClass &arrangement, const QString &kind, qint64 present, const QString &name) override
    {
        // The window is looked up for each question and no pointer is kept, because the previous
        // dialog may have been deleted.
        return ObjSelect_Window().ShowMe(arrangement, kind, present, name);
    }
};

}  // namespace

void ObjSelectDialog::Install()
{
    // Only the address is handed over, so the picker is static and outlives this call; installing
    // again passes the same object.
    static WindowPicker picker;
    ObjSelectPicker::install(&picker);
}
