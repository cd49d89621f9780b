/*
 * Two recorders take the place of layer views and turn calls into short text lines, which a test
 * fetches with take() and compares in order. Solo and mute states go into arrays indexed by layer
 * instead, so they leave no line in the list and just the last state of each layer can be seen.
 */
#pragma once
#include <QStringList>
#include <utility>

#include "program/Layer_Module.h"

// The program-common window's layer strip, recorded: one text per call.
class RecordingLayerStrip : public Layer_Module::LayerStripView
{
public:
    QStringList calls;

    void Set_KeyMap(int layer, int slot, qint64 id) override
    {
        calls << QStringLiteral("L%1 keymap %2 %3").arg(layer).arg(slot).arg(id);
    }
    void Set_Gain(int layer, const QString &text) override
    {
        calls << QStringLiteral("L%1 gain %2").arg(layer).arg(text);
    }
    void Set_KeyZone(int layer, qint64 first, qint64 second) override
    {
        calls << QStringLiteral("L%1 zone %2 %3").arg(layer).arg(first).arg(second);
    }
    void Set_ASR(int layer, const std::array<qint64, 6> &v) override
    {
        calls << QStringLiteral("L%1 asr %2 %3 %4 %5 %6 %7")
                     .arg(layer)
                     .arg(v[0])
                     .arg(v[1])
                     .arg(v[2])
                     .arg(v[3])
                     .arg(v[4])
                     .arg(v[5]);
    }
    // The index is not checked, so the layer must lie in 0 to 31.
    void Set_Solo(int layer, qint64 state) override { solo[size_t(layer)] = state; }
    void Set_Mute(int layer, qint64 state) override { mute[size_t(layer)] = state; }
    // Hands over the lines and leaves the list empty, so the next take() returns what was called
    // since this one. The solo and mute arrays keep their values.
    QStringList take() { return std::exchange(calls, {}); }

    std::array<qint64, 32> solo {};
    std::array<qint64, 32> mute {};
};

// The layer mixer or the matrix (Kind: LayerMixerView or LayerMatrixView), recorded.
template <class Kind>
class RecordingLayerRows : public Kind
{
public:
    QStringList calls;
    std::array<qint64, 32> soloLights {};

    using Control = Layer_Module::LayerRowsView::Control;
    void SetValue(int layer, Control control, qint64 value) override
    {
        // The control's number is the index here, so the names must stay in the enum's order.
        // Control 1 on layer 2 with value 5 gives "L2 K2 5".
        static const char *const names[] = { "K1", "K2", "S", "V0", "V1", "V2", "V3", "V4" };
        calls << QStringLiteral("L%1 %2 %3").arg(layer).arg(QLatin1String(names[control])).arg(value);
    }
    void SetKeyMap2Visible(int layer, bool visible) override
    {
        calls << QStringLiteral("L%1 K2 %2").arg(layer).arg(visible ? "shown" : "hidden");
    }
    void SetSoloLight(int layer, qint64 state) override { soloLights[size_t(layer)] = state; }
    QStringList take() { return std::exchange(calls, {}); }
};
