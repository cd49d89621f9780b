#pragma once
#include <QStringList>
#include <functional>

#include "model/Property_Setups.h"

// Where stored objects are used.
namespace Property_Module {

// FindProgamInSetups, the setups that play a program, is in model/Property_Setups.h.

// True while the table of the algorithm each stored program layer uses is valid; false makes the
// next search rebuild it from the object store. Only the algorithm bank's reset button clears it.
inline bool ResetAlgInPrograms = false;

// Appends one row per stored program layer that uses algorithm id, programs in ascending ID order
// and layers from the first: the program ID in four digits, two blanks, the program's name,
// ":  Layer " and the layer number from 1. Rebuilds the table first when it is invalid, telling
// `progress` each program it reads (1-2560). Nothing for id 0. The walk runs to its end before
// anything else does, so two listings never mix their rows.
void FindAlgInPrograms(qint64 id, QStringList &rows, const std::function<void(int)> &progress = {});

// True while the table of the FX chains every stored program uses is valid; false makes the next
// look-up scan the programs again. Only the usage panel's Refresh button clears it.
inline bool ResetFXChainInPrograms = false;

// Appends one row per use of FX chain id among the stored programs 1-5120: the program ID in four
// digits, two blanks, the name and ":  FX Insert", ":  Aux 1", ":  Aux 2" or ":  Layer " with the
// layer number from 1 (a layer only while its insert chain is switched on). Programs in ascending
// ID order; within one, that order of uses. Scans the programs when the table is invalid, telling
// `progress` each program ID it passed. Nothing for id 0.
void FindFXChainInPrograms(qint64 id, QStringList &rows, const std::function<void(int)> &progress = {});

}  // namespace Property_Module
