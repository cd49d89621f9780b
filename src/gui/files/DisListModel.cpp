/*
 * Answers a view's questions about the listing from two stored lists, the headings and the
 * entries, which are replaced only inside a model reset. No cell text is kept: data() has the line
 * built from the set store_ returns at that moment, and Cell cuts out the requested column.
 * Changes inside that set therefore show at the next repaint without a reset.
 */
#include "DisListModel.h"

#include <QColor>

namespace {

// The first column of the pair a line fills, by its first three letters in any case; 0 for none.
int pairOf(QStringView line)
{
    const QStringView head = line.left(3);
    const auto is
        = [&](const char *kind) { return head.compare(QLatin1String(kind), Qt::CaseInsensitive) == 0; };
    return is("SET") ? 1 : is("PRG") ? 3 : is("FXC") ? 5 : is("ALG") ? 7 : 0;
}

}  // namespace

DisListModel::DisListModel(std::function<VyxClass *()> store, QObject *parent)
    : QAbstractTableModel(parent)
    , store_(std::move(store))
{
}

void DisListModel::setListing(const QStringList &headings, QList<Write_Module::Listed> rows)
{
    beginResetModel();
    headings_ = headings;
    rows_ = std::move(rows);
    endResetModel();
}

void DisListModel::clearRows()
{
    beginResetModel();
    rows_.clear();
    endResetModel();
}

QString DisListModel::Cell(const QString &line, int row, int column)
{
    if (column == 0)
        return QString::number(row + 1);
    const int pair = pairOf(line);
    // A "PRG" line has pair 3, so it fills columns 3 and 4 and leaves the rest empty.
    if (pair == 0 || (column != pair && column != pair + 1))
        return {};
    if (pair == 7) {
        // "Alg ID# 1025": the ID, and the name algorithms go by.
        const QString id = line.section(QLatin1Char(' '), -1);
        return column == 7 ? id : QStringLiteral("Alg ") + id;
    }
    // Fixed positions: "SET 0012 Brass" gives "0012" from positions 4 to 7 and "Brass" from
    // position 9 on.
    return column == pair ? line.mid(4, 4) : line.mid(9);
}

QBrush DisListModel::Band(int row)
{
    return QBrush(row % 2 == 0 ? QColor(0xF1F6FE) : QColor(Qt::white));
}

int DisListModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(rows_.size());
}

int DisListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(headings_.size());
}

QVariant DisListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    if (role == Qt::DisplayRole) {
        VyxClass *set = store_ ? store_() : nullptr;
        // Without a set the line is empty, yet column 0 still shows its number because Cell
        // answers that column before looking at the line.
        const QString line = set ? Write_Module::ListingLine(*set, rows_[index.row()]) : QString();
        return Cell(line, index.row(), index.column());
    }
    if (role == Qt::BackgroundRole)
        return Band(index.row());
    return {};
}

QVariant DisListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= headings_.size())
        return {};
    return headings_[section];
}
