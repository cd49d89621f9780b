/*
 * Keeps three parallel arrays in step as one queue: Add writes at Count, Remove shifts every
 * column down by one.
 */
#include "ColClass.h"

#include <algorithm>

bool ColClass::Add(qint64 channel, qint64 note, qint64 velocity)
{
    if (Count >= kCapacity)
        return false;
    A[Count] = channel;
    B[Count] = note;
    C[Count] = velocity;
    ++Count;
    return true;
}

void ColClass::Remove()
{
    if (Count <= 0)
        return;
    // The ranges overlap, which std::copy allows as the target starts before the source.
    for (auto *column : { &A, &B, &C })
        std::copy(column->begin() + 1, column->begin() + Count, column->begin());
    --Count;
}
