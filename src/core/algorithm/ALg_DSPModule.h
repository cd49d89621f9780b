#pragma once
#include <QString>
#include <QtGlobal>

// The texts of the DSP block controls of a layer: a raw control value read by the unit code that
// the block's current function gives the control, the control-source names of the modulation
// sources and the value formatters of the units that are no plain number with a suffix.
namespace ALg_DSPModule {

// The text of `value` of control `control` (0-10, 13; 14 the block's function) of block 0-3, by
// the block's descriptor rows. The empty text for a value without text.
QString Let_AlgMod_Label(qint64 block, qint64 control, qint64 value);
// The same for a given unit code (letter case ignored); controls 4, 6, 9 and 14 read no code.
QString DspText(qint64 control, const QString &code, qint64 value);

// The short name of a control source: a named source, "MIDI nn" for another controller below
// 128, the empty text above. Sources held as signed bytes (-128 .. -124, -4 .. -1) are named as
// the sources 128 .. 132 and 252 .. 255 they stand for. PEDModControl is what callers use; it gives
// PEDModControl_norm's text unchanged.
QString PEDModControl(qint64 source);
QString PEDModControl_norm(qint64 source);

// --- the formatters, one unit each
QString Fun_BPW(qint64 v);  // bandwidth, "0.100 Oct"
QString Fun_BP_Frq(qint64 v);  // note and frequency, "A4 440 Hz"
QString Fun_BP_OctK(qint64 v);  // bandwidth key tracking, "-0.200 Oct/k"
QString Fun_BP_OctV(qint64 v);  // bandwidth modulation, "1.25 Oct"
QString Fun_DBKey(qint64 v);  // "- 0.02 dB/key"
QString Fun_KStart(qint64 v);  // key start, "C4 UniP", "G#9 BiP"
QString Fun_LPN_KtCt(qint64 v);  // "-50 ct/key"
QString Fun_LPN_VtCt(qint64 v);  // cents, "- 24 ct"
QString Fun_ShapAmt(qint64 v);  // shaper amount, "0.015"
QString Fun_ShapKt(qint64 v);  // "0.005x/key"
QString Fun_ShapV(qint64 v);  // shaper modulation, "- 0.200"
QString Fun_Wrap_DB(qint64 v);  // quarter decibels, "- 1.00 dB"

}  // namespace ALg_DSPModule
