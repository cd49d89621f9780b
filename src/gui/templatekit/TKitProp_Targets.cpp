// The panel's target list: a row per target of the control shown, each click or keystroke in a
// row written into that target at once, and the grouped chooser of layer parameters.
#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "ParameterKIT.h"
#include "TKitCon.h"
#include "TKitProp.h"
#include "TKitWindow.h"
#include "app/UserInterface.h"
#include "controls/GridLinesDelegate.h"
#include "controls/PopupMenu.h"
#include "params/GEN_StrLayer_Module.h"
#include "params/LayerParamGroups.h"

namespace {

// The order is shared with the header labels, the widths and the texts in appendRow. kActive also
// ends the loop over the text cells there, so it must stay last.
enum Column { kNo = 0, kIndex = 1, kParameter = 2, kLayer = 3, kMin = 4, kMax = 5, kActive = 6 };

}  // namespace

// Cells being typed into hand every keystroke to the panel, which writes the row at once; the
// cell already holds its final text when the editor closes, so closing writes nothing more.
class TKitProp::CellDelegate : public GridLinesDelegate
{
public:
    // Solid lines between the rows, dotted ones between the columns.
    explicit CellDelegate(TKitProp *panel)
        : GridLinesDelegate(panel, RowLines::Solid)
        , panel_(panel)
    {
    }
    QWidget *createEditor(
        QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        auto *editor = new QLineEdit(parent);
        const int row = index.row(), column = index.column();
        // textEdited fires for typing only, so loading the cell's text into the editor writes
        // nothing to the target. Row and column are fixed when the editor opens; cellEdited checks
        // the row again.
        connect(editor, &QLineEdit::textEdited, panel_,
            [panel = panel_, row, column](const QString &text) { panel->cellEdited(row, column, text); });
        return editor;
    }
    // The row a keystroke writes may rewrite the cell being typed into (a number read from what
    // was typed so far); the editor keeps the user's own text until it closes.
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        if (!static_cast<QLineEdit *>(editor)->isModified())
            QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget *, QAbstractItemModel *, const QModelIndex &) const override { }

private:
    TKitProp *panel_;
};

void TKitProp::ListP_Open()
{
    list_->setHorizontalHeaderLabels({ QStringLiteral("No."), QStringLiteral("Index"),
        QStringLiteral("Parameter"), QStringLiteral("Layer"), QStringLiteral("Min"), QStringLiteral("Max"),
        QStringLiteral("Active") });
    // The widths add up to 490 of the list's 523 pixels, leaving room for the frame and the
    // vertical scroll bar, since the horizontal one is switched off.
    const int widths[] = { 40, 50, 200, 50, 40, 60, 50 };
    QHeaderView *header = list_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsMovable(false);
    header->setSectionsClickable(true);
    for (int c = 0; c < 7; ++c)
        list_->setColumnWidth(c, widths[c]);
    list_->verticalHeader()->hide();
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The list never opens an editor by itself; cellClicked does it, for cells that
    // ListP_CellClick has made editable.
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setDragDropMode(QAbstractItemView::NoDragDrop);
    list_->setSortingEnabled(false);
    list_->setShowGrid(false);
    list_->setItemDelegate(new CellDelegate(this));
    connect(header, &QHeaderView::sectionClicked, this, [this](int c) { ListP_HeaderPressed(c); });
    // The click's handler runs before the list selects the row on the press, so that it can keep
    // the list from handling the click at all.
    list_->viewport()->installEventFilter(this);
    connect(list_, &QTableWidget::cellClicked, this, &TKitProp::cellClicked);
    connect(list_, &QTableWidget::cellChanged, this, &TKitProp::cellChanged);
}

// A missing cell reads as empty text and a missing box as unticked. The No. column is left out, as
// it is not part of a target.
KitTargets::TargetRow TKitProp::row(qint64 r) const
{
    const auto text = [this, r](int c) {
        const QTableWidgetItem *item = list_->item(int(r), c);
        return item ? item->text() : QString();
    };
    const QTableWidgetItem *box = list_->item(int(r), kActive);
    return { text(kIndex), text(kParameter), text(kLayer), text(kMin), text(kMax),
        box && box->checkState() == Qt::Checked };
}

void TKitProp::setCell(qint64 r, qint64 c, const QString &text)
{
    // The flag is a plain bool, not a counter: code that sets it and then calls setCell would find
    // it cleared afterwards.
    fillingCells_ = true;
    if (QTableWidgetItem *item = list_->item(int(r), int(c)))
        item->setText(text);
    fillingCells_ = false;
}

// Layer and Active are left as they are, so giving a row another parameter keeps its layer and its
// tick. Whatever callers pass for those two is ignored.
void TKitProp::setRow(qint64 r, const KitTargets::TargetRow &row)
{
    setCell(r, kIndex, row.index);
    setCell(r, kParameter, row.name);
    setCell(r, kMin, row.min);
    setCell(r, kMax, row.max);
}

void TKitProp::appendRow(qint64 number, const KitTargets::TargetRow &row)
{
    // Putting an item into the table raises cellChanged too; without the flag, placing the Active
    // box would commit the row to the target while it is still being loaded.
    fillingCells_ = true;
    const int r = list_->rowCount();
    list_->insertRow(r);
    const QString texts[] = { QString::number(number), row.index, row.name, row.layer, row.min, row.max };
    for (int c = 0; c < kActive; ++c) {
        auto *item = new QTableWidgetItem(texts[c]);
        // Text cells start read-only. A click on Index, Min or Max adds the editable flag; the
        // other columns never get it.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        list_->setItem(r, c, item);
    }
    auto *box = new QTableWidgetItem;
    box->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    box->setCheckState(row.active ? Qt::Checked : Qt::Unchecked);
    list_->setItem(r, kActive, box);
    fillingCells_ = false;
}

void TKitProp::SetParArray(qint64 i, qint64 r)
{
    if (r < 0)
        return;
    // The whole row is read back from the cells and committed, whichever cell changed, so the
    // cells must hold their new text before this call.
    if (ParameterKIT *c = control(i))
        KitTargets::CommitRow(*c, list_->rowCount(), r, row(r));
}

void TKitProp::AddParam()
{
    // A control holds 401 targets; a row beyond them could never be written.
    if (list_->rowCount() >= KitMath::kTargetSlots) {
        UI().message(QStringLiteral("A control holds at most %1 targets.").arg(KitMath::kTargetSlots));
        return;
    }
    appendRow(list_->rowCount() + 1, KitTargets::FreshRow());
}

void TKitProp::RemoveParArray(qint64 i, qint64 r)
{
    if (r < 0)
        return;
    if (ParameterKIT *c = control(i))
        KitTargets::RemoveRow(*c, r);
}

bool TKitProp::ListP_CellClick(qint64 r, qint64 c, qint64, qint64)
{
    // Both menus open at fixed offsets from the list's top left corner, whichever row was clicked.
    const QPoint list = list_->mapToGlobal(QPoint(0, 0));
    switch (c) {
    case kIndex:
    case kMin:
    case kMax:
        if (QTableWidgetItem *item = list_->item(int(r), int(c)))
            item->setFlags(item->flags() | Qt::ItemIsEditable);
        // The click alone commits the row, before anything is typed. Returning false lets the list
        // finish the click, which then raises cellClicked and opens the editor.
        SetParArray(PIndex, r);
        return false;
    case kParameter: {
        const qint64 n = PopLayParInx(list.x() + 100, list.y());
        if (n == -1)
            return true;
        // The row goes from the list first and the target after it. The click is consumed because
        // the row it hit is gone, and the list would otherwise act on the one that moved up into
        // its place.
        if (n == kNoneChosen) {
            list_->removeRow(int(r));
            RemoveParArray(PIndex, r);
            return true;
        }
        // The chosen number is used directly as an index into LR_Min and LR_Max, so the row starts
        // with the parameter's full range.
        setRow(r,
            { QString::number(n), GEN_StrLayer_Module::LayerParamName(n), {},
                QString::number(GEN_StrLayer_Module::LR_Min[size_t(n)]),
                QString::number(GEN_StrLayer_Module::LR_Max[size_t(n)]), false });
        SetParArray(PIndex, r);
        return false;
    }
    case kLayer: {
        QStringList layers;
        for (int k = 1; k <= 32; ++k)
            layers << QStringLiteral("Layer ") + QString::number(k);
        // The menu counts from 0 and the cell from 1: choosing Layer 5 returns 4 and writes 5. A
        // dismissed menu leaves the cell alone, though the row is still committed.
        const qint64 k = TKitCon::KitPopMenu(layers, list.x() + 320, list.y());
        if (k >= 0)
            setCell(r, kLayer, QString::number(k + 1));
        SetParArray(PIndex, r);
        return false;
    }
    default:
        // For the Active box this commits the state before the click; the list toggles the box
        // afterwards, and cellChanged then commits the new one.
        SetParArray(PIndex, r);
        return false;
    }
}

bool TKitProp::ListP_HeaderPressed(qint64)
{
    return true;
}

void TKitProp::ListP_CellTextChange(qint64 r, qint64 c)
{
    if (c == kIndex) {
        const auto catalogued = [](qint64 n) { return !GEN_StrLayer_Module::LayerParamName(n).isEmpty(); };
        // The lookup runs at every keystroke in the Index cell: typing 12 looks up 1 first, then
        // 12. Each hit replaces the name, Min and Max, hand-typed limits included; a miss puts a
        // fresh row's values there.
        const qint64 n = KitTargets::IndexParam(row(r).index, catalogued);
        if (n < 0)
            setRow(r, KitTargets::FreshRow());
        else
            setRow(r,
                { QString::number(n), GEN_StrLayer_Module::LayerParamName(n), {},
                    QString::number(GEN_StrLayer_Module::LR_Min[size_t(n)]),
                    QString::number(GEN_StrLayer_Module::LR_Max[size_t(n)]), false });
    }
    SetParArray(PIndex, r);
}

bool TKitProp::listMouseEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto *press = static_cast<QMouseEvent *>(event);
        // A release can fail to arrive here, for instance when a menu opened by the press receives
        // it, so a leftover flag is cleared before it can swallow the release of a later click.
        swallowRelease_ = false;
        // A click on a cell is a click with any button.
        const QPoint at = press->position().toPoint();
        const QModelIndex cell = list_->indexAt(at);
        if (!cell.isValid())
            return false;
        // The position of the press decides the cell, and a double click takes the same path,
        // since Qt sends it in place of the second press.
        swallowRelease_ = ListP_CellClick(cell.row(), cell.column(), at.x(), at.y());
        return swallowRelease_;
    }
    case QEvent::MouseButtonRelease:
        if (!swallowRelease_)
            return false;
        swallowRelease_ = false;
        return true;
    default:
        return false;
    }
}

void TKitProp::cellClicked(int r, int c)
{
    QTableWidgetItem *item = list_->item(r, c);
    // The flag is tested first because this signal comes for every column, and only cells made
    // editable by the press may open.
    if (item && (item->flags() & Qt::ItemIsEditable))
        list_->editItem(item);
}

void TKitProp::cellChanged(int r, int c)
{
    // The list toggles the Active box itself; the target follows the box whenever it changes.
    if (!fillingCells_ && c == kActive)
        SetParArray(PIndex, r);
}

void TKitProp::cellEdited(int r, int c, const QString &text)
{
    // The editor remembers the row it was opened on, and the list may have become shorter since.
    if (r >= list_->rowCount())
        return;
    // The text goes into the cell first, because ListP_CellTextChange reads the row back from the
    // cells.
    setCell(r, c, text);
    ListP_CellTextChange(r, c);
}

void TKitProp::PushAdd_Action()
{
    AddParam();
}

void TKitProp::PushA_Action()
{
    TKit().KitC()->AddControl(true);
}

void TKitProp::PushO_Action()
{
    hide();
    // The menu entry that toggles the panel has to follow, or it would still offer to hide a panel
    // that is already hidden.
    if (QAction *item = TKit().ViewHidePanel())
        item->setText(QStringLiteral("Show Property Panel"));
}

// Each entry carries its parameter number unshifted, so 0 is a real choice and only an entry
// without data, or none at all, gives -1. kNoneChosen must stay outside the parameter numbers.
qint64 TKitProp::PopLayParInx(qint64 x, qint64 y)
{
    QMenu root;
    root.addAction(QStringLiteral("    NONE "))->setData(kNoneChosen);
    for (const GEN_StrLayer_Module::LayerParamGroup &group : GEN_StrLayer_Module::kLayerParamGroups) {
        QMenu *sub = root.addMenu(QString::fromLatin1(group.title));
        for (const int n : group.members())
            sub->addAction(GEN_StrLayer_Module::LR_Label[size_t(n)])->setData(qint64(n));
    }
    const QAction *chosen = PopupMenu::exec(root, QPoint(int(x), int(y)));
    return chosen && chosen->data().isValid() ? chosen->data().toLongLong() : -1;
}
