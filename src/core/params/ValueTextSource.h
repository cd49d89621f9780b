#pragma once
#include <QString>
#include <QtGlobal>

// The value texts the parameter domains and the value lists show, in the vocabularies of the
// areas that own them (the layer, DSP block, setup, master MIDI, FX, program-common and organ
// texts). Those areas sit above this floor: their implementation is installed at start-up
// (ViewRegistry). A vocabulary an implementation leaves out gives the value in decimal.
class ValueTextSource
{
public:
    virtual ~ValueTextSource() = default;

    // Layer parameter text (channel, layer, parameter, value).
    virtual QString layerText(qint64 chan, qint64 layer, qint64 param, qint64 v) const;
    // Algorithm DSP control text (block, control, value).
    virtual QString dspText(qint64 block, qint64 control, qint64 v) const;
    // Setup and master value text (kind, value).
    virtual QString setupText(qint64 kind, qint64 v) const;
    // Master MIDI and common settings text (kind, value).
    virtual QString midiText(qint64 kind, qint64 v) const;
    // FX parameter text (display type, unit type, value).
    virtual QString fxValueText(qint64 display, qint64 unit, qint64 v) const;
    // FX modulation slot field text (algorithm, field kind, display type, unit type, value).
    virtual QString fxModText(qint64 alg, qint64 kind, qint64 display, qint64 unit, qint64 v) const;
    // FX LFO/ASR text (kind, value).
    virtual QString fxComText(qint64 kind, qint64 v) const;
    // Program-common text (channel, parameter, value).
    virtual QString prgCommonText(qint64 chan, qint64 param, qint64 v) const;
    // Tonewheel-organ text (channel, label kind, value).
    virtual QString organText(qint64 chan, qint64 kind, qint64 v) const;

    // The installed source. With none installed the call is reported as missing and the values
    // read in decimal, so every list still has its rows.
    static const ValueTextSource &editor();
};
