// The modulation sources of an FX chain: their short names and their grouped menu.
#include "FXModSourceMenu.h"
#include "FX_Fun_Module.h"
#include "params/ValueTextFormat.h"
#include "params/Vyx_Labels_Module.h"

namespace FX_Fun_Module {

namespace {

// Where the chain's own envelopes, LFOs and functions take the numbers of the program's sources.
constexpr ValueTextFormat::Named kChainSources[] = {
    { 38, "FX ASR 2" },
    { 39, "FX FUN 2" },
    { 40, "FX LFO 2" },
    { 41, "Data + Mpr" },
    { 42, "FX FUN 4" },
    { 110, "FX ASR 1" },
    { 111, "ASR 2" },
    { 112, "FX FUN 1" },
    { 113, "FUN 2" },
    { 114, "FX LFO 1" },
    { 115, "FX LFO 1PH" },
    { 116, "LFO 2" },
    { 118, "FX FUN 3" },
};
// The build stops when a row breaks the ascending order of the numbers, so a new source goes in at
// its number's place, not simply at the end.
static_assert(ValueTextFormat::ascending(kChainSources));

// Holds no QString, so kLoose can be constexpr; item() makes the text when the menu is built.
struct Item
{
    const char *caption;
    qint64 number;
};

struct Group
{
    const char *caption;
    std::vector<Item> items;
};

// Built on the first call and kept for the program's run; callers share the one list by reference.
// The captions are separate from the short names of kChainSources: 115 reads "FX LFO 1 PH" in the
// menu but "FX LFO 1PH" as a control's value, so renaming a source means changing both.
const std::vector<Group> &groups()
{
    static const std::vector<Group> all = {
        { "WHEEL",
            { { "Mod Wheel", 1 }, { "Pitch Wheel", 35 }, { "MPrs+MW", 253 }, { "PB Rate", 124 },
                { "Bi-Mw1", 36 }, { "Abs Pw1", 37 }, { "Data + Mpr", 41 } } },
        { "PEDAL",
            { { "Frez Pedal", 69 }, { "Sos Pedal", 66 }, { "Soft Pedal", 67 }, { "Soft Pedal + MW", 255 } } },
        { "GEN. PURP. CONTROLS",
            { { "Control A", 16 }, { "Control B", 17 }, { "Control C", 18 }, { "Control D", 19 },
                { "Control E", 80 }, { "Control F", 81 }, { "Control G", 82 }, { "Control H", 83 } } },
        { "KEY / NOTE",
            { { "Key St", 97 }, { "Key Num", 98 }, { "B Key Num", 99 }, { "G Key Num", 129 },
                { "G Low Key", 131 }, { "G Hi Key", 132 }, { "Note St", 96 } } },
        { "CONTROLLERS",
            { { "Breath", 2 }, { "Foot", 4 }, { "Port Time", 5 }, { "Data", 6 }, { "Volume", 7 },
                { "Balance", 8 }, { "Pan", 10 }, { "Expression", 11 }, { "Sustain", 64 },
                { "Port Switch", 65 }, { "Legato Switch", 68 }, { "FX Depth", 91 }, { "Channel St", 32 },
                { "Volume Ctl", 43 }, { "Balance Ctl", 44 }, { "Pan Ctl", 45 }, { "Channel Cnt", 46 },
                { "Data+MP", 117 } } },
        { "VELOCITY",
            { { "G Attack Velocity", 130 }, { "Attack Velocity", 100 }, { "Inv Attack Velocity", 101 },
                { "Release Velocity", 104 }, { "B-A Velocity", 105 } } },
        { "PRESSURE",
            { { "M Pressure", 33 }, { "BM Pressure", 34 }, { "P Pressure", 102 }, { "BP Pressure", 103 } } },
        { "RANDOM", { { "G Rand 1", 62 }, { "G Rand 2", 63 }, { "Rand V1", 108 }, { "Rand V2", 109 } } },
        { "ENVELOPE",
            { { "FX ASR 1", 110 }, { "ASR 2", 111 }, { "FX ASR 2", 38 }, { "AMP ENV", 120 }, { "ENV 2", 121 },
                { "ENV 3", 122 }, { "Loop St", 123 }, { "Release State", 126 } } },
        { "LFO", { { "FX LFO 1", 114 }, { "FX LFO 1 PH", 115 }, { "LFO 2", 116 }, { "FX LFO 2", 40 } } },
        { "FUNCTIONS",
            { { "FX FUN 1", 112 }, { "FUN 2", 113 }, { "FX FUN 3", 118 }, { "FUN 4", 119 },
                { "FX FUN 2", 39 }, { "FX FUN 4", 42 } } },
        { "CLOCK",
            { { "Tempo", 55 }, { "A Clk4", 47 }, { "~AClk4", 48 }, { "BClk4", 49 }, { "~BCkl4", 50 },
                { "A CLk2", 51 }, { "~A Ckl2", 52 }, { "BCkl2", 53 }, { "~BCkl2", 54 }, { "AClock", 56 },
                { "~A Clk", 57 }, { "BClock", 58 }, { "~ Bckl", 59 } } },
    };
    return all;
}

// Sources that belong to no group; they go straight into the top level, after the MIDI submenu.
constexpr Item kLoose[] = {
    { "G Phase 1", 60 },
    { "G Phase 2", 61 },
    { "V Trig 1", 106 },
    { "V Trig 2", 107 },
    { "Atk State", 125 },
    { "Roll Off", 252 },
    { "Breath+Foot", 254 },
};

// The plain MIDI controllers: those of 1-31 and 64-95 that have no name of their own.
bool plainController(qint64 n)
{
    // The gaps are numbers captioned in groups(): 16-19 and 80-83 are Control A to H, 91 is FX
    // Depth. A number given a caption there must leave this test, or the menu offers it twice.
    // 32-63 are left out whole, since sources such as 38, "FX ASR 2", sit there.
    return n == 3 || n == 9 || (n >= 12 && n <= 15) || (n >= 20 && n <= 31) || (n >= 70 && n <= 79)
        || (n >= 84 && n <= 90) || (n >= 92 && n <= 95);
}

FXMenuEntry item(const char *caption, qint64 number)
{
    // The empty last member makes a leaf: an entry with a number and no submenu.
    return { QString::fromLatin1(caption), number, {} };
}

}  // namespace

QString FXF_ModControl_norm(qint64 n)
{
    // The chain's own names are asked first and so win for their numbers; 119 has no row there and
    // falls through to the program's list.
    if (const char *name = ValueTextFormat::lookup(kChainSources, n))
        return QString::fromLatin1(name);
    return Vyx_Labels_Module::PEPModControl_norm(n);
}

QString FXF_ModControl(qint64 n)
{
    return FXF_ModControl_norm(n);
}

std::vector<FXMenuEntry> ModSourceMenu()
{
    // The top level runs OFF and ON, the twelve groups, MIDI, then the seven loose sources: 22
    // entries.
    std::vector<FXMenuEntry> root { item("OFF", 0), item("ON", 127) };
    for (const Group &g : groups()) {
        // -1 marks a heading; it cannot be mistaken for a source, as 0 is already OFF.
        FXMenuEntry sub { QString::fromLatin1(g.caption), -1, {} };
        for (const Item &i : g.items)
            sub.items.push_back(item(i.caption, i.number));
        root.push_back(std::move(sub));
    }
    FXMenuEntry midi { QStringLiteral("MIDI"), -1, {} };
    // 3 and 95 are the lowest and highest numbers plainController() accepts; ranges added outside
    // them need new limits here. The loop yields 39 entries, from "MIDI 3" to "MIDI 95".
    for (qint64 n = 3; n <= 95; ++n)
        if (plainController(n))
            midi.items.push_back({ QStringLiteral("MIDI %1").arg(n), n, {} });
    root.push_back(std::move(midi));
    for (const Item &i : kLoose)
        root.push_back(item(i.caption, i.number));
    return root;
}

}  // namespace FX_Fun_Module
