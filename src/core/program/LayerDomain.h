#pragma once
#include <QtGlobal>
#include <array>
#include <utility>

#include "params/ParamDomain.h"

// 709: layer parameters of one layer of a channel's program. The layer page's controls define
// them; a parameter without a control keeps its catalogue row. Values live in the edit
// buffer's layer, read and written through the layer value view below, which keeps the ranges
// that follow other parameters of the layer: the domain's rules and its one store are one step.
class LayerDomain : public ParamDomain
{
public:
    LayerDomain();
    const ParamDef *Definition(int number) const override;
    std::optional<qint64> Value(const ParamAt &at, int number) const override;
    QString ValueText(const ParamAt &at, int number, qint64 value) const override;
    ParamShowing Showing(int textKind, int group, int param) const override;
    ParamLayout Layout() const override;
    ParamStep Stepping(int textKind, int number, int block, int lookKind) const override;
    ParamMenu Menu(int group, int number) const override;

protected:
    // The output page's level is parameter 76 under another number.
    int Edited(int number) const override;
    // The layer must exist; the inputs name another layer of the program; a range may follow
    // other parameters of the layer.
    bool Accepts(const ParamAt &at, int param, const ParamDef &def, qint64 value) const override;
    // The other numbers of the parameter are announced, and the windows that show the layer follow.
    void Changed(const ParamAt &at, int param, qint64 value) override;
    // Into the edit buffer's layer as it stands (StoreLayerValue): a page edit leaves the ranges
    // that follow "Timbre Shift" and the send types as they were until the layer is stored again.
    bool Store(const ParamAt &at, const ParamDef &def, qint64 value) override;
    // The parameter message (or, for a parameter without one, a request for the layer's algorithm
    // 100 ms later) and the rebuilt image of the layer; held while the MIDI window sets its lists.
    void Send(const ParamAt &at, const ParamDef &def, qint64 value) override;
};

// The layer value view: the layer values every drawn layer control shows, per channel and layer,
// and the ranges of the four parameters whose range follows other parameters of the same layer.
// A layer parameter's one home is its layer in the channel's edit buffer; the pages read and
// write it through the view here, which adds the page's own rules. Only the DSP block controls (400-713) have a store of
// their own: the layer's block settings are copied into them for display.
namespace New_ProgramModule {

inline constexpr int kLayerChannels = 16;
inline constexpr int kLayerCount = 33;
inline constexpr int kLayerValueSlots = 1001;  // layer parameters 0-340, 302 = 76, DSP 400-713
inline constexpr int kFirstDspValue = 400;

using LayerRangeTable = std::array<std::array<qint64, kLayerCount>, kLayerChannels>;

// Range of 2 ("XPose"): what the layer's byte can hold of it with the "Timbre Shift" last stored,
// XPose less the shift within -128..127.
inline LayerRangeTable PRG_LAY_MIN_2 {}, PRG_LAY_MAX_2 {};
// Range of 218 ("Pitch Coarse"): the shift plus Pitch Coarse within -128..127; -128..127 on an
// organ program.
inline LayerRangeTable PRG_LAY_MIN_218 {}, PRG_LAY_MAX_218 {};
// Highest send level of 278 and 279: 120 in dB, 100 in percent.
inline LayerRangeTable PRG_LAY_MAX_278 {}, PRG_LAY_MAX_279 {};

// True for a channel 0-15, layer 0-32 and slot 0-1000.
bool LayerSlotExists(qint64 channel, qint64 layer, qint64 slot);

// The value a layer control shows: the edit buffer's layer value as the layer holds it (302 is
// 76; an organ program's first layer shows XPose 40 lower than the buffer keeps it), or the DSP
// store's for 400 and up. 0 for a place outside the store or a channel without an edit buffer.
qint64 LayerValue(qint64 channel, qint64 layer, qint64 number);

// Stores a value and keeps the dependent ranges in step: as StoreLayerValue, and 7 sets the
// ranges of 2 and 218, 290 and 291 the highest send level of 278 and 279. Sends and redraws
// nothing.
void PRG_LAY_SET(qint64 channel, qint64 layer, qint64 parameter, qint64 value);
// Stores a value as it stands, into the edit buffer's layer (302 itself changes nothing; an organ
// program's first layer keeps XPose 40 higher) or the DSP store: the ranges that follow 7, 290 and
// 291 stay as they are. A new 7 keeps 2 and 218 where the layer's bytes can hold them with it (the
// nearest value that fits where it leaves them no room). A layer page edit stores so. A place
// outside the store is logged.
void StoreLayerValue(qint64 channel, qint64 layer, qint64 parameter, qint64 value);
// What the layer's bytes can hold of 2 ("XPose", as the page shows it) or 218 ("Pitch Coarse")
// with the layer's "Timbre Shift" now; any value for another parameter.
std::pair<qint64, qint64> LayerByteRoom(qint64 channel, qint64 layer, int parameter);

// A received layer is in the edit buffer already: brings the range tables in line with its 7,
// 290 and 291.
void APL_StdLayer(qint64 channel, qint64 layer);

// The range a layer parameter has now for a channel and layer: the definition's, the range
// table's for 2, 218, 278 and 279, and for "Key Map 1" (0) up to 999 from the first organ layout on.
std::pair<qint64, qint64> LayerRange(qint64 channel, qint64 layer, int parameter, qint64 min, qint64 max);

// Every DSP value 0 and the range tables seeded from the definitions of 2, 218, 278 and 279.
void ResetLayerValues();

}  // namespace New_ProgramModule
