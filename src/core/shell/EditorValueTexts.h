#pragma once
#include "params/ValueListBuilders.h"
#include "params/ValueTextSource.h"

// The editor's value texts, each vocabulary from the area that owns it, and the shape of the FX
// modulation cells whose lists name their values by them. Installed at start-up.
class EditorValueTexts : public ValueTextSource, public ValueListBuilders::ModulationSlots
{
public:
    QString layerText(qint64 chan, qint64 layer, qint64 param, qint64 v) const override;
    QString dspText(qint64 block, qint64 control, qint64 v) const override;
    QString setupText(qint64 kind, qint64 v) const override;
    QString midiText(qint64 kind, qint64 v) const override;
    QString fxValueText(qint64 display, qint64 unit, qint64 v) const override;
    QString fxModText(qint64 alg, qint64 kind, qint64 display, qint64 unit, qint64 v) const override;
    QString fxComText(qint64 kind, qint64 v) const override;
    QString prgCommonText(qint64 chan, qint64 param, qint64 v) const override;
    QString organText(qint64 chan, qint64 kind, qint64 v) const override;

    std::optional<ValueListBuilders::ModulationCell> ModulationSlotCell(qint64 number) const override;

    static void Install();
};
