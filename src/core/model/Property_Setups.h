#pragma once
#include <QStringList>
#include <QtGlobal>

// What the store says of the setups that play a program; read by the program summaries. The
// rest of the object properties is in librarian/Property_Module.h.
namespace Property_Module {

// Appends one row per setup zone that plays the program: the setup ID in four digits, two blanks,
// the setup's name, ":  Zone " and the zone number from 1; setups in ascending ID order.
void FindProgamInSetups(qint64 program, QStringList &rows);

}  // namespace Property_Module
