#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <array>

// The windows that show the layers' rows after a layer edit, layer solo and mute, and the value
// texts of the layer and program-common parameters.
namespace Layer_Module {

// The layer strip of the program-common window: one button per layer. The strip registers itself
// with the ViewRegistry while its window is open.
class LayerStripView
{
public:
    virtual ~LayerStripView() = default;
    // Key map of slot 0 or 1; ID 0 shows none.
    virtual void Set_KeyMap(int layer, int slot, qint64 id) = 0;
    virtual void Set_Gain(int layer, const QString &text) = 0;
    virtual void Set_KeyZone(int layer, qint64 first, qint64 second) = 0;
    virtual void Set_ASR(int layer, const std::array<qint64, 6> &values) = 0;
    virtual void Set_Solo(int layer, qint64 state) = 0;
    virtual void Set_Mute(int layer, qint64 state) = 0;
};

// A window with one row per layer: the layer mixer and the layer-parameter matrix. Each registers
// itself with the ViewRegistry, under its own kind below, while it is open.
class LayerRowsView
{
public:
    enum Control { KeyMap1, KeyMap2, Stereo, Column0, Column1, Column2, Column3, Column4 };
    virtual ~LayerRowsView() = default;
    // Shows a value on a control of the layer's row without reporting a change.
    virtual void SetValue(int layer, Control control, qint64 value) = 0;
    virtual void SetKeyMap2Visible(int layer, bool visible) = 0;
    virtual void SetSoloLight(int layer, qint64 state) = 0;
};

class LayerMixerView : public LayerRowsView
{
};
class LayerMatrixView : public LayerRowsView
{
};

// A layer parameter the layer domain has stored and sent, onto the strip, mixer and matrix rows
// that show it: for the current channel only, and never for an organ program's layer.
void ShowLayerEdit(qint64 channel, qint64 layer, qint64 parameter, qint64 value);

// --- solo and mute

inline constexpr int kSoloChannels = 17;
inline constexpr int kSoloLayers = 32;
using SoloTable = std::array<std::array<qint64, kSoloLayers>, kSoloChannels>;
// 1 soloed (muted), 0 not; by channel and layer. A layer keeps its state when another program is
// chosen on the channel: only solo and mute change it.
inline SoloTable SoloL_ON {};
inline SoloTable MuteL_ON {};

// State 1 solos the layer alone, 0 ends every solo of the channel.
void SoloLayer(qint64 channel, qint64 layer, qint64 state);
// Mode 0 unmutes every layer of the channel, 1 unmutes the layer, 2 mutes it; the mode is sent
// as given.
void MuteLayer(qint64 channel, qint64 layer, qint64 mode);
// The instrument's layer-solo and layer-mute commands.
void COM_SoloLayer(qint64 channel, qint64 layer, qint64 state);
void COM_MuteLayer(qint64 channel, qint64 layer, qint64 mode);
QByteArray SoloLayerMessage(qint64 channel, qint64 layer, qint64 state);
QByteArray MuteLayerMessage(qint64 channel, qint64 layer, qint64 mode);
// Forgets the solo and mute state of every channel (tests, start-up).
void ResetSoloMute();

// --- value texts

// Text of a layer parameter's value (1277: the list form of the insert FX chain). The channel and
// layer choose the send unit of 278 and 279.
QString Let_Layer_Label(qint64 channel, qint64 layer, qint64 parameter, qint64 value);
// Text of a program-common parameter's value (1008, 1084, 1096, 1108: list forms).
QString Let_PrgCommon_Label(qint64 channel, qint64 parameter, qint64 value);
// Text of a layer parameter in the layer mixer and the matrix: empty for a number outside the
// layer-parameter catalogue; the send unit comes from the current channel's edit buffer.
QString Let_Layer_LabelX(qint64 layer, qint64 parameter, qint64 value);

}  // namespace Layer_Module
