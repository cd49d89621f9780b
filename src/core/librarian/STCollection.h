#pragma once
#include <QByteArray>
#include <QList>
#include <QtGlobal>

// An ordered list of texts (byte strings), addressed by index from 0.
class STCollection
{
public:
    qint64 Count() const { return items_.size(); }
    // Item i; the empty text for an index outside the list.
    QByteArray Item(qint64 i) const { return i >= 0 && i < items_.size() ? items_[i] : QByteArray(); }
    void SetItem(qint64 i, const QByteArray &text)
    {
        if (i >= 0 && i < items_.size())
            items_[i] = text;
    }
    void Add(const QByteArray &text) { items_.append(text); }
    // Removes the items from first to last; later items move down. Indexes outside the list are
    // ignored.
    void Remove(qint64 first, qint64 last)
    {
        first = qMax<qint64>(first, 0);
        last = qMin<qint64>(last, items_.size() - 1);
        if (first <= last)
            items_.remove(first, last - first + 1);
    }
    void Clear() { items_.clear(); }

private:
    QList<QByteArray> items_;
};
