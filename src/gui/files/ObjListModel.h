#pragma once
#include <QAbstractTableModel>
#include <QList>
#include <QPair>
#include <QString>

// The rows of the data window's object list: the objects of one kind, ascending, the ID in four
// digits in column 0 and the name in column 1; column 2 stays empty. A kind of 7000 objects is
// listed at once, the cells made only for the rows drawn.
class ObjListModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Replaces every row: ID and name, in list order.
    void setObjects(QList<QPair<int, QString>> objects);
    // The ID of the object at that row; 0 for no row.
    int IdAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<QPair<int, QString>> objects_;
};
