#pragma once
#include <QStringList>

// Where stored objects are used.
namespace Property_Module {

// Appends one row per setup zone that plays the program: the setup ID in four digits, two blanks,
// the setup's name, ":  Zone " and the zone number from 1; setups in ascending ID order.
void FindProgamInSetups(qint64 program, QStringList &rows);

}  // namespace Property_Module
