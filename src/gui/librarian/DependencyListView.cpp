/*
 * Draws a plain dependency list as a table and carries check box toggles back into it. The list is
 * held by pointer and is the source: refresh builds new cells from its rows, and a toggle is the
 * one edit that flows the other way, ending in checkToggled. The two directions share filling_,
 * which keeps cells built by refresh from being taken for user toggles.
 */
#include "DependencyListView.h"

#include <QHeaderView>

#include "controls/GridLinesDelegate.h"

DependencyListView::DependencyListView(QWidget *parent)
    : QTableWidget(0, int(kHeadings.size()), parent)
{
    alignments_.fill(Qt::AlignLeft | Qt::AlignVCenter);
    setHorizontalHeaderLabels(kHeadings);
    QHeaderView *head = horizontalHeader();
    head->setSectionResizeMode(QHeaderView::Fixed);
    head->setSectionsMovable(false);
    head->setSortIndicatorShown(false);
    head->setSectionsClickable(false);  // a heading press never sorts nor selects
    for (int c = 0; c < int(kWidths.size()); ++c)
        setColumnWidth(c, kWidths[size_t(c)]);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(20);
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setShowGrid(false);
    setItemDelegate(new GridLinesDelegate(this));
    connect(this, &QTableWidget::itemChanged, this, &DependencyListView::onItemChanged);
}

void DependencyListView::setColumnAlignment(int column, Qt::Alignment alignment)
{
    // A column outside the six is ignored. Vertical centring is added here, so callers pass just
    // the horizontal part.
    if (column >= 0 && column < int(alignments_.size()))
        alignments_[size_t(column)] = alignment | Qt::AlignVCenter;
}

void DependencyListView::refresh()
{
    // setItem raises itemChanged, so the flag must be up before the first cell goes in and come
    // down after the last one.
    filling_ = true;
    const int rows = list_ ? int(list_->count()) : 0;
    setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        const DependencyList::Row &row = list_->rows[r];
        const QBrush band(r % 2 == 0 ? kEvenRow : QColor(Qt::white));
        for (int c = 0; c < columnCount(); ++c) {
            // Column 0 shows just its check box, so its text stays empty. The table takes
            // ownership of the cell in setItem and deletes the one it replaces.
            auto *cell = new QTableWidgetItem(c == 0 ? QString() : row.cells[size_t(c)]);
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (c == 0) {
                flags |= Qt::ItemIsUserCheckable;
                cell->setCheckState(row.checked ? Qt::Checked : Qt::Unchecked);
            }
            cell->setFlags(flags);
            cell->setTextAlignment(alignments_[size_t(c)]);
            cell->setBackground(band);
            if (c == 4 && row.bold) {
                QFont f = cell->font();
                f.setBold(true);
                cell->setFont(f);
            }
            setItem(r, c, cell);
        }
    }
    setVisible(list_ && list_->visible);
    filling_ = false;
}

qint64 DependencyListView::layerTag(int row) const
{
    // Without a list, or with a row outside it, the tag is 0.
    return list_ && row >= 0 && row < list_->count() ? list_->rows[row].layer : 0;
}

void DependencyListView::onItemChanged(QTableWidgetItem *item)
{
    // The row check covers a list that has shrunk since the last refresh, when the table still
    // shows the old rows.
    if (filling_ || !list_ || item->column() != 0 || item->row() >= list_->count())
        return;
    const bool on = item->checkState() == Qt::Checked;
    DependencyList::Row &row = list_->rows[item->row()];
    // itemChanged also fires for changes other than the check state; an unchanged state is not
    // reported.
    if (row.checked == on)
        return;
    row.checked = on;
    emit checkToggled(item->row(), on);
}
