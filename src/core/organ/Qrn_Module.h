#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>

// The value vocabulary of the tonewheel-organ parameters: the text of a value by its display kind
// (0-26), the items of a value menu, the organ parameters the virtual parameter table mirrors,
// and the vibrato/chorus selector in virtual-parameter form. Values and kinds a text is not named
// for give the empty text.
namespace Qrn_Module {

// The text of an organ value shown in a display kind; the channel does not change it.
QString Let_Qrn_Label(qint64 channel, qint64 kind, qint64 value);
// An equalizer frequency 0-127: the equal-tempered note value + 12 in whole hertz; "0 Hz" outside.
QString Qrn_25088_Frq(qint64 value);
// A percussion decay time in seconds, 10 ms steps up to 1, 20 ms steps above.
QString Qrn_01_510s(qint64 value);

// What a pop-up menu of values first..last offers.
struct MenuItem
{
    QString text;
    qint64 tag;
};
// One item per value, ascending; a value without a text is offered as an empty item (the value
// lists, unlike the menu, leave such values out).
QList<MenuItem> QrnMenuItems(qint64 kind, qint64 first, qint64 last);
// What a value menu returns when it is dismissed.
inline constexpr qint64 kNoChoice = 999;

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
