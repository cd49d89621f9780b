#include <gtest/gtest.h>

#include <QSignalSpy>

#include "HexBytes.h"
#include "RecordingUserInterface.h"
#include "app/Notify.h"
#include "model/Program_Banks_Module.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "setup/New_SetupModule.h"
#include "setup/SetupFXBlock.h"

using New_SetupModule::APL_SetupEQCOMP;
using New_SetupModule::STP_PAR;

namespace {

// Every setup value at a marker, so a value the unpacker leaves alone shows.
class SetupFXBlockTest : public ::testing::Test
{
protected:
    static constexpr qint64 kMarker = 777;
    void SetUp() override
    {
        for (auto &row : STP_PAR)
            row.fill(kMarker);
    }
    void TearDown() override
    {
        for (auto &row : STP_PAR)
            row.fill(0);
    }
    static QByteArray block(std::initializer_list<std::pair<int, const char *>> at, int size = 319)
    {
        QByteArray b(size, '\0');
        for (const auto &[offset, bytesAt] : at)
            b.replace(offset, bytes(bytesAt).size(), bytes(bytesAt));
        return b;
    }
};

}  // namespace

// The encodings: signed pairs, send pairs, words, allocation and the low bytes alone.
TEST_F(SetupFXBlockTest, FieldsAsTheInstrumentKeepsThem)
{
    struct Case
    {
        int offset;
        const char *bytes;
        int number;
        qint64 value;
    };
    const Case cases[] = {
        { 190, "FF 80", 2191, -128 },
        { 190, "00 FE", 2191, 254 },
        { 190, "00 FF", 2191, 255 },
        { 240, "01 05", 2241, -251 },
        { 236, "FF 80", 2237, -128 },
        { 34, "FF FF", 3300, -1 },
        { 34, "80 00", 3300, -1 },
        { 66, "7F 10", 3400, 16 },
        { 96, "00 7F", 3415, 127 },
        { 162, "0A 00", 3162, 2560 },
        { 164, "1B 57", 3164, 6999 },
        { 188, "FF 01", 2189, 1 },
        { 140, "05 01", 3205, 1 },
        { 2, "00", 3000, 0 },
        { 3, "01", 3001, 1 },
        { 316, "03", 3715, 3 },
        { 284, "01", 2284, 1 },
        { 174, "2A 2B", 3174, 42 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bytes);
        ASSERT_TRUE(APL_SetupEQCOMP(block({ { c.offset, c.bytes } })));
        EXPECT_EQ(STP_PAR[0][size_t(c.number)], c.value) << c.number;
    }
}

// The allocation adds the second byte only when the first is set.
TEST_F(SetupFXBlockTest, AllocationAddsItsSecondByteOnlyWhenSet)
{
    struct Case
    {
        const char *own, *added;
        qint64 value;
    };
    const Case cases[] = { { "00", "05", 0 }, { "01", "00", 1 }, { "01", "01", 2 } };
    for (const Case &c : cases) {
        ASSERT_TRUE(APL_SetupEQCOMP(block({ { 2 + 7, c.own }, { 18 + 7, c.added } })));
        EXPECT_EQ(STP_PAR[0][3007], c.value) << c.own << " " << c.added;
    }
}

// Bytes that are not read change nothing, and no other row or number is written.
TEST_F(SetupFXBlockTest, UnreadBytesAndOtherRowsStayAsTheyWere)
{
    ASSERT_TRUE(APL_SetupEQCOMP(block({})));
    const auto before = STP_PAR;
    QByteArray b(319, '\0');
    for (int n : { 0, 1, 98, 100, 160, 166, 168, 170, 172, 176, 188, 218, 230, 232, 234, 238, 280, 281, 285,
             287, 315, 317, 318 })
        b[n] = char(0x55);
    ASSERT_TRUE(APL_SetupEQCOMP(b));
    EXPECT_EQ(STP_PAR, before);
    for (size_t zone = 1; zone < STP_PAR.size(); ++zone)
        EXPECT_EQ(STP_PAR[zone][3300], kMarker) << zone;
    for (int n : { 2219, 2229, 2190, 3016, 3099, 3163, 3600 })
        EXPECT_EQ(STP_PAR[0][size_t(n)], kMarker) << n;
}

// A short block is read up to its end only, reported, and not announced as a whole block.
TEST_F(SetupFXBlockTest, ShortBlockIsReadToItsEndAndReported)
{
    RecordingUserInterface ui;
    QByteArray b(319, '\x02');
    EXPECT_FALSE(APL_SetupEQCOMP(b.left(284)));
    EXPECT_EQ(STP_PAR[0][2284], kMarker);
    EXPECT_EQ(ui.messages,
        QStringList {
            QStringLiteral("The setup FX block received holds only 284 bytes: not all of it was read.") });

    EXPECT_FALSE(APL_SetupEQCOMP(b.left(300)));
    EXPECT_EQ(STP_PAR[0][2284], 2);
    EXPECT_EQ(STP_PAR[0][3415], 2);
    EXPECT_EQ(STP_PAR[0][3706], 2);
    EXPECT_EQ(STP_PAR[0][3707], kMarker);

    EXPECT_TRUE(APL_SetupEQCOMP(b.left(317)));
    EXPECT_EQ(STP_PAR[0][3715], 2);
}

// The edit buffer's display unpacks its block and tells the windows only of a whole one.
TEST_F(SetupFXBlockTest, DisplayTellsTheWindowsOfWholeBlocksOnly)
{
    Vyx_Program_Setup_Module::InitializeVyxClass();
    VyxSetupClass &setup = *Program_Banks_Module::VyxSET;
    QSignalSpy shown(&NOTIFY(), &Notify::setupFXChanged);
    setup.Copy_FX(block({ { 167, "01" } }, 300));
    setup.Display_FX();
    EXPECT_EQ(shown.count(), 0);
    EXPECT_EQ(STP_PAR[0][3167], 1);
    setup.Copy_FX(block({ { 167, "02" } }));
    setup.Display_FX();
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(STP_PAR[0][3167], 2);
}
