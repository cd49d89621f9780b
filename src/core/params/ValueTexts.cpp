/*
 * Routes each request for a value's text to a replaceable function, and writes the number in
 * decimal where that function is empty. editor() fills all nine functions with calls to
 * ValueTextSource, while another caller may set only those it needs. With the editor's set, the
 * decimal fallback therefore comes from ValueTextSource and not from the tests here.
 */
#include "ValueTexts.h"

#include "ValueTextSource.h"

QString ValueTexts::layerText(qint64 chan, qint64 lay, qint64 param, qint64 v) const
{
    // The emptiness test matters because calling an empty std::function throws. The parameter is
    // named lay since layer would hide the member, and the test would then look at the number.
    return layer ? layer(chan, lay, param, v) : QString::number(v);
}

QString ValueTexts::dspText(qint64 block, qint64 control, qint64 v) const
{
    return dsp ? dsp(block, control, v) : QString::number(v);
}

QString ValueTexts::setupText(qint64 kind, qint64 v) const
{
    return setup ? setup(kind, v) : QString::number(v);
}

QString ValueTexts::midiText(qint64 kind, qint64 v) const
{
    return midi ? midi(kind, v) : QString::number(v);
}

QString ValueTexts::fxValueText(qint64 display, qint64 unit, qint64 v) const
{
    return fxValue ? fxValue(display, unit, v) : QString::number(v);
}

QString ValueTexts::fxModText(qint64 alg, qint64 kind, qint64 display, qint64 unit, qint64 v) const
{
    return fxMod ? fxMod(alg, kind, display, unit, v) : QString::number(v);
}

QString ValueTexts::fxComText(qint64 kind, qint64 v) const
{
    return fxCom ? fxCom(kind, v) : QString::number(v);
}

QString ValueTexts::prgCommonText(qint64 chan, qint64 param, qint64 v) const
{
    return prgCommon ? prgCommon(chan, param, v) : QString::number(v);
}

QString ValueTexts::organText(qint64 chan, qint64 kind, qint64 v) const
{
    return organ ? organ(chan, kind, v) : QString::number(v);
}

// The lambdas capture nothing and hold no source, so a set made before the installation still
// finds the source later. A field added to the struct needs a line here too, or the editor shows
// its values as bare numbers.
ValueTexts ValueTexts::editor()
{
    ValueTexts t;
    t.layer = [](qint64 chan, qint64 lay, qint64 param, qint64 v) {
        return ValueTextSource::editor().layerText(chan, lay, param, v);
    };
    t.dsp = [](qint64 block, qint64 control, qint64 v) {
        return ValueTextSource::editor().dspText(block, control, v);
    };
    t.setup = [](qint64 kind, qint64 v) { return ValueTextSource::editor().setupText(kind, v); };
    t.midi = [](qint64 kind, qint64 v) { return ValueTextSource::editor().midiText(kind, v); };
    t.fxValue = [](qint64 display, qint64 unit, qint64 v) {
        return ValueTextSource::editor().fxValueText(display, unit, v);
    };
    t.fxMod = [](qint64 alg, qint64 kind, qint64 display, qint64 unit, qint64 v) {
        return ValueTextSource::editor().fxModText(alg, kind, display, unit, v);
    };
    t.fxCom = [](qint64 kind, qint64 v) { return ValueTextSource::editor().fxComText(kind, v); };
    t.prgCommon = [](qint64 chan, qint64 param, qint64 v) {
        return ValueTextSource::editor().prgCommonText(chan, param, v);
    };
    t.organ = [](qint64 chan, qint64 kind, qint64 v) {
        return ValueTextSource::editor().organText(chan, kind, v);
    };
    return t;
}
