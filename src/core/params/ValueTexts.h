#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>

// The value-text functions a value list asks for row texts: the editor's own (ValueTextSource)
// or a test's. One left empty gives the value in decimal, so every list still has its rows.
struct ValueTexts
{
    // Layer parameter text (channel, layer, parameter, value).
    std::function<QString(qint64, qint64, qint64, qint64)> layer;
    // Algorithm DSP control text (block, control, value).
    std::function<QString(qint64, qint64, qint64)> dsp;
    // Setup and master value text (kind, value).
    std::function<QString(qint64, qint64)> setup;
    // Master MIDI and common settings text (kind, value).
    std::function<QString(qint64, qint64)> midi;
    // FX parameter text (display type, unit type, value).
    std::function<QString(qint64, qint64, qint64)> fxValue;
    // FX modulation slot field text (algorithm, field kind, display type, unit type, value).
    std::function<QString(qint64, qint64, qint64, qint64, qint64)> fxMod;
    // FX LFO/ASR text (kind, value).
    std::function<QString(qint64, qint64)> fxCom;
    // Program-common text (channel, parameter, value).
    std::function<QString(qint64, qint64, qint64)> prgCommon;
    // Tonewheel-organ text (channel, label kind, value).
    std::function<QString(qint64, qint64, qint64)> organ;

    QString layerText(qint64 chan, qint64 layer, qint64 param, qint64 v) const;
    QString dspText(qint64 block, qint64 control, qint64 v) const;
    QString setupText(qint64 kind, qint64 v) const;
    QString midiText(qint64 kind, qint64 v) const;
    QString fxValueText(qint64 display, qint64 unit, qint64 v) const;
    QString fxModText(qint64 alg, qint64 kind, qint64 display, qint64 unit, qint64 v) const;
    QString fxComText(qint64 kind, qint64 v) const;
    QString prgCommonText(qint64 chan, qint64 param, qint64 v) const;
    QString organText(qint64 chan, qint64 kind, qint64 v) const;

    // The editor's formatters: each asks the installed ValueTextSource when it is called.
    static ValueTexts editor();
};
