/*
 * Each text is counted and logged first, then either shown or added to one list that nested
 * holders share by start index.
 */
#include "Refusals.h"

#include "Diagnostics.h"
#include "UserInterface.h"

namespace Refusals {

namespace {

int held = 0;
QStringList gathered;
quint64 told = 0;

}  // namespace

void Tell(const QString &text)
{
    ++told;
    Diagnostics::log(text);
    if (held > 0) {
        gathered.append(text);
        return;
    }
    UI().message(text);
}

quint64 Told()
{
    return told;
}

Held::Held()
    : first_(gathered.size())
{
    ++held;
}

Held::~Held()
{
    if (--held > 0)
        return;
    QStringList texts = gathered;
    gathered.clear();
    texts.removeDuplicates();
    if (!texts.isEmpty())
        UI().message(texts.join(QLatin1Char('\n')));
}

QStringList Held::Take()
{
    // Without this return, a list an outer Take already cut below first_ would grow by empty
    // strings in the resize.
    if (first_ >= gathered.size())
        return {};
    const QStringList mine = gathered.mid(first_);
    gathered.resize(first_);
    return mine;
}

}  // namespace Refusals
