#include <gtest/gtest.h>

#include "../protocol/EditProtocolFixture.h"
#include "HexBytes.h"
#include "model/VyxClass.h"
#include "setup/New_SetupModule.h"
#include "setup/SetupKeyTriggers.h"
#include "setup/SetupZoneUnpack.h"
#include "setup/SetupPageRules.h"
#include "setup/SetupRangeLearning.h"

using namespace SetupRangeLearning;

// Pairs of notes make ranges whichever comes first; the riff root note follows every note.
TEST(SetupRangeLearning, NotesMakeRanges)
{
    struct Case
    {
        const char *context;
        std::vector<qint64> notes;
        qint64 low, high, count;
    };
    const Case cases[] = {
        { "Szone", { 72, 48 }, 48, 72, 0 },
        { "Szone", { 48, 72 }, 48, 72, 0 },
        { "Szone", { 60, 60 }, 60, 60, 0 },  // one key twice: a one-key range
        { "Szone", { 72, 48, 30 }, 48, 72, 1 },  // a third note waits for its partner
        { "Szone", { 72, 48, 30, 90 }, 30, 90, 0 },
        { "Szone", { 50 }, 36, 96, 1 },  // one note alone changes nothing yet
        { "S463", { 50, 62 }, 62, 62, 0 },  // root note: each note replaces it
        { "s463", { 40 }, 40, 40, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.context);
        KeyCatch k;
        k.TypeX = QString::fromLatin1(c.context);
        k.ValueL = 36;
        k.ValueH = 96;
        for (qint64 n : c.notes)
            k.Note(n);
        EXPECT_EQ(k.ValueL, c.low);
        EXPECT_EQ(k.ValueH, c.high);
        EXPECT_EQ(k.Count, c.count);
    }
}

// Contexts are found without regard to case; an unknown one has no target.
TEST(SetupRangeLearning, ContextsNameTheirTargets)
{
    struct Case
    {
        const char *context;
        bool found, layer;
        int low, high;
    };
    const Case cases[] = {
        { "Szone", true, false, 17, 18 },
        { "Lzone", true, true, 106, 107 },
        { "LZONE", true, true, 106, 107 },
        { "S432", true, false, 1032, 1033 },
        { "S466", true, false, 266, 267 },
        { "S468", true, false, 268, 269 },
        { "S463", true, false, 265, -1 },
        { "Xzone", false, false, 0, 0 },
        { "", false, false, 0, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.context);
        const KeyTarget *t = FindKeyTarget(QString::fromLatin1(c.context));
        ASSERT_EQ(t != nullptr, c.found);
        if (!t)
            continue;
        EXPECT_EQ(t->layer, c.layer);
        EXPECT_EQ(t->low, c.low);
        EXPECT_EQ(t->high, c.high);
    }
    EXPECT_FALSE(ShowsInstruction(QStringLiteral("Szone")));
    EXPECT_TRUE(ShowsInstruction(QStringLiteral("Lzone")));
    EXPECT_TRUE(ShowsInstruction(QStringLiteral("S466")));
}

// The first velocity is the low one, the second the high one, never below the low one.
TEST(SetupRangeLearning, VelocitiesMakeRanges)
{
    struct Case
    {
        std::vector<qint64> velocities;
        std::vector<const char *> texts;
        qint64 low, high;
    };
    const Case cases[] = {
        { { 40, 90 }, { "Low 40", "Hi 90" }, 40, 90 }, { { 90, 40 }, { "Low 90", "Hi 40" }, 90, 90 },
        { { 40 }, { "Low 40" }, 40, 40 },
        { { 40, 90, 0 }, { "Low 40", "Hi 90", "Low 0" }, 0, 0 },  // velocity 0 counts too
    };
    for (const Case &c : cases) {
        VelocityCatch v;
        for (size_t i = 0; i < c.velocities.size(); ++i)
            EXPECT_EQ(v.Velocity(c.velocities[i]), QString::fromLatin1(c.texts[i]));
        EXPECT_EQ(v.ValueL, c.low);
        EXPECT_EQ(v.ValueH, c.high);
    }
}

TEST(SetupPageRules, CommonRowsFollowTheValues)
{
    struct Case
    {
        int parameter;
        qint64 sections, clock, arp;
        bool shown;
    };
    const Case cases[] = {
        { 1007, 0, 0, 0, false },
        { 1013, 0, 0, 0, false },
        { 1008, 1, 0, 0, true },
        { 1011, 1, 1, 3, true },
        { 1025, 0, 0, 0, true },
        { 1027, 0, 0, 0, true },
        { 1025, 0, 1, 0, false },
        { 1027, 1, 1, 0, false },
        { 1021, 0, 0, 0, true },
        { 1021, 0, 0, 4, false },
        { 1003, 0, 1, 4, true },
        { 1016, 0, 1, 4, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.parameter);
        EXPECT_EQ(SetupPageRules::CommonShown(c.parameter, c.sections, c.clock, c.arp), c.shown);
    }
}

TEST(SetupPageRules, ZoneButtonCaptions)
{
    EXPECT_EQ(SetupPageRules::ZoneButtonCaption(1, 17, QStringLiteral("Piano")),
        QStringLiteral("2    0017  Piano"));
    EXPECT_EQ(
        SetupPageRules::ZoneButtonCaption(11, 1200, QStringLiteral("Pad")), QStringLiteral("12   1200  Pad"));
    EXPECT_EQ(SetupPageRules::ZoneButtonCaption(8, 5, QString()), QStringLiteral("9    0005  "));
    EXPECT_EQ(SetupPageRules::ZoneButtonCaption(9, 5, QString()), QStringLiteral("10   0005  "));
}

// A copied zone takes the channel given, or the saved zone's when that holds more than 10 bytes;
// a block under 100 bytes is never applied.
TEST(SetupPageRules, ImportedZoneChannel)
{
    const QByteArray stored(120, '\x01');
    EXPECT_FALSE(SetupPageRules::ImportedZone(QByteArray(99, 0), 3, {}));
    EXPECT_EQ(uchar(SetupPageRules::ImportedZone(stored, 5, {})->at(3)), 5);
    QByteArray saved(11, 0);
    saved[3] = 9;
    EXPECT_EQ(uchar(SetupPageRules::ImportedZone(stored, 5, saved)->at(3)), 9);
    EXPECT_EQ(uchar(SetupPageRules::ImportedZone(stored, 5, saved.left(10))->at(3)), 5);
    EXPECT_EQ(SetupPageRules::ImportedZone(stored, 5, {})->size(), 120);
}

// Program 5 shows "0005"; an ID outside the store shows no name and does not read the store.
TEST(SetupPageRules, ZoneProgramLines)
{
    VyxClass store;
    const QStringList five = SetupPageRules::ZoneProgramLines(5, &store);
    ASSERT_EQ(five.size(), 4);
    EXPECT_EQ(five[1], QStringLiteral("0005"));
    for (qint64 id : { qint64(-1), qint64(VyxClass::kStoreEntries), qint64(100000) }) {
        const QStringList lines = SetupPageRules::ZoneProgramLines(id, &store);
        ASSERT_EQ(lines.size(), 4);
        EXPECT_TRUE(lines[2].isEmpty());
        EXPECT_TRUE(SetupPageRules::ZoneProgramName(id, &store).isEmpty());
    }
    EXPECT_EQ(SetupPageRules::ZoneProgramLines(5, nullptr).size(), 4);
}

// Key triggers: stored per zone and key, flagged, sent at once as one parameter message.
class SetupKeyTriggersTest : public EditProtocolFixture
{
protected:
    void SetUp() override
    {
        EditProtocolFixture::SetUp();
        New_SetupModule::STP_PAR = {};
        New_SetupModule::Stp_Key_Trig = {};
    }
};

// The two messages of a key trigger are values: on channel 1, DOM 5, LAY the zone, SEG 8, INS the
// key, PAG 0 for the destination and 1 for the value; the value pair carries value + 8192.
TEST_F(SetupKeyTriggersTest, MessagesAreBuiltAsValues)
{
    const auto stream = [](const NRPN_Module::Message &m) {
        QByteArray all;
        for (const QByteArray &b : NRPN_Module::Controllers(NRPN_Module::Address {}, m))
            all += b;
        return hex(all);
    };
    struct Case { const char *what; NRPN_Module::Message built; const char *bytes; };
    const Case cases[] = {
        {"destination 7", SetupKeyTriggers::DestinationMessage(2, 60, 7),
         "B0 6E 05 B0 6F 02 B0 70 08 B0 71 3C B0 72 00 B0 76 40 B0 77 07"},
        {"no destination", SetupKeyTriggers::DestinationMessage(2, 60, -1),
         "B0 6E 05 B0 6F 02 B0 70 08 B0 71 3C B0 72 00 B0 76 3F B0 77 7F"},
        {"value 100", SetupKeyTriggers::ValueMessage(2, 61, 100),
         "B0 6E 05 B0 6F 02 B0 70 08 B0 71 3D B0 72 01 B0 76 40 B0 77 64"},
        {"last destination, last zone", SetupKeyTriggers::DestinationMessage(15, 127, 177),
         "B0 6E 05 B0 6F 0F B0 70 08 B0 71 7F B0 72 00 B0 76 41 B0 77 31"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(stream(c.built), c.bytes);
    }
    EXPECT_TRUE(takeParameters().isEmpty());  // building sends nothing
}

TEST_F(SetupKeyTriggersTest, EditsAreStoredAndSent)
{
    ASSERT_TRUE(SetupKeyTriggers::SetDestination(2, 60, 7));
    EXPECT_TRUE(New_SetupModule::Stp_Key_Trig[2][60]);
    EXPECT_EQ(New_SetupModule::STP_PAR[2][5060], 7);
    ASSERT_TRUE(SetupKeyTriggers::SetValue(2, 61, 100));  // a value on a key without a trigger
    EXPECT_FALSE(New_SetupModule::Stp_Key_Trig[2][61]);
    EXPECT_EQ(New_SetupModule::STP_PAR[2][5261], 100);
    ASSERT_TRUE(SetupKeyTriggers::SetDestination(2, 60, -1));  // none: flag cleared, -1 travels as 63 127
    EXPECT_FALSE(New_SetupModule::Stp_Key_Trig[2][60]);
    EXPECT_EQ(takeParameters(), (QStringList { "0 5 2 8 60 0 7", "0 5 2 8 61 1 100", "0 5 2 8 60 0 -1" }));
    EXPECT_FALSE(SetupKeyTriggers::SetValue(16, 0, 1));
    EXPECT_FALSE(SetupKeyTriggers::SetDestination(0, 128, 1));
    EXPECT_TRUE(takeParameters().isEmpty());

    // Shown: the destination only where the key has a trigger, the value always.
    New_SetupModule::STP_PAR[2][5061] = 9;
    EXPECT_EQ(SetupKeyTriggers::Show(2, 61).destination, -1);
    EXPECT_EQ(SetupKeyTriggers::Show(2, 61).value, 100);
    SetupKeyTriggers::SetDestination(2, 61, 9);
    EXPECT_EQ(SetupKeyTriggers::Show(2, 61).destination, 9);
}

TEST_F(SetupKeyTriggersTest, DestinationTravelsAsTwoBytes)
{
    SetupKeyTriggers::SetDestination(0, 0, -1);
    QStringList runs;
    for (const QByteArray &m : vyx->takeReceived())
        if (m.size() == 3 && (uchar(m[1]) == 118 || uchar(m[1]) == 119))
            runs << QStringLiteral("%1=%2").arg(uchar(m[1])).arg(uchar(m[2]));
    EXPECT_EQ(runs, (QStringList { "118=63", "119=127" }));
}
