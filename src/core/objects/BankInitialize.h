#pragma once
#include <QtGlobal>

namespace Menu_Module {

// Empties in the editor's store the program IDs the bank's button lists (the instrument keeps its
// programs); the grids hear of it once.
void InitializeProgramBank(qint64 bank);
// Empties the stored setups 1-2560; ID 0 and the IDs above stay.
void InitializeSetupBank();

}  // namespace Menu_Module
