/*
 * Keeps the picker's rows in the order added and searches them from the front, so the first of
 * several equal rows wins.
 */
#include "ValueList.h"

void ValueList::clear()
{
    rows_.clear();
    NewValue = kNoNewValue;
}

bool ValueList::add(const QString &text, qint64 value)
{
    // An empty text uses up no row, yet the result still tells the caller whether to go on.
    if (text.isEmpty())
        return !full();
    return addAlways(text, value);
}

bool ValueList::addAlways(const QString &text, qint64 value)
{
    if (full())
        return false;
    rows_.push_back({text, value});
    // The row that fills the list is stored, though the answer is already false.
    return !full();
}

std::vector<qint64> ValueList::matching(const QString &typed) const
{
    std::vector<qint64> found;
    for (size_t k = 0; k < rows_.size(); ++k)
        if (rows_[k].text.startsWith(typed, Qt::CaseInsensitive))
            found.push_back(qint64(k));
    return found;
}

qint64 ValueList::exactRow(const QString &typed) const
{
    for (size_t k = 0; k < rows_.size(); ++k)
        if (rows_[k].text.compare(typed, Qt::CaseInsensitive) == 0)
            return qint64(k);
    return -1;
}

qint64 ValueList::rowOfValue(qint64 value) const
{
    for (size_t k = 0; k < rows_.size(); ++k)
        if (rows_[k].value == value)
            return qint64(k);
    return -1;
}
