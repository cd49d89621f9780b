/*
 * Feeds a view from one list of ID and name pairs, swapped whole; the view then asks for counts
 * and cell text as it draws.
 */
#include "ObjListModel.h"

#include "model/NamedImage.h"

void ObjListModel::setObjects(QList<QPair<int, QString>> objects)
{
    // The reset makes views drop indexes and selection of the old rows.
    beginResetModel();
    objects_ = std::move(objects);
    endResetModel();
}

int ObjListModel::IdAt(int row) const
{
    return row >= 0 && row < objects_.size() ? objects_[row].first : 0;
}

int ObjListModel::rowCount(const QModelIndex &parent) const
{
    // Cells have no children, so a tree view shows a flat list.
    return parent.isValid() ? 0 : int(objects_.size());
}

int ObjListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant ObjListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= objects_.size())
        return {};
    const QPair<int, QString> &object = objects_[index.row()];
    switch (index.column()) {
    case 0:
        return QString::fromLatin1(NamedImage::IdText(object.first));
    case 1:
        return object.second;
    default:
        return QString();
    }
}
