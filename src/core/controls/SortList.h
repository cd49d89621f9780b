#pragma once
#include <QList>
#include <QString>

// The working list behind a grid's name views: rows of an object ID as decimal text (column 0) and
// the object's name (column 1). Never shown.
class SortList
{
public:
    struct Row
    {
        QString id;
        QString name;
    };

    void DeleteAllRows() { rows_.clear(); }
    void AddRow(const QString &id, const QString &name) { rows_.append({ id, name }); }
    int ListCount() const { return int(rows_.size()); }
    const QString &Cell(int row, int column) const
    {
        return column == 0 ? rows_.at(row).id : rows_.at(row).name;
    }
    // Sorts on the names, ascending; rows with equal names keep their order.
    void SortOnName();
    // Whether name a comes before name b in a name view: A to Z, whatever the case.
    static bool NameBefore(const QString &a, const QString &b)
    {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    }
    // The leading decimal number of a row's column 0, truncated; 0 when it has none.
    qint64 IdAt(int row) const;

private:
    QList<Row> rows_;
};
