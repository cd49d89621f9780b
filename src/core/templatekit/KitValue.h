#pragma once
#include <QByteArray>
#include <QVariant>

// A macro control's range, type, target count and target entries hold whatever their writer
// stored: an integer, a floating number, or the text a template file gave. Every user converts
// them here, so a text reads the same everywhere.
namespace KitValue {

// The number at the start of a text ("60.9" gives 60, "-5" gives -5, "" and "abc" give 0); a
// number cut toward zero; an empty value 0.
qint64 ToInt(const QVariant &value);

// The text a template file holds for a value: digits for an integer or a whole floating number, a
// floating number's shortest text otherwise, a text unchanged, nothing for an empty value.
QByteArray Text(const QVariant &value);

}  // namespace KitValue
