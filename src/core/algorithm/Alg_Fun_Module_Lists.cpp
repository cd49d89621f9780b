// The instrument's DSP functions, one list per width and arrangement, in id order. A row gives the
// function's first id, its second id (0 for none), its name and the descriptor slots of its
// blocks from the first on: caption, unit code, second control, tune, pad code, modulation code.
#include "Alg_Fun_Module.h"

#include <iterator>

namespace Alg_Fun_Module {

namespace {

// An explicitly empty block. It is still copied into the descriptor, so SetRows clears that
// block's rows instead of leaving the previous function's captions there. Its slots are empty
// texts rather than null pointers, which the strcmp in the DspStage comparison relies on.
constexpr DspStage kNoStage {};
// A block with no caption or unit codes that still carries a pad code: SetRows empties its DSPType
// and DSPMod entries but puts 18 into the pad slot of DSPCnt.
constexpr DspStage kPadOnly { "", "", "", "", "18", "" };

// A lookup matches either id of a row, so 22 finds LOPASS just as 15 does. A new second id must
// also go into kSecondIds beside the function menu, or the menu, which tries ids 1 to 127, offers
// the function twice. Keep 60 out of the ids of every list: it is the tag of the menu's NONE item,
// which yields id 0 as long as no function fills that entry.
constexpr DspFunction kOneStage[] = {
    { 15, 22, "LOPASS", { { "LP Freq", "frq", "Fine", "", "18", "ctlpn" } } },
    { 16, 23, "HIPASS", { { "HP Freq", "frq", "Fine", "", "18", "ctlpn" } } },
    { 19, 0, "SHAPER", { { "Shp Amt", "sha", "KStart", "", "18", "sh" } } },
    { 20, 0, "DIST", { { "Dist", "dbd", "KStart", "", "18", "dbd" } } },
    { 27, 0, "SW+SHP", { { "Pch Coar", "st", "Tune", "Hz", "18", "ct" } } },
    { 45, 34, "TREBLE", { { "Treble", "db", "", "", "18", "dbt" } } },
    { 70, 0, "SINE", { { "Sin Pch", "st", "Tune", "Hz", "18", "ct" } } },
    { 72, 0, "SAW ", { { "Saw Pch", "st", "Tune", "Hz", "18", "ct" } } },
    { 78, 0, "WRAP", { { "Wrap", "db", "Kstart", "", "18", "db" } } },
    { 82, 0, "TRI ", { { "Tri Pch", "st", "Tune", "Hz", "18", "ct" } } },
    { 83, 0, "SQUARE", { { "Squ Pch", "st", "Tune", "Hz", "18", "ct" } } },
    { 85, 0, "PWMOD", { { "PWM", "Pwmn", "", "", "18", "PwMNu" } } },
    { 88, 0, "NOISE", { { "Noise", "ndb", "", "", "18", "ndb" } } },
    { 89, 0, "LPNOIZ", { { "Noiz Frq", "frq", "Fine", "", "18", "ctlpn" } } },
    { 98, 0, "GAIN", { { "Gain", "dbg", "", "", "18", "dbg" } } },
    { 104, 0, "ALPASS", { { "AP Freq", "Frq", "Fine", "", "18", "ctlpn" } } },
    { 116, 0, "SAW  +", { { "Saw Pch", "st", "Tune", "Hz", "18", "ct" } } },
};

// Serves a one-block function where the diagram has NoIns 1 and NoOuts 0. The single-input list is
// not searched as well, so id 15 gives NONE at such a block.
constexpr DspFunction kOneStageTwoInputs[] = {
    { 75, 0, "XFADE", { { "XFade", "%x", "", "", "18", "%x" } } },
    { 76, 0, "MIX ", { { "Mix", "dbb", "", "", "18", "dbb" } } },
    { 77, 0, "MIX -", { { "Mix", "dbb", "", "", "18", "dbb" } } },
    { 79, 0, "+ GAIN", { { "+ GAIN", "dbb", "", "", "18", "dbb" } } },
    { 80, 0, "xGAIN", { { "xGAIN", "dbb", "", "", "18", "dbb" } } },
};

// The stages land on neighbouring rows. With structure 4, id 5 at block 2 matches the first row by
// its second id: row 2 gets LP Freq with pad code 36, row 3 gets LP Res with pad code 18. Names
// repeat between lists, as with SINE, which is 64 here and 70 in the one-stage list, so a function
// is identified by its id and not by its name.
constexpr DspFunction kTwoStages[] = {
    { 2, 5, "2 POLE LOWPASS",
        { { "LP Freq", "frq", "Fine", "", "36", "ctlpn" }, { "LP Res", "dbsa", "", "", "18", "db3" } } },
    { 3, 7, "BAND PASS",
        { { "BP Freq", "frq", "Fine", "", "", "ctlpn" }, { "BP Width", "boct", "", "", "", "boct" } } },
    { 4, 9, "NOTCH",
        { { "Notch Freq", "frq", "Fine", "", "", "ctlpn" }, { "Notch Width", "boct", "", "", "", "boct" } } },
    { 51, 11, "PARA MID",
        { { "Mid Freq", "frq", "Fine", "", "", "ctlpn" }, { "Mid Level", "dbb", "", "", "", "db9" } } },
    { 64, 0, "SINE",
        { { "Sin Pch", "st", "Tune", "Hz", "", "ct" }, { "Sin Amp", "ndb", "", "", "18", "db6" } } },
    { 66, 0, "SINE+",
        { { "Sin+Pch", "st", "Tune", "Hz", "", "ct" }, { "Sin+Amp", "ndb", "", "", "18", "db3" } } },
    { 67, 0, "2 POLE HIPASS",
        { { "HP Freq", "frq", "Fine", "", "36", "ctlpn" }, { "HP Res", "dbsa", "", "", "18", "db3" } } },
    { 73, 0, "SAW ", { { "Saw Pch", "st", "Tune", "Hz", "", "ct" }, kPadOnly } },
    { 74, 0, "SHAPED SAW",
        { { "Saw Pch", "st", "Tune", "Hz", "", "ct" }, { "Shape", "nu", "KStart", "nu", "18", "PwMNu" } } },
    { 84, 0, "PWM ",
        { { "PWM Pch", "st", "Tune", "Hz", "18", "ct" }, { "PWM Wid", "nu2", "", "", "18", "PwMNu" } } },
    { 86, 0, "LOW SHELF",
        { { "Shelf Freq", "frq", "Fine", "", "18", "ctlpn" }, { "Shelf Amp", "db2", "", "", "", "db6" } } },
    { 87, 0, "HIGH SHELF",
        { { "Shelf Freq", "frq", "Fine", "", "18", "ctlpn" }, { "Shelf Amp", "db2", "", "", "", "db6" } } },
    { 90, 0, "RES NOISE",
        { { "Noiz Frq", "frq", "Fine", "", "18", "ctlpn" }, { "Noiz Q", "db2", "", "", "", "db3" } } },
    { 92, 0, "2 PARAM SHAPER",
        { { "Shape 1", "ndb", "dbg", "", "18", "dbg" }, { "Shape 2", "", "", "", "", "dbg" } } },
    { 97, 0, "SQUARE", { { "Squ Pch", "st", "Tune", "Hz", "", "ct" }, kPadOnly } },
    { 99, 0, "QUANTIZE", { { "Quantize", "%q", "KStart", "", "18", "dbg" }, kNoStage } },
    { 105, 0, "2 POLE ALLPASS",
        { { "AP Freq", "frq", "Fine", "", "18", "ctlpn" }, { "AP Width", "boct", "", "", "", "boct" } } },
};

// Chosen for a two-block function with NoIns 0 and NoOuts 1, where the menu offers PANNER alone
// below NONE. Both pad slots are empty here, whereas an id the list does not hold puts 18 at the
// first block.
constexpr DspFunction kTwoStagesTwoOutputs[] = {
    { 93, 0, "PANNER", { { "Pan", "Pan", "", "", "", "Pan" }, { "Pan Gain", "dbg", "", "", "", "dbb" } } },
};

// Needs NoIns 1 and NoOuts 1 at the first block. If either is 0, id 81 is looked up in another
// list or in none, and the answer is NONE.
constexpr DspFunction kTwoStagesTwoInputsTwoOutputs[] = {
    { 81, 0, "BAL/WID",
        { { "Balance", "num", "", "", "18", "num" }, { "Bal Width", "%b", "", "", "", "%b" } } },
};

// Three blocks fit at block 0 (structure 3) or block 1 (structure 6). The last stage of PWM
// therefore puts its pad code on row 2 in the first case and on row 3 in the second.
constexpr DspFunction kThreeStages[] = {
    { 94, 0, "PARAMETRIC EQ",
        { { "EQ Freq", "k-f", "Fine", "", "18", "ctlpn" }, { "EQ Width", "boct", "", "", "", "boct" },
            { "EQ Amp", "db2", "", "", "", "db6" } } },
    { 95, 0, "STEEP RESONANT BASS",
        { { "Bass Freq", "k-f", "Fine", "", "36", "ctlpn" }, { "Bass Res", "dbsa", "", "", "", "db6" },
            { "Bass Amp", "db2", "", "", "", "db6" } } },
    { 100, 0, "PWM ",
        { { "PWM Pch", "st", "Tune", "Hz", "", "ct" }, { "PWM Width", "nu2", "", "", "", "num" },
            kPadOnly } },
    { 106, 0, "3 POLE ALLPASS",
        { { "AP Freq", "k-f", "Fine", "", "18", "ctlpn" }, { "AP Width", "boct", "", "", "", "boct" },
            { "AP Sep", "ctlpn", "Fine", "", "", "ct" } } },
};

// Four stages fit at block 0 alone, which is structure 7, so here the stage index equals the block
// index. Functions with fewer controls still spell out their unused stages, and those rows are
// emptied when the function is set.
constexpr DspFunction kFourStages[] = {
    { 65, 0, "4 POLE LOWPASS W/SEP",
        { { "LP Freq", "frq", "Fine", "", "36", "ctlpn" }, { "LP Res", "dbsa", "", "", "", "db3" },
            { "LP Sep 1", "ctlpn", "Fine", "", "", "ct" },
            { "LP Sep 2", "ctlpn", "Fine", "", "18", "ct" } } },
    { 69, 0, "4 POLE HIPASS W/SEP",
        { { "HP Freq", "frq", "Fine", "", "36", "ctlpn" }, { "HP Res", "dbsa", "", "", "", "db3" },
            { "HP Sep 1", "ctlpn", "Fine", "", "", "ct" },
            { "HP Sep 2", "ctlpn", "Fine", "", "18", "ct" } } },
    { 96, 0, "TWIN PEAKS W/SEP",
        { { "TP Freq", "frq", "Fine", "", "36", "ctlpn" }, { "TP Width 1", "boct", "", "", "", "boct" },
            { "TP Width 2", "boct", "", "", "", "boct" }, { "HP Sep 2", "ctlpn", "Fine", "", "", "ct" } } },
    { 101, 0, "HIFREQ STIMULATOR",
        { { "HF Freq", "frq", "Fine", "", "36", "ctlpn" }, { "Gain", "dbg", "", "", "", "dbg" },
            { "Gain", "dbg", "", "", "", "dbg" }, kNoStage } },
    { 107, 0, "SYNC SAW",
        { { "Sync Pch", "st", "Tune", "Hz", "", "ct" }, { "Sync Off", "st", "Tune", "Hz", "18", "ctlpn" },
            kNoStage, kNoStage } },
    { 109, 0, "4 POLE MOGUE LP",
        { { "LP Freq", "frq", "Fine", "", "36", "ctlpn" }, { "LP Res", "dbsa", "", "", "", "db3" }, kNoStage,
            kPadOnly } },
    { 110, 0, "SUPER SAW",
        { { "Saw Pch", "st", "Tune", "", "", "ct" }, { "Detune", "ct50", "", "", "", "50co" }, kNoStage,
            kPadOnly } },
    { 111, 0, "SYNC SQUARE (master) >>",
        { { "Sync Pch", "st", "Tune", "Hz", "", "ct" }, { "Sync Off", "st", "Tune", "Hz", "18", "ctlpn" },
            { "Master Wid", "Nss", "", "", "", "Nss" }, { "Slave Wid", "Nss", "", "", "", "Nss" } } },
    // The slave half of the sync square has no controls of its own.
    { 112, 0, ">> SYNC SQUARE (slave)", { kNoStage, kNoStage, kNoStage, kNoStage } },
    { 113, 0, "TRIPLE SAW",
        { { "Saw Pch", "st", "Tune", "", "18", "ct" }, { "Detune", "ct50", "", "", "18", "50co" }, kPadOnly,
            kPadOnly } },
};

}  // namespace

// The fields are stages, inputs, outputs and rows, and the three counts are the key that select
// compares. The span points into the constant array above, which lasts as long as the run, so
// nothing is copied. Being constinit, the lists are ready before any start-up code that runs a
// lookup.
constinit const DspList ALGFUN0_100 { 1, 1, 1, kOneStage };
constinit const DspList ALGFUN0_110 { 1, 2, 1, kOneStageTwoInputs };
constinit const DspList ALGFUN0_200 { 2, 1, 1, kTwoStages };
constinit const DspList ALGFUN0_201 { 2, 1, 2, kTwoStagesTwoOutputs };
constinit const DspList ALGFUN0_211 { 2, 2, 2, kTwoStagesTwoInputsTwoOutputs };
constinit const DspList ALGFUN0_300 { 3, 1, 1, kThreeStages };
// Like the three-stage list, this exists for one input and one output alone. Any other arrangement
// at that width finds no list, so every id gives NONE and the block's function menu stays empty.
constinit const DspList ALGFUN0_400 { 4, 1, 1, kFourStages };

}  // namespace Alg_Fun_Module
