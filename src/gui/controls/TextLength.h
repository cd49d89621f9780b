#pragma once
#include <QLineEdit>
#include <limits>

// Qt cuts a line edit's text at 32,767 characters unless told otherwise; a field that takes a
// text of any length, typed or pasted, is told so here.
inline void TakeAnyLength(QLineEdit &field)
{
    field.setMaxLength(std::numeric_limits<int>::max());
}
