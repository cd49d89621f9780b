#pragma once
#include <QtGlobal>
#include <optional>

// The aux chains the setup's channels play through: a channel's aux 1 and aux 2 sends go to the
// aux chains of the program that the setup plays on that channel, so the setup's aux-FX window
// names those chains on the channel's send columns.
namespace SetupChannelChains {

// The stored program of the setup's first zone on the channel (0-15), as the setup being edited
// assigns it; none where no zone plays on the channel.
std::optional<qint64> ProgramOf(int channel);

// The aux chain (aux 1 or 2) of that program; none where no zone plays on the channel or the
// store holds no such program.
std::optional<qint64> AuxChainOf(int channel, int aux);

// The chain the window names on a channel's aux column: the channel's edit buffer's, once the
// editor has read or edited that program (it is the program playing there, edits included);
// otherwise that of the program the setup plays on the channel; -1 where there is neither.
qint64 NamedChain(int channel, int aux);

}  // namespace SetupChannelChains
