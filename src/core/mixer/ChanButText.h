#pragma once
#include <QString>

// How a mixer channel's program button splits a program name over its two name lines: a long
// name breaks at its first blank, or at its second when the first word is short, so that a short
// first word keeps the word after it; a short name, or one without blanks, stays on one line.
namespace ChanButText {

struct Lines
{
    QString top, bottom;
};

// name as given (blanks included); the split counts in the trimmed name.
Lines FilterText(const QString &name);

}  // namespace ChanButText
