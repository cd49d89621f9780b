#pragma once
#include <QtGlobal>

// The organ parameters the virtual parameter table mirrors, and the vibrato/chorus selector in
// virtual-parameter form.
namespace Qrn_Module {

// The virtual-parameter entry of an organ parameter; -1 for one the table does not mirror.
constexpr int VP_Qrn_Map(qint64 parameter)
{
    switch (parameter) {
    case 9:
        return 20;
    case 12:
        return 21;
    case 43:
        return 19;
    case 44:
        return 18;
    case 45:
        return 17;
    case 46:
        return 16;
    case 68:
        return 25;
    case 69:
        return 26;
    case 70:
        return 24;
    case 72:
        return 1;
    case 73:
        return 3;
    default:
        break;
    }
    return parameter >= 74 && parameter <= 80 ? int(parameter) - 69 : -1;
}

// Selector 1-5 as a controller value; anything else 0.
constexpr qint64 VibChorSelect_set(qint64 selector)
{
    return selector >= 1 && selector <= 4 ? 25 * selector : selector == 5 ? 127 : 0;
}

// A controller value as the selector 0-5; outside 0-127 0.
constexpr qint64 VibChorSelect_get(qint64 value)
{
    if (value < 0 || value >= 128)
        return 0;
    constexpr qint64 kUpper[] = { 22, 43, 64, 85, 106 };
    qint64 s = 0;
    while (s < 5 && value >= kUpper[s])
        ++s;
    return s;
}

}  // namespace Qrn_Module
