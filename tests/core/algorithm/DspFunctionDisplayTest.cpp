#include <gtest/gtest.h>

#include <map>

#include "algorithm/AlgControl.h"
#include "algorithm/Alg_Fun_Module.h"
#include "algorithm/DspFunctionDisplay.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "program/LayerDomain.h"
#include "model/ModToVP_module.h"

namespace {

// Layer 2 of channel 1 with blocks A, C and D running functions and block B none.
class DspDisplay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Vyx_Program_Setup_Module::InitializeVyxClass();
        for (int b = 0; b < 4; ++b)
            for (int k = 0; k <= 13; ++k)
                ModToVP_module::BlockBox(b)[kLayer][size_t(k)] = k + 1;
        // The layer's byte 251 is kept as the signed -5.
        ModToVP_module::BlockBox(0)[kLayer][4] = qint8(quint8(251));
        diagram.ALGTYPECONFIG(27, 0, 98, 19);
        for (int b = 0; b < 4; ++b)
            for (const int k : DspFunctionDisplay::kOffsets)
                New_ProgramModule::PRG_LAY_SET(kChannel, kLayer, DspFunctionDisplay::Parameter(b, k), 77);
    }
    void TearDown() override
    {
        Alg_Fun_Module::NewAlgCnt();
        for (int b = 0; b < 4; ++b)
            ModToVP_module::BlockBox(b) = {};
    }

    static qint64 value(qint64 parameter)
    {
        return New_ProgramModule::LayerValue(kChannel, kLayer, parameter);
    }

    static constexpr int kChannel = 1;
    static constexpr int kLayer = 2;
    AlgControl &diagram = Alg_Fun_Module::NewAlgCnt();
};

}  // namespace

TEST_F(DspDisplay, ShowsWhatEachFunctionUsesAndCopiesSignedValues)
{
    ASSERT_FALSE(Alg_Fun_Module::DSPType[0][0].isEmpty());
    ASSERT_TRUE(Alg_Fun_Module::DSPType[1][0].isEmpty());
    std::map<qint64, bool> shown;
    QList<qint64> order;
    DspFunctionDisplay::DisplayFunction(kChannel, kLayer, [&](qint64 p, bool v) {
        shown[p] = v;
        order << p;
    });
    EXPECT_EQ(order.size(), 48);
    EXPECT_EQ(order.mid(0, 4), (QList<qint64> { 404, 406, 409, 400 }));
    // Block B has no function: its twelve controls hide and its values stay.
    for (const int k : DspFunctionDisplay::kOffsets) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(shown.at(500 + k));
        EXPECT_EQ(value(500 + k), 77);
        EXPECT_FALSE(Alg_Fun_Module::DSPCntOn[1][size_t(k)]);
    }
    // The menus of a block with a function always show, with the layer's values, signed.
    for (const int base : { 400, 600, 700 })
        for (const int k : { 4, 6, 9 })
            EXPECT_TRUE(shown.at(base + k)) << base + k;
    EXPECT_EQ(value(404), -5);
    EXPECT_EQ(value(606), 7);
    // Every other control shows exactly when the function uses it, and only then takes the value.
    for (int b : { 0, 2, 3 })
        for (const int k : { 0, 1, 2, 3, 5, 7, 8, 10, 13 }) {
            const qint64 p = DspFunctionDisplay::Parameter(b, k);
            const bool used = Alg_Fun_Module::DSPCntOn[size_t(b)][size_t(k)];
            EXPECT_EQ(shown.at(p), used) << p;
            EXPECT_EQ(value(p), used ? k + 1 : 77) << p;
        }
}
