#pragma once
#include <QString>
#include <optional>

class ProgressView;
class VyxClass;

// The data-file window's send commands over the objects of a loaded whole-instrument file: each
// sends what the file brought and the window lists, every user object of its kinds, whatever the
// editor's picture of the instrument holds at those IDs (the user loads a file to put it on the
// instrument, and the picture may be older than the instrument's state). Programs and setups the
// load flagged as factory ones stay out; factory-flagged FX chains and algorithms go when they
// differ from the editor's picture. Nothing to send is said, not passed over in silence.
namespace LoadedSetSend {

enum class Command {
    AllUserData,  // setups, programs, FX chains, algorithms
    Programs,
    Setups,
    FXChains,
    Algorithms,
    ProgramsWithUses,  // each program followed by its FX chains and algorithms
    SetupsWithUses,  // each setup followed by its programs and what they use
};

// The command of a menu item of the window ("MIDISendAllFXChains", ...); none for other items.
std::optional<Command> CommandOf(const QString &itemName);

// Queues the set's user objects for the command and starts the queue; the bar, when given, shows
// the walk of a "with dependent objects" command. Returns how many objects of the command's kinds
// the set offers; when none, it says so with NothingToSendText and sends nothing.
qint64 Send(VyxClass &set, Command command, ProgressView *bar = nullptr);

// What the user is told when the set holds nothing the command sends.
QString NothingToSendText(Command command);

}  // namespace LoadedSetSend
