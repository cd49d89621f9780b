#pragma once
#include <QtGlobal>

namespace Menu_Module {

// Empties in the editor's store the program IDs the bank's button lists (the instrument keeps its
// programs); the grids hear of it once.
void InitializeProgramBank(qint64 bank);
// Empties the stored setups 1-2560; ID 0 and the IDs above stay.
void InitializeSetupBank();

// Each empties its bank only after the user said yes, as every other delete of many objects does;
// true when it did.
bool AskInitializeProgramBank(qint64 bank);
bool AskInitializeSetupBank();

}  // namespace Menu_Module
