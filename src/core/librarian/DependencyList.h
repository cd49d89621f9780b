#pragma once
#include <QList>
#include <QString>
#include <array>

// The dependency list of an arrangement as plain data: one row per object, six text columns
// (0 the check box's text, 1 kind, 2 source ID, 3 new ID, 4 name, 5 mark) and three tags the
// engine reads back instead of parsing the texts. The window that shows the arrangement owns the
// list and draws it; the engine fills it and reads it.
class DependencyList
{
public:
    struct Row
    {
        std::array<QString, 6> cells;
        bool checked = false;  // the include check box of column 0
        bool bold = false;  // column 4 in bold (program rows)
        QString kind;  // tag 0: the kind label, trailing blank included
        qint64 slot = 0;  // tag 1: the program slot
        qint64 layer = 0;  // tag 2: the layer; rows without one read 0
        bool hasLayer = false;
    };

    bool visible = false;
    QList<Row> rows;

    void clear() { rows.clear(); }
    qsizetype count() const { return rows.size(); }
};
