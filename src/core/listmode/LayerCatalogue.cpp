/*
 * Holds constant tables that pair a spoken caption with a parameter number, gathered into titled
 * groups for the list mode. A caller gets the groups through one accessor, picks a group, then a
 * name in it, and takes the number from that row. Row order is the order of presentation and often
 * differs from the numbers, so a number can't be worked out from a position. No number occurs
 * twice in these tables, so within them it identifies one parameter without its group.
 */
#include "ListCatalogues.h"

// Layer parameter names and their numbers in the layer page table. Two envelope-control names
// carry two blanks after "Control"; the instrument's own captions read so.
namespace ListCatalogues {

namespace {

// The numbers jump and run backwards here: 320 stands between 84 and 83. Sorting the rows by
// number would change the order of the list.
constexpr Name kLayerOutput[] = {
    { "Pan 1", 79 },
    { "Pan 2", 80 },
    { "Pan Table", 84 },
    { "Pan Mode", 320 },
    { "Cross Fade", 83 },
    { "XFade Sense", 85 },
};
// "Key Map 1" has number 0, so 0 is a real parameter here and can't serve as a mark for "nothing
// chosen".
constexpr Name kLayerKeymap[] = {
    { "Stereo", 6 },
    { "Key Map 1", 0 },
    { "Key Map 2", 1 },
    { "XPose", 2 },
    { "KeyTrack", 3 },
    { "Vel Track", 4 },
    { "Alt Method", 5 },
    { "Timbre Shift", 7 },
    { "Playback Mode", 8 },
    { "Alt Control", 9 },
};
// Seven times are followed by only six percentages: there is no "Release 3 %". Up to 40 each
// number is 16 below its counterpart in envelope 2, but 41 is the mode, where envelope 2 has
// "Release 3 %" at 57.
constexpr Name kLayerAmpEnvelope[] = {
    { "AMP Envelope Attack 1 Time", 28 },
    { "AMP Envelope Attack 2 Time", 29 },
    { "AMP Envelope Attack 3 Time", 30 },
    { "AMP Envelope Decay 1 Time", 31 },
    { "AMP Envelope Release 1 Time", 32 },
    { "AMP Envelope Release 2 Time", 33 },
    { "AMP Envelope Release 3 Time", 34 },
    { "AMP Envelope Attack 1 %", 35 },
    { "AMP Envelope Attack 2 %", 36 },
    { "AMP Envelope Attack 3 %", 37 },
    { "AMP Envelope Decay 1 %", 38 },
    { "AMP Envelope Release 1 %", 39 },
    { "AMP Envelope Release 2 %", 40 },
    { "AMP Envelope Mode", 41 },
    { "AMP Envelope Loop", 42 },
    { "AMP Envelope Loop X", 43 },
};
constexpr Name kLayerEnvelope2[] = {
    { "Envelope 2 Attack 1 Time", 44 },
    { "Envelope 2 Attack 2 Time", 45 },
    { "Envelope 2 Attack 3 Time", 46 },
    { "Envelope 2 Decay 1 Time", 47 },
    { "Envelope 2 Release 1 Time", 48 },
    { "Envelope 2 Release 2 Time", 49 },
    { "Envelope 2 Release 3 Time", 50 },
    { "Envelope 2 Attack 1 %", 51 },
    { "Envelope 2 Attack 2 %", 52 },
    { "Envelope 2 Attack 3 %", 53 },
    { "Envelope 2 Decay 1 %", 54 },
    { "Envelope 2 Release 1 %", 55 },
    { "Envelope 2 Release 2 %", 56 },
    { "Envelope 2 Release 3 %", 57 },
    { "Envelope 2 Loop", 58 },
    { "Envelope 2 Loop X", 59 },
};
// Same rows as envelope 2, each number 16 higher: "Decay 1 Time" is 47 there and 63 here. A row
// added to one table belongs at the same place in the other.
constexpr Name kLayerEnvelope3[] = {
    { "Envelope 3 Attack 1 Time", 60 },
    { "Envelope 3 Attack 2 Time", 61 },
    { "Envelope 3 Attack 3 Time", 62 },
    { "Envelope 3 Decay 1 Time", 63 },
    { "Envelope 3 Release 1 Time", 64 },
    { "Envelope 3 Release 2 Time", 65 },
    { "Envelope 3 Release 3 Time", 66 },
    { "Envelope 3 Attack 1 %", 67 },
    { "Envelope 3 Attack 2 %", 68 },
    { "Envelope 3 Attack 3 %", 69 },
    { "Envelope 3 Decay 1 %", 70 },
    { "Envelope 3 Release 1 %", 71 },
    { "Envelope 3 Release 2 %", 72 },
    { "Envelope 3 Release 3 %", 73 },
    { "Envelope 3 Loop", 74 },
    { "Envelope 3 Loop X", 75 },
};
// Five blocks of four, each in the order attack, decay, release, impact. The number is 124 + 4 *
// block + position, both counted from 0: "Release Source" is in block 3 at position 2, so 124 + 12
// + 2 = 138.
constexpr Name kLayerEnvControls[] = {
    { "Envelope Control Attack Adjust", 124 },
    { "Envelope Control  Decay Adjust", 125 },
    { "Envelope Control  Release Adjust", 126 },
    { "Envelope Control Impact Adjust", 127 },
    { "Envelope Control Attack KeyTrack", 128 },
    { "Envelope Control Decay KeyTrack", 129 },
    { "Envelope Control Release KeyTrack", 130 },
    { "Envelope Control Impact KeyTrack", 131 },
    { "Envelope Control Attack VelTrack", 132 },
    { "Envelope Control Decay VelTrack", 133 },
    { "Envelope Control Release VelTrack", 134 },
    { "Envelope Control Impact VelTrack", 135 },
    { "Envelope Control Attack Source", 136 },
    { "Envelope Control Decay Source", 137 },
    { "Envelope Control Release Source", 138 },
    { "Envelope Control Impact Source", 139 },
    { "Envelope Control Attack Depth", 140 },
    { "Envelope Control Decay Depth", 141 },
    { "Envelope Control Release Depth", 142 },
    { "Envelope Control Impact Depth", 143 },
};
constexpr Name kLayerAsr1[] = {
    { "ASR 1 Trigger", 86 },
    { "ASR 1 Mode", 87 },
    { "ASR 1 Delay", 88 },
    { "ASR 1 Attack", 89 },
    { "ASR 1 Release", 90 },
};
// Each number is 5 above its ASR 1 counterpart, so "Attack" goes from 89 to 94.
constexpr Name kLayerAsr2[] = {
    { "ASR 2 Trigger", 91 },
    { "ASR 2 Mode", 92 },
    { "ASR 2 Delay", 93 },
    { "ASR 2 Attack", 94 },
    { "ASR 2 Release", 95 },
};
constexpr Name kLayerLfo1[] = {
    { "LFO 1 Min Rate", 96 },
    { "LFO 1 Max Rate", 97 },
    { "LFO 1 Rate Control", 98 },
    { "LFO 1 Shape", 99 },
    { "LFO 1 Phase", 100 },
};
// Again 5 above the first LFO: "Shape" is 99 there and 104 here.
constexpr Name kLayerLfo2[] = {
    { "LFO 2 Min Rate", 101 },
    { "LFO 2 Max Rate", 102 },
    { "LFO 2 Rate Control", 103 },
    { "LFO 2 Shape", 104 },
    { "LFO 2 Phase", 105 },
};
constexpr Name kLayerPitch[] = {
    { "Pitch Coarse", 218 },
    { "Pitch Fine", 219 },
    { "Pitch Key Track", 220 },
    { "Pitch Vel Track", 221 },
    { "Pitch Source 1", 222 },
    { "Pitch Depth", 223 },
    { "Pitch Depth Ctl", 224 },
    { "Pitch Min Depth", 225 },
    { "Pitch Max Depth", 226 },
    { "Pitch Source 2", 227 },
    { "Pitch Hz", 228 },
};
// "Level" stands alone at 76. The other rows run from 210 to 217, each 10 below the pitch row of
// the same name: "Level Depth" is 213, "Pitch Depth" 223.
constexpr Name kLayerAmp[] = {
    { "Level", 76 },
    { "Level Key Track", 210 },
    { "Level Vel Track", 211 },
    { "Level Source 1", 212 },
    { "Level Depth", 213 },
    { "Level Depth Ctl", 214 },
    { "Level Min Depth", 215 },
    { "Level Max Depth", 216 },
    { "Level Source 2", 217 },
};
// The four functions are interleaved, with all a inputs first, then all b inputs, then the
// functions themselves. Within one table the numbers therefore step by 4: function n has 111 + n,
// 115 + n and 119 + n, which makes 114, 118 and 122 for function 3.
constexpr Name kLayerFunction1[] = {
    { "Fun. 1 Input a", 112 },
    { "Fun. 1 Input b", 116 },
    { "Fun. 1 Function", 120 },
};
constexpr Name kLayerFunction2[] = {
    { "Fun. 2 Input a", 113 },
    { "Fun. 2 Input b", 117 },
    { "Fun. 2 Function", 121 },
};
constexpr Name kLayerFunction3[] = {
    { "Fun. 3 Input a", 114 },
    { "Fun. 3 Input b", 118 },
    { "Fun. 3 Function", 122 },
};
constexpr Name kLayerFunction4[] = {
    { "Fun. 4 Input a", 115 },
    { "Fun. 4 Input b", 119 },
    { "Fun. 4 Function", 123 },
};
// The rows run from 12 to 27 without a gap; the two velocity limits, 10 and 11, come last although
// their numbers are the lowest.
constexpr Name kLayerLayerSettings[] = {
    { "PB Mode", 12 },
    { "Layer Trigger", 13 },
    { "Dly Control", 14 },
    { "Min Delay", 15 },
    { "Max Delay", 16 },
    { "Enable", 17 },
    { "Enable Sense", 18 },
    { "Enable Min", 19 },
    { "Enable Max", 20 },
    { "Opaque", 21 },
    { "Sus Pedal", 22 },
    { "Sos Pedal", 23 },
    { "Frz Pedal", 24 },
    { "Ign Release", 25 },
    { "Thr Attack", 26 },
    { "Til Dec", 27 },
    { "Hi Velocity", 10 },
    { "Low Velocity", 11 },
};
constexpr Name kLayerAlg[] = {
    { "Alg ID#", 300 },
    { "Alg Alt Input", 301 },
};
// The aux 1 rows come before the aux 2 rows, but the numbers alternate: each aux 2 number is one
// above its aux 1 partner, as with 278 and 279 for the sends.
constexpr Name kLayerLayerFx[] = {
    { "Layer FX Mode", 280 },
    { "Use FX From Layer", 281 },
    { "Insert Chain", 277 },
    { "Aux 1 Send", 278 },
    { "Aux 1 Mod", 282 },
    { "Aux 1 Type dB/%", 290 },
    { "Aux 1 Pre/Post", 292 },
    { "Aux 2 Send", 279 },
    { "Aux 2 Mod", 283 },
    { "Aux 2 Type dB/%", 291 },
    { "Aux 2 Pre/Post", 293 },
};
// The tables above are local to this source file, so a new one can be reached from outside only
// once it has a row here.
constexpr Group kLayerGroups[] = {
    { "OUTPUT", "OUTPUT parameter\r", kLayerOutput },
    { "KEYMAP", "KEYMAP parameter\r", kLayerKeymap },
    { "AMP ENVELOPE", "AMP ENVELOPE parameter\r", kLayerAmpEnvelope },
    { "ENVELOPE 2", "ENVELOPE 2 parameter\r", kLayerEnvelope2 },
    { "ENVELOPE 3", "ENVELOPE 3 parameter\r", kLayerEnvelope3 },
    { "ENV CONTROLS", "ENV CONTROLS parameter\r", kLayerEnvControls },
    { "ASR 1", "ASR 1 parameter\r", kLayerAsr1 },
    { "ASR 2", "ASR 2 parameter\r", kLayerAsr2 },
    { "LFO 1", "LFO 1 parameter\r", kLayerLfo1 },
    { "LFO 2", "LFO 2 parameter\r", kLayerLfo2 },
    { "PITCH", "PITCH parameter", kLayerPitch },
    { "AMP", "AMP parameter\r", kLayerAmp },
    { "FUNCTION 1", "FUNCTION 1 parameter\r", kLayerFunction1 },
    { "FUNCTION 2", "FUNCTION 2 parameter\r", kLayerFunction2 },
    { "FUNCTION 3", "FUNCTION 3 parameter\r", kLayerFunction3 },
    { "FUNCTION 4", "FUNCTION 4 parameter\r", kLayerFunction4 },
    { "LAYER SETTINGS", "LAYER SETTINGS parameter\r", kLayerLayerSettings },
    { "ALG", "ALG parameter\r", kLayerAlg },
    { "LAYER FX", "LAYER FX parameter\r", kLayerLayerFx },
};

}  // namespace

// The span refers to a constant array that lives as long as the program, so callers may keep it
// and have nothing to free.
std::span<const Group> LayerGroups()
{
    return kLayerGroups;
}

}  // namespace ListCatalogues
