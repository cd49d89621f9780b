#pragma once
#include <QByteArray>
#include <QtGlobal>
#include <array>

// Received setup blocks into the setup value store (New_SetupModule::STP_PAR).
namespace New_SetupModule {

// Which keys (0-127) carry a key trigger, by zone: unpacking one zone leaves the others' flags.
inline std::array<std::array<bool, 128>, 16> Stp_Key_Trig {};

// One zone block into the zone's row; cells the block does not carry keep what they held. A zone
// outside 0-15, a pad mode outside 0-4 or a block too short for its regions stores nothing; a key
// trigger above key 127 or a missing key-trigger entry ends the key triggers there. Each of these
// leaves a line in the diagnostics log. Returns whether the whole block was read.
bool APL_Setup_Zone(int zone, const QByteArray &block);

// The setup-wide values a received base block carries, into row 0: 1003-1005, 1007-1009,
// 1011-1013, 1015, 1016 and 1020 from the bytes of their numbers (parameter - 1000), 1022 from
// byte 23 and 1024 from byte 25; Arp Sync (1021) and the tempo stay. A block too short for byte 25
// stores nothing.
bool APL_SetupBase(const QByteArray &block);

// The region decoders, each given its region from offset 0. A region too short stores nothing
// and returns false.
bool Zone_Group_Common(int zone, const QByteArray &region);
bool Zone_Group_Controls(int zone, int first, const QByteArray &region);
bool Zone_Group_Switches(int zone, int first, const QByteArray &region);
bool Zone_Group_Arp(int zone, const QByteArray &region);
bool Zone_Group_Riff(int zone, const QByteArray &region);
// The program region with the key triggers, to the end of the block; derives the riff start and
// stop fields (250-255) from the positions the riff decoder stored.
bool Zone_Group_Program(int zone, const QByteArray &region);

}  // namespace New_SetupModule
