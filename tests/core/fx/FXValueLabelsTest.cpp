/*
 * Checks the text FX_Module::Let_FX_VALUELAB gives for a display type, a unit type and a raw
 * value. A table of expected strings comes first, then a comparison with the converters of
 * FX_Fun_Module, then the same texts read through the rack's ParamDomain. The first two tests call
 * static functions with plain numbers. The last needs a chain installed in
 * Declaration_Module::VyxChain, which its fixture puts there and takes out again.
 */
#include <gtest/gtest.h>

#include "core/model/FXChainTestBase.h"

#include "fx/FX_Fun_Module.h"
#include "fx/FX_Module.h"
#include "params/ParamDomain.h"

// The value text of an FX parameter by the display type and unit type of its record.
TEST(FXValueLabels, DisplayAndUnitTypesChooseTheText)
{
    struct Case
    {
        qint64 display, unit, value;
        const char *text;
    };
    // An empty text means the pair of types, or the value under it, has no text. Scaling belongs
    // to the display type: type 14 counts in steps of 0.2, so 7 reads "1.4 ST" and 5 reads "1 ST"
    // with its zero decimal dropped, while type 21 keeps it in "4.0 Samps". Some types show only
    // the magnitude: type 8 gives "2.5%" for both 5 and -5.
    const Case cases[] = {
        { 0, 0, -3, "-3" },
        { 0, 3, -3, "-3 ST" },
        { 0, 25, -3, "-3 samps" },
        { 0, 1, 4, "4 dB" },
        { 0, 8, 30, "30% Wet" },
        { 0, 2, 5, "" },
        { 1, 19, 3, "3 X" },
        { 1, 12, 7, "7 mm" },
        { 2, 2, 0, "17 Hz" },
        { 3, 0, -25, "-0.050" },
        { 4, 0, -1, "anti-q45" },
        { 4, 0, -200, "anti-q45" },
        { 4, 0, 0, "0.00 ct" },
        { 6, 0, 0, "OFF" },
        { 8, 7, 5, "2.5%" },
        { 8, 7, -5, "2.5%" },
        { 9, 25, 3, "30 Samps" },
        { 10, 25, 3, "30 Samp" },
        { 11, 2, 150, "150.00 Hz" },
        { 11, 2, -150, "-150.00 Hz" },
        { 11, 11, 4, "4m" },
        { 11, 19, -100, "-5.00 X" },
        { 12, 11, 80, "4.00 M" },
        { 13, 25, 7, "1.4samps" },
        { 14, 3, 7, "1.4 ST" },
        { 14, 3, 5, "1 ST" },
        { 14, 3, -7, "-1.4 ST" },
        { 14, 11, 1, "0.2 m" },
        { 14, 14, -50, "-11.0:1" },
        { 15, 0, 25, "2.5" },
        { 15, 0, -25, "-2.5" },
        { 15, 4, -25, "-2.5 ct" },
        { 15, 3, 25, "2.5 ct" },
        { 16, 0, -25, "2.5" },
        { 19, 0, -82, "-5400 ct" },
        { 21, 5, -10, "-4.0 mS" },
        { 21, 25, 10, "4.0 Samps" },
        { 22, 1, -3, "-1.5dB" },
        { 27, 1, 3, "6 dB" },
        { 27, 3, 3, "3 ST" },
        { 27, 16, 60, "120 bpm" },
        { 27, 7, 5, "10%" },
        { 28, 25, 3, "6 Samp" },
        { 34, 35, 3, "12 Samps" },
        { 35, 25, 3, "12 Samp" },
        { 36, 14, -88, "-100.0:1" },
        { 36, 14, 90, "" },
        { 36, 14, -90, "" },
        { 41, 19, 150, "1.5 X" },
        { 41, 19, 100, "1 X" },
        { 41, 19, 7, "0.07 X" },
        { 43, 0, 60, "C4" },
        { 43, 7, 60, "" },  // a key is named only under unit type 0
        { 43, 0, 0, "C-1" },
        { 44, 0, 10, "1:2.0" },
        { 45, 7, -255, "-230.0%" },
        { 46, 7, -50, "-10.0%" },
        { 47, 2, -33, "-0.36 Hz" },
        { 49, 0, -128, "OFF" },
        { 25, 19, -255, "5.10 X" },  // a negative modulation depth keeps a text of its own
        { 12, 11, -80, "4.00 M" },
        { 51, 19, -69, "-440 Hz" },
        { 52, 19, 17, "x" },
        { 52, 0, 17, "" },
        { 53, 0, 0, "SYNC" },
        { 55, 19, 7, "0.14x" },
        { 60, 19, -210, "-12.00 x" },
        { 75, 19, -50, "-2.00 x" },
        { 79, 15, 5, "1.0 dB/s" },
        { 79, 15, -5, "-1.0 dB/s" },
        { 79, 0, -126, "" },
        { 90, 26, 173, "9 20/24 bts" },
        { 91, 26, -13, "-1 1/12" },
        { 91, 26, 12, "1 " },
        { 99, 0, 8, "Chamber " },
        { 100, 0, 16, "Delay" },
        { 122, 9, -90, "-90 deg" },
        { 50, 0, 1, "IN" },
        { 69, 0, 1, "Ch>Dly" },
        { 93, 0, 2, "Bypass" },
        { 93, 0, 3, "" },
        { 93, 1, 0, "" },
        { 118, 0, 0, "" },
        { 118, 0, 1, "SLOW" },
        { 118, 0, 2, "FAST" },
        { 126, 0, 2, "HIGH" },
        { 5, 0, 1, "" },
        { 127, 0, 1, "" },
        { -1, 0, 1, "" },
    };
    // EXPECT lets the loop go on after a mismatch, and the streamed types and value tell which row
    // failed.
    for (const Case &c : cases)
        EXPECT_EQ(FX_Module::Let_FX_VALUELAB(c.display, c.unit, c.value), QString::fromUtf8(c.text))
            << c.display << "/" << c.unit << " value " << c.value;
}

// Rules that hand a converter the magnitude and write the sign themselves give the converter's
// text behind one minus sign, and nothing where the converter has nothing.
TEST(FXValueLabels, SignedRulesWrapTheirConverter)
{
    // Raw value 0 is entry 12 of this converter, the "17 Hz" of the table above.
    EXPECT_EQ(FX_Module::Let_FX_VALUELAB(2, 2, 0), FX_Fun_Module::FXF_25088HZ(12));
    EXPECT_EQ(FX_Module::Let_FX_VALUELAB(4, 0, 0), FX_Fun_Module::FXF_CT5(0));
    EXPECT_EQ(FX_Module::Let_FX_VALUELAB(79, 15, 5), FX_Fun_Module::FXF_D300DBS(5));
    // The converter gets 5, not -5; the minus sign is put in front of its text afterwards.
    EXPECT_EQ(FX_Module::Let_FX_VALUELAB(79, 15, -5), QLatin1Char('-') + FX_Fun_Module::FXF_D300DBS(5));
    // A lone minus would mean the sign was written although the converter returned nothing, a
    // double one that the converter was handed a value still carrying its sign.
    for (qint64 v = -400; v <= 400; ++v) {
        const QString text = FX_Module::Let_FX_VALUELAB(91, 26, v);
        EXPECT_NE(text, QStringLiteral("-")) << v;
        EXPECT_FALSE(text.startsWith(QStringLiteral("--"))) << v;
    }
    // The extremes of qint64 must not overflow: an offset such as the 12 above cannot be added to
    // the maximum, and the minimum has no positive counterpart to take as its magnitude.
    EXPECT_EQ(FX_Module::Let_FX_VALUELAB(2, 2, std::numeric_limits<qint64>::max()), QStringLiteral("0 Hz"));
    EXPECT_EQ(FX_Module::Let_FX_VALUELAB(45, 7, std::numeric_limits<qint64>::min()), QString());
}

namespace {

// Installs a chain whose box 1 runs a known algorithm, so that the rack can find the parameter
// records behind its values.
class FXRackTexts : public FXChainTestBase
{
protected:
    void SetUp() override
    {
        FXChainTestBase::SetUp();
        // The index must match the box the test puts in its ParamAt.
        chain_.FXAlg[1] = 400;  // the algorithm with one parameter of each kind of text
        Declaration_Module::VyxChain[kContext] = &chain_;
    }
    void TearDown() override
    {
        // The global table holds a bare pointer to a member of this fixture, so it is cleared
        // before the chain is destroyed; otherwise later tests would reach a dead object.
        Declaration_Module::VyxChain[kContext] = nullptr;
        FXChainTestBase::TearDown();
    }
    // Used both as the slot in VyxChain and as the chain of the ParamAt; the two must agree.
    static constexpr int kContext = 34;
    FXChainClass chain_;
};

}  // namespace

// The rack shows a box's values in the texts of its algorithm's records, as the editor installed them.
TEST_F(FXRackTexts, RackValuesReadAsTheInstrumentShowsThem)
{
    const ParamDomain *rack = ParamDomain::Find(705);
    ASSERT_NE(rack, nullptr);
    const ParamAt box { .chain = kContext, .box = 1 };
    struct Case
    {
        int parameter;
        qint64 value;
        const char *text;
    };
    // The first number is a parameter of the algorithm, not a display type: parameter 47 gives the
    // text the table above has under display type 45.
    for (const Case c : { Case { 10, 0, "17 Hz" }, Case { 47, -255, "-230.0%" }, Case { 44, 60, "C4" },
             Case { 52, -128, "OFF" }, Case { 70, 1, "HighPass" }, Case { 0, -3, "-3" } })
        EXPECT_EQ(rack->ValueText(box, c.parameter, c.value), QString::fromUtf8(c.text)) << c.parameter;
}
