#include "LoadedSetSend.h"

#include <memory>

#include "Write_Module.h"
#include "app/UserInterface.h"
#include "files/Loader_Functions.h"
#include "model/Loader_declar.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "protocol/ObjectKinds.h"

namespace LoadedSetSend {

namespace {

using namespace ObjectKinds;

struct Row
{
    const char *item;  // the window's menu item
    Command command;
    const char *what;  // what it sends, for the message
    const char *why;  // what counts as such an object, where a file may well hold none
};

// A file saved from the instrument holds its programs and setups where the instrument keeps them,
// often all at the factory IDs: the message says why those are not counted.
constexpr char kUserPrograms[]
    = "User programs are those at IDs 1024 and above; programs at IDs 1-1023 are factory programs "
      "and are not sent.";
constexpr char kUserSetups[]
    = "User setups are those at IDs 1024 and above; setups at IDs 1-1023 are factory setups and are "
      "not sent.";

constexpr Row kRows[] = {
    { "MIDISendAllDatatoVyx", Command::AllUserData, "user objects",
        "User programs and setups are those at IDs 1024 and above; programs and setups at IDs 1-1023 "
        "are factory ones and are not sent." },
    { "ProgramsSendAllPrograms", Command::Programs, "user programs", kUserPrograms },
    { "SetupsSendAllSetups", Command::Setups, "user setups", kUserSetups },
    { "MIDISendAllFXChains", Command::FXChains, "user FX chains", nullptr },
    { "MIDISendAllAlgorithms", Command::Algorithms, "user algorithms", nullptr },
    { "MIDISendAllProgram_wdo", Command::ProgramsWithUses, "user programs", kUserPrograms },
    { "MIDISendSetup_wdo", Command::SetupsWithUses, "user setups", kUserSetups },
};

const Row &rowOf(Command command)
{
    for (const Row &row : kRows)
        if (row.command == command)
            return row;
    return kRows[0];
}

// The set as the commands send it. Programs and setups flagged as factory ones stay out: the
// instrument holds them at their factory IDs. A factory-flagged FX chain or algorithm goes like any
// other object when it differs from the editor's picture at its ID, and stays out when it equals it.
std::unique_ptr<VyxClass> toSend(const VyxClass &set)
{
    auto copy = std::make_unique<VyxClass>(set);
    VyxClass *editor = Vyx_Program_Setup_Module::VyxOBJ();
    const auto factory = [](auto &image, const ObjImage *editorImage) {
        if (!image.ROM)
            return;
        if (editorImage && editorImage->DATA == image.DATA)
            image.DATA.clear();
        else
            image.ROM = false;  // counted and sent as a user object
    };
    for (int id = 1; id < VyxClass::kStoreEntries; ++id) {
        if (copy->Program(id).ROM)
            copy->Program(id).DATA.clear();
        if (copy->Setup(id).ROM)
            copy->Setup(id).DATA.clear();
        factory(copy->Alg(id), editor ? &editor->Alg(id) : nullptr);
    }
    for (int id = 1; id < VyxClass::kChainEntries; ++id)
        factory(copy->FXXChain(id), editor ? &editor->FXXChain(id) : nullptr);
    return copy;
}

// The objects the command starts from, as the window counts them.
qint64 offered(VyxClass &set, Command command)
{
    using Loader_Functions::Display_NofO;
    switch (command) {
    case Command::AllUserData:
        return Display_NofO(set, kSetup) + Display_NofO(set, kProgram) + Display_NofO(set, kFXChain)
            + Display_NofO(set, kAlgorithm);
    case Command::Programs:
    case Command::ProgramsWithUses:
        return Display_NofO(set, kProgram);
    case Command::Setups:
    case Command::SetupsWithUses:
        return Display_NofO(set, kSetup);
    case Command::FXChains:
        return Display_NofO(set, kFXChain);
    case Command::Algorithms:
        return Display_NofO(set, kAlgorithm);
    }
    return 0;
}

}  // namespace

std::optional<Command> CommandOf(const QString &itemName)
{
    for (const Row &row : kRows)
        if (itemName == QLatin1String(row.item))
            return row.command;
    return std::nullopt;
}

QString NothingToSendText(Command command)
{
    const Row &row = rowOf(command);
    QString text = QStringLiteral("There are no %1 to send.").arg(QLatin1String(row.what));
    if (row.why)
        text += QLatin1Char(' ') + QLatin1String(row.why);
    return text;
}

qint64 Send(VyxClass &set, Command command, ProgressView *bar)
{
    const std::unique_ptr<VyxClass> user = toSend(set);
    const qint64 count = offered(*user, command);
    if (count == 0) {
        UI().message(NothingToSendText(command));
        return 0;
    }
    using namespace Loader_declar;
    constexpr bool kEveryObject = false;  // not compared with the editor's picture
    switch (command) {
    case Command::AllUserData:
        Write_Module::Spool_ALL(*user, kEveryObject);
        break;
    case Command::Programs:
        Write_Module::SpoolProgram_ALL(*user, 1, OBJrange_Prg, kEveryObject);
        break;
    case Command::Setups:
        Write_Module::SpoolSetup_ALL(*user, 1, OBJrange_Stp, kEveryObject);
        break;
    case Command::FXChains:
        Write_Module::SpoolFXChain_ALL(*user, 1, OBJrange_Fxc, kEveryObject);
        break;
    case Command::Algorithms:
        Write_Module::SpoolAlg_ALL(*user, 1, OBJrange_alg, kEveryObject);
        break;
    case Command::ProgramsWithUses:
        Write_Module::SpoolProgram_ALL_obj(*user, bar, kEveryObject);
        break;
    case Command::SetupsWithUses:
        Write_Module::SpoolSetup_ALL_obj(*user, bar, kEveryObject);
        break;
    }
    return count;
}

}  // namespace LoadedSetSend
