#pragma once
#include <QAbstractTableModel>
#include <QBrush>
#include <QList>
#include <QStringList>
#include <functional>

#include "objects/Write_Module.h"

class VyxClass;

// The rows of the data window's dependency table: one listed object per row, its line made and cut
// into cells only when the view draws the row, so a listing of tens of thousands of objects shows
// at once. Column 0 numbers the rows from 1; a "SET", "PRG" or "FXC" line puts its ID and name into
// that kind's pair of columns (1-2, 3-4, 5-6), an algorithm line its ID and "Alg " + ID into
// columns 7-8. Rows read in bands, light blue first.
class DisListModel : public QAbstractTableModel
{
public:
    // The lines are made from the set that store gives when a row is drawn.
    DisListModel(std::function<VyxClass *()> store, QObject *parent);

    // Replaces the headings (one per column) and every row.
    void setListing(const QStringList &headings, QList<Write_Module::Listed> rows);
    // No rows, as when the set they were listed from is gone.
    void clearRows();
    // The text of a cell of a listing line shown at that row.
    static QString Cell(const QString &line, int row, int column);
    // The background of a row of the window's tables: light blue on even rows, white on odd ones.
    static QBrush Band(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::function<VyxClass *()> store_;
    QStringList headings_;
    QList<Write_Module::Listed> rows_;
};
