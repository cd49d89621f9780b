#include "BankInitialize.h"

#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "app/UserInterface.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace Menu_Module {

namespace {
constexpr int kProgramKind = 138;
constexpr int kSetupKind = 155;
constexpr qint64 kLastBrowsedSetup = 2560;
}  // namespace

void InitializeProgramBank(qint64 bank)
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    if (!store)
        return;
    // A bank is its 128 SysEx numbers, as the bank files of the same menu hold it; the boards'
    // browser lists run over other IDs, but the menu's bank is the current program's address.
    const Program_Banks_Module::IdRange ids { bank * 128 + 1, bank * 128 + 128 };
    if (ids.first < 1 || ids.last >= VyxClass::kStoreEntries)
        return;
    for (qint64 id = ids.first; id <= ids.last; ++id)
        store->Program(int(id)) = ObjProgramClass();
    emit NOTIFY().storeBankRewritten(kProgramKind, int(ids.first), int(ids.last));
}

void InitializeSetupBank()
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    if (!store)
        return;
    for (qint64 id = 1; id <= kLastBrowsedSetup; ++id)
        store->Setup(int(id)) = ObjSetupClass();
    emit NOTIFY().storeBankRewritten(kSetupKind, 1, int(kLastBrowsedSetup));
}

bool AskInitializeProgramBank(qint64 bank)
{
    const QString question = QStringLiteral("Initialize Bank %1? All its programs are deleted.")
                                 .arg(Program_Banks_Module::BankNameLG(bank).trimmed());
    if (!UI().question(question))
        return false;
    InitializeProgramBank(bank);
    return true;
}

bool AskInitializeSetupBank()
{
    if (!UI().question(
            QStringLiteral("Initialize Setup Bank Data? Setups 1-%1 are deleted.").arg(kLastBrowsedSetup)))
        return false;
    InitializeSetupBank();
    return true;
}

}  // namespace Menu_Module
