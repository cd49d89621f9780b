/*
 * Holds constant tables that pair zone parameter names with numbers, and gathers them into groups
 * which the two functions at the end hand out as spans. Texts repeat between tables, so a name
 * fixes its number only together with its group: "Key Zone Low" is 17 under Channel / Program and
 * 1032 under Arp Zone. The tables are constants with static storage, so nothing is filled at run
 * time and no order of calls is needed.
 */
#include "ListCatalogues.h"

// Zone names and their numbers in the setup page table; one number serves every zone. The riff
// list also offers "Tick Offset", which its map knows.
namespace ListCatalogues {

namespace {

// A row's position says nothing about its number: the first three rows hold 93, 3 and 2.
constexpr Name kZoneChannelProgram[] = {
    { "Program Assign", 93 },
    { "Channel", 3 },
    { "Status", 2 },
    { "Entry Volume", 26 },
    { "Exit Volume", 27 },
    { "Entry Pan", 28 },
    { "Exit Pan", 29 },
    { "Transpose", 21 },
    { "Key Zone Low", 17 },
    { "Key Zone High", 18 },
    { "Velocity Scale", 31 },
    { "Velocity Offset", 33 },
    { "Velocity Low", 34 },
    { "Velocity High", 35 },
    { "Velocity Curve", 36 },
    { "Destination", 4 },
    { "MIDI Bank", 11 },
    { "MIDI Program", 12 },
    { "Entry Prog Chg", 13 },
    { "Bank Mode", 14 },
    { "Note Map", 19 },
    { "Arp Off/On", 22 },
};
// "Duration" and "Velocity" are 1043 and 1046 here but 290 and 288 in the riff table.
constexpr Name kZoneArp[] = {
    { "Arp Zone Active", 1034 },
    { "Key Zone Low", 1032 },
    { "Key Zone High", 1033 },
    { "Latch", 1035 },
    { "Order", 1036 },
    { "Shift Patterns", 1054 },
    { "Beats", 1041 },
    { "Duration", 1043 },
    { "Note Shift", 1049 },
    { "Shift Limit", 1050 },
    { "Limit Option", 1051 },
    { "Velocity", 1046 },
    { "Glissando", 1037 },
};
// Five names end in a blank that belongs to the text, so an exact comparison tells "Transpose "
// (264) from the "Transpose" (21) of Channel / Program.
constexpr Name kZoneRiff[] = {
    { "Riff Active ", 257 },
    { "Riff Number", 260 },
    { "Trigger Note Low", 266 },
    { "Trigger Note High", 267 },
    { "Release Note Low", 268 },
    { "Release Note High", 269 },
    { "Root Note", 265 },
    { "Sync Zone", 272 },
    { "Sync Type", 273 },
    { "Rel Sync Zone", 274 },
    { "Rel Sync Type", 275 },
    { "Loop", 262 },
    { "Duration", 290 },
    { "Tempo", 276 },
    { "Tempo BPM", 292 },
    { "Riff Start MS", 250 },
    { "Riff Start LS", 251 },
    { "Riff Start Fraction", 252 },
    { "Riff Stop MS", 253 },
    { "Riff Stop LS", 254 },
    { "Riff Stop Fraction", 255 },
    { "Source Track", 278 },
    { "Velocity", 288 },
    { "Local ", 271 },
    { "Link ", 270 },
    { "Receive Channel ", 263 },
    { "Transpose ", 264 },
    { "Tick Offset", 291 },
};
// The eight switch tables share one layout. Switch n starts at 770 + 10 * n with On Control, then
// come Off Control, On Value, Off Value, Entry State, Exit State and, at +6, Type, which is listed
// first. Switch 1 thus runs from 780 to 786.
constexpr Name kProgramSwitch1[] = {
    { "SW 1 Type", 786 },
    { "SW 1 On Control", 780 },
    { "SW 1 Off Control", 781 },
    { "SW 1 On Value", 782 },
    { "SW 1 Off Value", 783 },
    { "SW 1 Entry State", 784 },
    { "SW 1 Exit State", 785 },
};
constexpr Name kProgramSwitch2[] = {
    { "SW 2 Type", 796 },
    { "SW 2 On Control", 790 },
    { "SW 2 Off Control", 791 },
    { "SW 2 On Value", 792 },
    { "SW 2 Off Value", 793 },
    { "SW 2 Entry State", 794 },
    { "SW 2 Exit State", 795 },
};
constexpr Name kProgramSwitch3[] = {
    { "SW 3 Type", 806 },
    { "SW 3 On Control", 800 },
    { "SW 3 Off Control", 801 },
    { "SW 3 On Value", 802 },
    { "SW 3 Off Value", 803 },
    { "SW 3 Entry State", 804 },
    { "SW 3 Exit State", 805 },
};
constexpr Name kProgramSwitch4[] = {
    { "SW 4 Type", 816 },
    { "SW 4 On Control", 810 },
    { "SW 4 Off Control", 811 },
    { "SW 4 On Value", 812 },
    { "SW 4 Off Value", 813 },
    { "SW 4 Entry State", 814 },
    { "SW 4 Exit State", 815 },
};
constexpr Name kProgramSwitch5[] = {
    { "SW 5 Type", 826 },
    { "SW 5 On Control", 820 },
    { "SW 5 Off Control", 821 },
    { "SW 5 On Value", 822 },
    { "SW 5 Off Value", 823 },
    { "SW 5 Entry State", 824 },
    { "SW 5 Exit State", 825 },
};
constexpr Name kProgramSwitch6[] = {
    { "SW 6 Type", 836 },
    { "SW 6 On Control", 830 },
    { "SW 6 Off Control", 831 },
    { "SW 6 On Value", 832 },
    { "SW 6 Off Value", 833 },
    { "SW 6 Entry State", 834 },
    { "SW 6 Exit State", 835 },
};
constexpr Name kProgramSwitch7[] = {
    { "SW 7 Type", 846 },
    { "SW 7 On Control", 840 },
    { "SW 7 Off Control", 841 },
    { "SW 7 On Value", 842 },
    { "SW 7 Off Value", 843 },
    { "SW 7 Entry State", 844 },
    { "SW 7 Exit State", 845 },
};
// The last block by the same rule: 770 + 80 = 850 for On Control and 856 for Type.
constexpr Name kProgramSwitch8[] = {
    { "SW 8 Type", 856 },
    { "SW 8 On Control", 850 },
    { "SW 8 Off Control", 851 },
    { "SW 8 On Value", 852 },
    { "SW 8 Off Value", 853 },
    { "SW 8 Entry State", 854 },
    { "SW 8 Exit State", 855 },
};
constexpr Group kZoneGroups[] = {
    { "Channel / Program", "Channel / Program parameter", kZoneChannelProgram },
    { "Arp Zone", "Arp Zone", kZoneArp },
    { "Zone Riff", "Zone Riff Parameter", kZoneRiff },
};
// A switch's digit recurs in its group's two texts, its table and each row name, and it sets the
// block of numbers; all of them have to agree.
constexpr Group kProgramSwitchGroups[] = {
    { "Program Switch 1", "Program Switch 1 parameter", kProgramSwitch1 },
    { "Program Switch 2", "Program Switch 2 parameter", kProgramSwitch2 },
    { "Program Switch 3", "Program Switch 3 parameter", kProgramSwitch3 },
    { "Program Switch 4", "Program Switch 4 parameter", kProgramSwitch4 },
    { "Program Switch 5", "Program Switch 5 parameter", kProgramSwitch5 },
    { "Program Switch 6", "Program Switch 6 parameter", kProgramSwitch6 },
    { "Program Switch 7", "Program Switch 7 parameter", kProgramSwitch7 },
    { "Program Switch 8", "Program Switch 8 parameter", kProgramSwitch8 },
};

}  // namespace

// The span is a view of the static array, not a copy, so it stays valid as long as the program
// runs.
std::span<const Group> ZoneGroups()
{
    return kZoneGroups;
}
std::span<const Group> ProgramSwitchGroups()
{
    return kProgramSwitchGroups;
}

}  // namespace ListCatalogues
