#include "Preferences.h"

namespace Preferences {

namespace {

int rowCount(Combo combo)
{
    switch (combo) {
    case Combo::Wheel:
        return 2;
    case Combo::Resolution:
        return 5;
    case Combo::Knob:
        return 2;
    }
    return 0;
}

}  // namespace

int RowOf(Combo combo, qint64 stored)
{
    // Scrolling down raises a value only with exactly 1; anything else, 0 from an empty settings
    // line included, reads as the upward direction.
    if (combo == Combo::Wheel)
        return stored == 1 ? 0 : 1;
    return stored >= 0 && stored < rowCount(combo) ? int(stored) : -1;
}

std::optional<qint64> ValueOf(Combo combo, int row)
{
    if (row < 0 || row >= rowCount(combo))
        return std::nullopt;
    if (combo == Combo::Wheel)
        return row == 0 ? 1 : -1;
    return row;
}

bool TickedOf(Box box, qint64 stored)
{
    // The prompt entry is kept the other way round: 0 asks on exit.
    return box == Box::CheckUsb ? stored != 0 : stored <= 0;
}

qint64 ValueOf(Box box, bool ticked)
{
    return box == Box::CheckUsb ? (ticked ? 1 : 0) : (ticked ? 0 : 1);
}

}  // namespace Preferences
