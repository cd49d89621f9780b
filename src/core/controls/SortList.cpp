#include "SortList.h"

#include <algorithm>
#include <cmath>

void SortList::SortOnName()
{
    std::stable_sort(
        rows_.begin(), rows_.end(), [](const Row &a, const Row &b) { return NameBefore(a.name, b.name); });
}

qint64 SortList::IdAt(int row) const
{
    // The leading number of the text: digits with an optional sign and fraction, as a list box
    // cell is read as a number.
    const QString text = rows_.at(row).id.trimmed();
    int end = 0;
    if (end < text.size() && (text[end] == QLatin1Char('-') || text[end] == QLatin1Char('+')))
        ++end;
    while (end < text.size() && text[end].isDigit())
        ++end;
    if (end < text.size() && text[end] == QLatin1Char('.')) {
        ++end;
        while (end < text.size() && text[end].isDigit())
            ++end;
    }
    bool ok = false;
    const double value = text.left(end).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return 0;
    return qint64(std::trunc(std::clamp(value, -9.0e18, 9.0e18)));
}
