#include "ColStrClass.h"

#include <QStringList>

bool ColStrClass::Add(const QString &text)
{
    if (Count >= kCapacity)
        return false;
    A[std::size_t(Count)] = text;
    ++Count;
    return true;
}

void ColStrClass::Remove() { RemoveItem(0); }

void ColStrClass::RemoveItem(qint64 k)
{
    if (k < 0 || k >= Count)
        return;
    for (qint64 i = k; i < Count - 1; ++i)
        A[std::size_t(i)] = A[std::size_t(i + 1)];
    A[std::size_t(Count - 1)].clear();
    --Count;
}

void ColStrClass::Up(qint64 k)
{
    if (Count < 2 || k <= 0 || k >= Count)
        return;
    std::swap(A[std::size_t(k - 1)], A[std::size_t(k)]);
}

void ColStrClass::Down(qint64 k)
{
    if (Count < 2 || k < 0 || k >= Count - 1)
        return;
    std::swap(A[std::size_t(k)], A[std::size_t(k + 1)]);
}

QStringList ColStrClass::items() const
{
    QStringList out;
    for (qint64 i = 0; i < Count; ++i)
        out << A[std::size_t(i)];
    return out;
}
