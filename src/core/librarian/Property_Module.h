#pragma once
#include <QStringList>
#include <functional>

#include "model/Property_Setups.h"

// Where stored objects are used.
namespace Property_Module {

// FindProgamInSetups, the setups that play a program, is in model/Property_Setups.h.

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
