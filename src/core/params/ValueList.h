#pragma once
#include <QString>
#include <QtGlobal>
#include <vector>

// The rows a value picker offers for one parameter: each row's text and the raw value it stands
// for, in the order the builder added them, with the range walked and the owner's value and text
// at the time the list was opened. Rows live in a growing vector, so no range can overflow it;
// the builders stop at kMaxRows so that a nonsense range cannot hang the editor.
class ValueList
{
public:
    struct Row
    {
        QString text;
        qint64 value = 0;
    };

    static constexpr qint64 kMaxRows = 70001;
    // The open state every opening resets.
    static constexpr qint64 kNoNewValue = -9888;

    qint64 MinX = 0;
    qint64 MaxX = 0;
    qint64 OldValue = 0;
    qint64 NewValue = kNoNewValue;
    QString Caption;
    qint64 IndexX = 0;

    // Starts a new list: no rows, NewValue reset.
    void clear();
    // Adds a row unless the text is empty; false once the list is full.
    bool add(const QString &text, qint64 value);
    // Adds a row even with empty text (the key-map names list does).
    bool addAlways(const QString &text, qint64 value);
    bool full() const { return qint64(rows_.size()) >= kMaxRows; }

    const std::vector<Row> &rows() const { return rows_; }
    // Index of the last row; -1 for an empty list.
    qint64 Count() const { return qint64(rows_.size()) - 1; }
    const Row &row(qint64 index) const { return rows_.at(size_t(index)); }

    // Rows whose text begins with the typed text, ignoring letter case, in list order. Empty
    // typed text matches every row.
    std::vector<qint64> matching(const QString &typed) const;
    // The first row whose text equals the typed text ignoring case, or -1.
    qint64 exactRow(const QString &typed) const;
    // The first row standing for the value, or -1.
    qint64 rowOfValue(qint64 value) const;

private:
    std::vector<Row> rows_;
};
