/*
 * Shows stored layer edits in the open layer windows, and carries out solo and mute by table,
 * window and SysEx message. ShowLayerEdit only displays: the edit must already be in the channel's
 * edit buffer, because the strip is redrawn from there and not from the passed value. SoloLayer
 * and MuteLayer first check the row, then write the table, repaint the windows if the channel is
 * the current one, and finally send the command. Windows are looked up again on each call, so a
 * closed one is skipped.
 */
#include "Layer_Module.h"

#include "LayerDomain.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/OpenViews.h"
#include "app/ViewRegistry.h"
#include "model/Model_Module.h"
#include "model/Program_Banks_Module.h"
#include "params/GEN_StrLayer_Module.h"
#include "params/Vyx_Labels_Module.h"
#include "protocol/MessageSender.h"

namespace Layer_Module {

namespace {

// Set_ASR takes these six values together and in this order, so refreshStrip's list has to change
// with this one. 91 and 92 lie between them but are not part of the set.
constexpr int kAsrParameters[] = { 88, 89, 90, 93, 94, 95 };

bool isAsr(qint64 parameter)
{
    for (int p : kAsrParameters)
        if (p == parameter)
            return true;
    return false;
}

// The windows that show the layers' rows; none is open when null. Each closed window simply has
// nothing to show.
LayerStripView *strip() { return ViewRegistry::Find<LayerStripView>(); }
// Returned as the common base, so one helper can serve mixer and matrix although each registers
// under its own kind.
LayerRowsView *mixer() { return ViewRegistry::Find<LayerMixerView>(); }
LayerRowsView *matrix() { return ViewRegistry::Find<LayerMatrixView>(); }

// Takes the whole slot because one strip element can depend on several parameters: an edit of 1
// needs the value of 6 as well.
void refreshStrip(LayerStripView &strip, const LayerIntClass &slot, int layer, qint64 parameter)
{
    const auto d = [&slot](int n) { return slot.Value(n); };
    // Key map 2 counts only while parameter 6 is above 0. With 1 at 205 and 6 at 0 the strip gets
    // ID 0, shown as none; setting 6 to 1 brings 205 back. Parameters outside this chain change
    // nothing on the strip.
    if (parameter == 0)
        strip.Set_KeyMap(layer, 0, d(0));
    else if (parameter == 1 || parameter == 6)
        strip.Set_KeyMap(layer, 1, d(6) > 0 ? d(1) : 0);
    else if (parameter == 76)
        strip.Set_Gain(layer, Vyx_Labels_Module::PEPDB(d(76)));
    else if (parameter == 106 || parameter == 107)
        strip.Set_KeyZone(layer, d(106), d(107));
    else if (isAsr(parameter))
        strip.Set_ASR(layer, { d(88), d(89), d(90), d(93), d(94), d(95) });
}

// The key-map and stereo controls of a row: true when the parameter was one of them.
bool refreshKeyMaps(LayerRowsView &rows, int layer, qint64 parameter, qint64 value)
{
    switch (parameter) {
    case 0:
        rows.SetValue(layer, LayerRowsView::KeyMap1, value);
        return true;
    case 1:
        rows.SetValue(layer, LayerRowsView::KeyMap2, value);
        return true;
    case 6:
        rows.SetValue(layer, LayerRowsView::Stereo, value);
        // Only the visibility follows the stereo value; the number of key map 2 is left as it is.
        rows.SetKeyMap2Visible(layer, value != 0);
        return true;
    default:
        return false;
    }
}

void refreshMixer(LayerRowsView &mixer, int layer, qint64 parameter, qint64 value)
{
    if (refreshKeyMaps(mixer, layer, parameter, value))
        return;
    // The index in PARAMLAY picks the control: a match at index 3 goes to Column0 + 3, which is
    // Column3. The Column entries must therefore stay consecutive in the enum.
    for (int i = 0; i < GEN_StrLayer_Module::kColumns; ++i)
        if (GEN_StrLayer_Module::PARAMLAY[size_t(i)] == parameter)
            mixer.SetValue(layer, LayerRowsView::Control(LayerRowsView::Column0 + i), value);
}

void sendSysex(QByteArray message)
{
    MessageSender::Send(message);
}

// Builds nine bytes. Command 22h for channel 2, layer 5, data 1 gives F0 07 model device 22 02 05
// 01 F7. The mask keeps the low seven bits, so 128 would go out as 0.
QByteArray layerCommand(int command, qint64 channel, qint64 layer, qint64 data)
{
    QByteArray m;
    m.append(char(0xF0)).append(char(0x07)).append(char(Model_Module::Model_ID));
    m.append(char(Model_Module::Device_ID)).append(char(command));
    // Data bytes of a SysEx message stay below 80h.
    m.append(char(channel & 0x7F)).append(char(layer & 0x7F)).append(char(data & 0x7F)).append(char(0xF7));
    return m;
}

// A channel and layer the solo and mute tables hold; another is logged.
bool validRow(const char *what, qint64 channel, qint64 layer)
{
    // Runs before the tables are indexed, since a negative number cast to size_t becomes a huge
    // index. Channel 16 passes here, while ShowLayerEdit stops at 15.
    if (channel >= 0 && channel < kSoloChannels && layer >= 0 && layer < kSoloLayers)
        return true;
    Diagnostics::log(QStringLiteral("%1 of channel %2 layer %3: no such layer")
                         .arg(QLatin1String(what))
                         .arg(channel)
                         .arg(layer));
    return false;
}

}  // namespace

void ShowLayerEdit(qint64 channel, qint64 layer, qint64 parameter, qint64 value)
{
    using namespace Declaration_Module;
    // The order matters: the channel range is tested before the channel indexes Qrn_MODE and
    // VyxEDIT, and the buffer is tested before the next statement dereferences it.
    if (channel < 0 || channel > 15 || layer < 0 || layer >= VyxProgClass::kLayerSlots
        || Qrn_MODE[size_t(channel)] || channel != CUR_CHANNEL
        || !Program_Banks_Module::VyxEDIT[size_t(channel)])
        return;
    const LayerIntClass &slot = Program_Banks_Module::VyxEDIT[size_t(channel)]->LAY_X[size_t(layer)];
    if (LayerStripView *s = strip())
        refreshStrip(*s, slot, int(layer), parameter);
    if (LayerRowsView *m = mixer())
        refreshMixer(*m, int(layer), parameter, value);
    // The matrix is reached through the layer overview it was opened from.
    if (LayerRowsView *m = matrix(); m && VIEWS().IsOpen(OpenViews::LRMake))
        refreshKeyMaps(*m, int(layer), parameter, value);
}

// --- solo and mute

void SoloLayer(qint64 channel, qint64 layer, qint64 state)
{
    if (!validRow("solo", channel, layer))
        return;
    const bool shown = channel == Declaration_Module::CUR_CHANNEL;
    auto &row = SoloL_ON[size_t(channel)];
    // Clearing the row first leaves at most one soloed layer per channel: after layer 4 and then
    // layer 7, only index 7 is set. State 0 leaves the whole row at zero.
    row = {};
    row[size_t(layer)] = state;
    if (LayerStripView *s = strip(); shown && s) {
        for (int i = 0; i < kSoloLayers; ++i)
            s->Set_Solo(i, 0);
        s->Set_Solo(int(layer), state);
    }
    for (LayerRowsView *rows : { mixer(), matrix() })
        if (shown && rows) {
            for (int i = 0; i < kSoloLayers; ++i)
                rows->SetSoloLight(i, 0);
            rows->SetSoloLight(int(layer), state);
        }
    // Sent for a channel that is not shown, too; only the repainting depends on the current
    // channel.
    COM_SoloLayer(channel, layer, state);
}

void MuteLayer(qint64 channel, qint64 layer, qint64 mode)
{
    if (!validRow("mute", channel, layer))
        return;
    // Mutes appear on the strip alone; the row windows have a solo light but no call for a mute.
    LayerStripView *shown = channel == Declaration_Module::CUR_CHANNEL ? strip() : nullptr;
    auto &row = MuteL_ON[size_t(channel)];
    if (mode == 0) {
        row = {};
        if (shown)
            for (int i = 0; i < kSoloLayers; ++i)
                shown->Set_Mute(i, 0);
    } else if (mode == 1 || mode == 2) {
        // Modes are one above the stored state: mode 1 stores 0 (unmuted), mode 2 stores 1
        // (muted).
        row[size_t(layer)] = mode - 1;
        if (shown)
            shown->Set_Mute(int(layer), mode - 1);
    }
    // The message carries the mode and not the stored state, so an unmute goes out as 1 while the
    // table holds 0.
    COM_MuteLayer(channel, layer, mode);
}

QByteArray SoloLayerMessage(qint64 channel, qint64 layer, qint64 state)
{
    return layerCommand(0x22, channel, layer, state);
}

QByteArray MuteLayerMessage(qint64 channel, qint64 layer, qint64 mode)
{
    return layerCommand(0x21, channel, layer, mode);
}

// Sends without touching the table or the windows and without a range check; SoloLayer is the call
// that keeps all three in step.
void COM_SoloLayer(qint64 channel, qint64 layer, qint64 state)
{
    sendSysex(SoloLayerMessage(channel, layer, state));
}

void COM_MuteLayer(qint64 channel, qint64 layer, qint64 mode)
{
    sendSysex(MuteLayerMessage(channel, layer, mode));
}

// Clears the tables only: no window is repainted and the instrument is sent nothing.
void ResetSoloMute()
{
    SoloL_ON = {};
    MuteL_ON = {};
}

}  // namespace Layer_Module
