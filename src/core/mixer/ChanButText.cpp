/*
 * Splits a program name into two lines at a blank, which stays at the end of the top line.
 */
#include "ChanButText.h"

namespace ChanButText {

Lines FilterText(const QString &name)
{
    const QString n = name.trimmed();
    if (n.size() < 10)
        return { name, {} };
    const qsizetype b = n.indexOf(QLatin1Char(' '));  // 0-based: the blank's position less one
    if (b < 0)
        return { name, {} };
    qsizetype k = b;
    // "Big Old Piano" has its first blank at 3, so it breaks at 7: "Big Old " and "Piano".
    if (b + 1 < 6) {
        const qsizetype c = n.indexOf(QLatin1Char(' '), b + 1);
        if (c >= 0)
            k = c;
    }
    return { n.left(k + 1), n.mid(k + 1) };
}

}  // namespace ChanButText
