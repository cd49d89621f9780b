#pragma once
#include <QStringList>
#include <functional>

// Where stored objects are used.
namespace Property_Module {

// Appends one row per setup zone that plays the program: the setup ID in four digits, two blanks,
// the setup's name, ":  Zone " and the zone number from 1; setups in ascending ID order.
void FindProgamInSetups(qint64 program, QStringList &rows);

// True while the table of the algorithm each stored program layer uses is valid; false makes the
// next search rebuild it from the object store.
inline bool ResetAlgInPrograms = false;

// Appends one row per stored program layer that uses algorithm id, programs in ascending ID order
// and layers from the first: the program ID in four digits, two blanks, the program's name,
// ":  Layer " and the layer number from 1. Rebuilds the table first when it is invalid, telling
// `progress` each program it reads (1-2560). Nothing for id 0. The walk runs to its end before
// anything else does, so two listings never mix their rows.
void FindAlgInPrograms(qint64 id, QStringList &rows, const std::function<void(int)> &progress = {});

}  // namespace Property_Module
