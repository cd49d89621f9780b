#pragma once
#include <QByteArray>
#include <QList>
#include <QtGlobal>
#include <stdexcept>
#include <utility>

// An ordered list of texts (byte strings), addressed by index from 0. An index past the last row
// is no error: reads give the empty text, Replace and ExhangeTwo do nothing, Remove clips the
// range and Insert appends. A negative index that an edit would reach is an error
// (std::out_of_range), thrown before anything changes.
class STCollection
{
public:
    qint64 Count() const { return items_.size(); }
    // Item i; the empty text for an index outside the list.
    QByteArray Item(qint64 i) const { return has(i) ? items_[i] : QByteArray(); }
    void SetItem(qint64 i, const QByteArray &text) { Replace(i, text); }
    void Add(const QByteArray &text) { items_.append(text); }
    void Clear() { items_.clear(); }

    // Removes the rows from the lower to the higher index, both included, in either order; later
    // rows move down.
    void Remove(qint64 a, qint64 b)
    {
        const qint64 first = qMin(a, b);
        if (first < 0)
            throw std::out_of_range("STCollection::Remove: negative index");
        const qint64 last = qMin<qint64>(qMax(a, b), items_.size() - 1);
        if (first <= last)
            items_.remove(first, last - first + 1);
    }
    // Inserts the rows, in order, before the row at position; past the end they are appended.
    void Insert(const QList<QByteArray> &rows, qint64 position)
    {
        if (position < 0)
            throw std::out_of_range("STCollection::Insert: negative position");
        position = qMin<qint64>(position, items_.size());
        for (qsizetype i = 0; i < rows.size(); ++i)
            items_.insert(position + i, rows[i]);
    }
    void Replace(qint64 i, const QByteArray &text)
    {
        if (i < 0)
            throw std::out_of_range("STCollection::Replace: negative index");
        if (has(i))
            items_[i] = text;
    }
    // Only an exchange of two rows up to the last one goes ahead, and fails on a negative one.
    void ExhangeTwo(qint64 a, qint64 b)
    {
        const qint64 last = items_.size() - 1;
        if (a <= last && b <= last && (a < 0 || b < 0))
            throw std::out_of_range("STCollection::ExhangeTwo: negative index");
        if (has(a) && has(b))
            std::swap(items_[a], items_[b]);
    }
    // Removes the first row; an empty list stays empty.
    void Remove1st()
    {
        if (!items_.isEmpty())
            items_.removeFirst();
    }

private:
    bool has(qint64 i) const { return i >= 0 && i < items_.size(); }
    QList<QByteArray> items_;
};
