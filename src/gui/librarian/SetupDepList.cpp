/*
 * Draws the rows of a dependency list as table cells and turns the user's input into two signals.
 * Show rebuilds the cells from the given list, using the alignments that AlignColumn stored. A
 * toggled check box leaves through itemChanged as CellAction, and a left press is caught on the
 * viewport and sent as CellClick. The flag showing_ separates the changes made by Show from those
 * of the user.
 */
#include "SetupDepList.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPointer>

#include "controls/GridLinesDelegate.h"
#include "librarian/DependencyList.h"

SetupDepList::SetupDepList(QWidget *parent)
    : QTableWidget(0, kColumns, parent)
{
    setHorizontalHeaderLabels({ QStringLiteral("Send "), QStringLiteral("Kind"), QStringLiteral("Curr ID"),
        QStringLiteral("New ID"), QStringLiteral("Object"), QStringLiteral("Data - Reload") });
    // The widths add up to 510, which leaves 28 of the 538 pixels the panel gives the list for the
    // frame and the vertical scroll bar.
    const int widths[kColumns] = { 50, 60, 50, 50, 200, 100 };
    for (int c = 0; c < kColumns; ++c) {
        setColumnWidth(c, widths[c]);
        align_[size_t(c)] = Qt::AlignLeft | Qt::AlignVCenter;
    }
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A heading press never re-sorts: the rows stay in the order the arrangement wrote them.
    setSortingEnabled(false);
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    setShowGrid(false);
    // The view does not take ownership of a delegate, so the list is made its parent.
    setItemDelegate(new GridLinesDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setDragEnabled(false);
    // Qt emits itemChanged for changes made by code too, so without the test of showing_ each
    // redraw would report its check boxes as toggled.
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (!showing_ && item->column() == 0)
            emit CellAction(item->row(), item->checkState() == Qt::Checked);
    });
    // Mouse events of a scroll area go to its viewport, not to the table itself, so the filter has
    // to sit there.
    viewport()->installEventFilter(this);
}

// Presses of other buttons and presses outside the cells go on without a signal.
bool SetupDepList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        const QModelIndex cell = indexAt(press->position().toPoint());
        if (press->button() == Qt::LeftButton && cell.isValid()) {
            // Taken at the press, before the list's own handling, which then goes on as usual;
            // what the host opens meanwhile may end the window and this list with it.
            const QPointer<QWidget> list(this);
            // A receiver may delete this list during the signal. The guard is a local, so it can
            // still be read then, and returning true keeps the event from going on to the deleted
            // widget.
            emit CellClick(cell.row(), cell.column());
            if (!list)
                return true;
        }
    }
    return QTableWidget::eventFilter(watched, event);
}

// Rows count from 0, so the first is tinted and the second white.
QColor SetupDepList::RowColour(int row)
{
    return row % 2 == 0 ? QColor(0xF1, 0xF6, 0xFE) : QColor(Qt::white);
}

// The alignment is stored for later redraws and also given to the cells already there. Vertical
// centring is added here, so callers pass only the horizontal part; a column outside 0 to 5 is
// ignored.
void SetupDepList::AlignColumn(int column, Qt::Alignment alignment)
{
    if (column < 0 || column >= kColumns)
        return;
    align_[size_t(column)] = alignment | Qt::AlignVCenter;
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem *cell = item(r, column))
            cell->setTextAlignment(align_[size_t(column)]);
}

void SetupDepList::Show(const DependencyList &list)
{
    showing_ = true;
    // Read before the row count changes, which can move or clear the current row. With row 7
    // current, a new list of 5 rows gets no row selected again, while one of 8 rows does.
    const int keep = currentRow();
    setRowCount(int(list.count()));
    for (int r = 0; r < list.count(); ++r) {
        const DependencyList::Row &row = list.rows[r];
        for (int c = 0; c < kColumns; ++c) {
            auto *cell = new QTableWidgetItem(row.cells[size_t(c)]);
            cell->setBackground(RowColour(r));
            cell->setTextAlignment(align_[size_t(c)]);
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (c == 0) {
                flags |= Qt::ItemIsUserCheckable;
                cell->setCheckState(row.checked ? Qt::Checked : Qt::Unchecked);
            }
            if (c == 4 && row.bold) {
                QFont f = font();
                f.setBold(true);
                cell->setFont(f);
            }
            cell->setFlags(flags);
            // The table owns the cell from here on and deletes the one that stood in its place.
            setItem(r, c, cell);
        }
    }
    if (keep >= 0 && keep < rowCount())
        selectRow(keep);
    // The list decides whether the widget is on view at all; the panel's prepareList sets that
    // flag at the end of a fill.
    setVisible(list.visible);
    showing_ = false;
}
