/*
 * Follows parameter edits on a setup from the call to the image bytes and the outgoing message,
 * then covers zone insert and delete, the summary and loading into the edit buffer. Base and
 * effects edits write the image and may send a message; zone edits send one without touching the
 * image. Some effects values arm a shared timer instead. takeParameters() hands over the messages
 * sent so far, so it has to be called between checks that must not see each other's output.
 */
#include <gtest/gtest.h>

#include <QTimer>

#include "HexBytes.h"
#include "ModelFixture.h"
#include "ObjSetupTestImages.h"
#include "StoreStandIn.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "setup/SetupEQSender.h"

using namespace ObjSetupTestImages;
namespace images = ObjSetupTestImages;

// A stored setup's parameters are written into the image and go out as the setup editor's live
// messages: "ch dom lay seg ins pag value", with no setup ID whatever the image holds.
class ObjSetupParams : public ModelFixture
{
protected:
    // The sender is a single shared instance, so a timer left armed by one test would still be
    // running in the next.
    void TearDown() override { SetupEQSender::Instance().TimerEQ().stop(); }
};

TEST_F(ObjSetupParams, BaseParametersWriteTheImageAndSendTheirMessage)
{
    struct Case { qint64 k, v; int byte; const char *sent; };
    // Parameter k is written to byte 23 + k, so 4 goes to 27. Parameters 22 and 24 land one byte
    // further, at 46 and 48, the bytes that 23 and 25 address.
    const Case cases[] = {
        {4, 100, 27, "0 4 0 1 0 1 100"},
        {22, 5, 46, "0 4 0 0 0 9 5"},
        {24, 6, 48, "0 4 0 0 0 10 6"},
        {9, 2, 32, "0 4 0 1 1 2 2"},
        {17, 64, 40, "0 4 0 0 0 4 64"},
        {23, 7, 46, nullptr},  // no message of its own: the base address 0 0 0 is another parameter's
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.k);
        ObjSetupClass s = make(images::setup({zone({})}));
        // Copied before the edit and changed in one byte, so a stray write anywhere else in the
        // image shows up.
        QByteArray expected = s.DATA;
        expected[c.byte] = char(c.v);
        s.PAR_SET_BASE(c.k, c.v);
        EXPECT_EQ(s.DATA, expected);
        EXPECT_EQ(takeParameters(), c.sent ? QStringList{QString::fromLatin1(c.sent)} : QStringList{});
    }

    ObjSetupClass s = make(images::setup({zone({})}));
    s.PAR_SET_BASE(22, 5);
    s.PAR_SET_BASE(24, 6);
    s.PAR_SET_BASE(4, 100);
    // 22 and 23 share byte 46, so the value set through 22 reads back through 23; 24 and 25 do the
    // same with byte 48.
    EXPECT_EQ(s.PAR_GET_BASE(23), 5);
    EXPECT_EQ(s.PAR_GET_BASE(25), 6);
    EXPECT_EQ(s.PAR_GET_BASE(4), 100);
    EXPECT_EQ(s.PAR_GET_BASE(17), 0);
    // Drops the messages of the three edits above, so that the check below sees just what
    // parameter 26 sends.
    takeParameters();

    // The zone count is not a parameter to set: it would no longer match the zones.
    const QByteArray before = s.DATA;
    s.PAR_SET_BASE(26, 9);
    EXPECT_EQ(s.FUN_Zone_Count(), 1);
    EXPECT_EQ(s.DATA, before);
    EXPECT_TRUE(takeParameters().isEmpty());
}

TEST_F(ObjSetupParams, ZoneParametersSendTheirMessageAndLeaveTheImage)
{
    ObjSetupClass s = make(images::setup({zone({}), zone({})}));
    const QByteArray before = s.DATA;
    // The zone index becomes the third number of the message, and parameter 40 goes out as 36.
    s.PAR_SET_Zone(1, 40, 9);
    EXPECT_EQ(takeParameters(), QStringList{"0 5 1 0 0 36 9"});
    EXPECT_EQ(s.DATA, before);
    EXPECT_EQ(s.PAR_GET_Zone(1, 40), 0);
}

TEST_F(ObjSetupParams, FXParametersByTheirLayouts)
{
    struct Case { qint64 p; qint64 v; int firstFX; const char *bytes; const char *sent; };
    const Case cases[] = {
        {40, -1, 40, "FF FF", "0 6 0 1 3 2 -1"},
        {40, 7, 40, "00 07", "0 6 0 1 3 2 7"},
        {100, 9, 100, "00 09", "0 6 0 1 1 4 9"},
        {162, 1000, 162, "03 E8", "0 6 0 0 0 0 1000"},
        {164, 300, 164, "01 2C", "0 6 0 0 0 1 300"},
        {5, 3, 5, "03", "0 6 0 1 3 0 3"},
        {175, 1, 175, "01", "0 6 0 0 0 7 1"},
        {20, 300, 20, "2C", nullptr},  // no message of its own: 0 0 0 is parameter 162's address
        {200, -3, 199, "FF FD", nullptr},
        {200, 3, 199, "00 03", nullptr},
        {283, 4, 283, "04", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.p);
        ObjSetupClass s = make(images::setup({}));
        s.PAR_SET_FX(c.p, c.v);
        // The length of the expected bytes is also the width of the field. Parameter 20 has one
        // byte, so 300 keeps its low part, 300 - 256 = 44 = 2C, while 164 has two and stores 01
        // 2C. Negative values are stored in two's complement, -3 as FF FD. Parameter 200 is the
        // second byte of its pair, so the write starts at 199.
        const QByteArray expected = bytes(c.bytes);
        EXPECT_EQ(hex(s.DATA.mid(50 + c.firstFX, expected.size())), hex(expected));
        EXPECT_EQ(takeParameters(), c.sent ? QStringList{QString::fromLatin1(c.sent)} : QStringList{});
    }
}

// The EQ and compressor values send nothing themselves: they arm the send of the edit buffer's
// whole FX block, which carries every such edit made before it fires.
TEST_F(ObjSetupParams, EQAndCompressorValuesArmTheFXBlockSend)
{
    EditorClock::Timer &timer = SetupEQSender::Instance().TimerEQ();
    // 280 below lies between these numbers and yet does not arm the timer, so a plain range test
    // would be wrong.
    for (qint64 p : {189, 279, 282, 284}) {
        SCOPED_TRACE(p);
        timer.stop();
        ObjSetupClass s = make(images::setup({}));
        s.PAR_SET_FX(p, 1);
        EXPECT_TRUE(timer.isActive());
    }
    for (qint64 p : {188, 280, 40}) {
        SCOPED_TRACE(p);
        timer.stop();
        ObjSetupClass s = make(images::setup({}));
        s.PAR_SET_FX(p, 1);
        EXPECT_FALSE(timer.isActive());
    }
    // The armed timer has not fired, so no block has gone out yet.
    EXPECT_TRUE(takeSysex().isEmpty());
}

TEST_F(ObjSetupParams, ZoneInsertCopiesZoneZeroAndDeleteKeepsTheLast)
{
    const QByteArray z0 = zone({{}, 0, 10});
    const QByteArray z1 = zone({{3, 3}, 1, 11});
    ObjSetupClass s = make(images::setup({z0, z1}));
    const qsizetype size = s.DATA.size();
    s.Zone_Insert(1);
    EXPECT_EQ(s.FUN_Zone_Count(), 3);
    // The image grows by the length of the copied zone 0, 1216 bytes, and not by that of the zone
    // it pushes back.
    EXPECT_EQ(s.DATA.size(), size + 1216);
    EXPECT_EQ(s.GET_ZONE(1), z0);
    EXPECT_EQ(s.GET_ZONE(2), z1);

    ObjSetupClass a = make(images::setup({z0, z1}));
    // An index past the end appends the copy.
    a.Zone_Insert(9);
    EXPECT_EQ(a.GET_ZONE(2), z0);

    // An index past the end removes the last zone, here z1, so the size falls by z1's own length
    // and two copies of z0 remain.
    s.Zone_Delete(7);
    EXPECT_EQ(s.FUN_Zone_Count(), 2);
    EXPECT_EQ(s.DATA.size(), size + 1216 - z1.size());
    EXPECT_EQ(s.GET_ZONE(1), z0);

    ObjSetupClass one = make(images::setup({z0}));
    const QByteArray before = one.DATA;
    one.Zone_Delete(0);
    EXPECT_EQ(one.DATA, before);

    QList<QByteArray> sixteen;
    for (int i = 0; i < 16; ++i)
        sixteen.append(z0);
    // Sixteen zones is the limit; another insert changes nothing.
    ObjSetupClass full = make(images::setup(sixteen));
    const QByteArray fullBefore = full.DATA;
    full.Zone_Insert(0);
    EXPECT_EQ(full.DATA, fullBefore);
}

TEST(ObjSetupLoad, SummariesShowTheZonesAndTheirPrograms)
{
    StoreStandIn standIn;
    VyxClass &store = standIn.Store();
    // The summary holds program numbers, so the name has to come from the store.
    store.Program(258).CopyFrom(QByteArray("Strings").leftJustified(30, '\0'));
    QByteArray z = zone({{}, 0, 258, 5});
    z[18] = 36;
    z[19] = 96;
    const ObjSetupClass s = make(setup({z, zone({}), zone({})}, "Three"));
    const ObjSetupClass::Summary sum = s.SetV_SetupSum();
    EXPECT_EQ(sum.name, QByteArray("Three"));
    // Index of the last zone, not a count; a setup without data gives -1.
    EXPECT_EQ(sum.last, 2);
    // Program 258 is split into 1 * 256 + 2; bytes 18 and 19 of the zone and the channel follow.
    EXPECT_EQ(sum.zones[0], (std::array<qint64, 5>{1, 2, 36, 96, 5}));
    EXPECT_EQ(sum.programNames[0], QByteArray("Strings"));
    EXPECT_TRUE(sum.programNames[3].isEmpty());
    EXPECT_EQ(ObjSetupClass().SetV_SetupSum().last, -1);
}

TEST(ObjSetupLoad, BringingASetupFillsTheSetupEditBuffer)
{
    // The edit buffer is global, so the test creates it here and resets it at the end; the
    // reference below is valid just until then.
    Program_Banks_Module::VyxSET = std::make_unique<VyxSetupClass>();
    VyxSetupClass &buffer = *Program_Banks_Module::VyxSET;
    buffer.Set_Zone(5, "old zone 5");
    const ObjSetupClass s = make(setup({zone({{}, 0, 1}), zone({{3}, 0, 2}), zone({}), zone({{}, 1, 4})}, "Four", 3));
    s.Bring_Setup_Obj(0);
    EXPECT_EQ(buffer.pName, QByteArray("Four"));
    EXPECT_EQ(buffer.NoOfZones, 4);
    EXPECT_EQ(buffer.CatM, 3);
    EXPECT_EQ(buffer.DAT_F, s.GET_FXData());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(buffer.DAT_Z[i], s.GET_ZONE(i));
    // Loading four zones overwrites slots 0 to 3. Later slots keep their old data, so NoOfZones
    // has to be consulted to know which are current.
    EXPECT_EQ(buffer.DAT_Z[5], QByteArray("old zone 5"));

    // A setup without data leaves the buffer alone.
    ObjSetupClass().Bring_Setup_Obj(0);
    EXPECT_EQ(buffer.pName, QByteArray("Four"));
    Program_Banks_Module::VyxSET.reset();
}
