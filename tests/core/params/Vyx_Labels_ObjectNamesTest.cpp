#include <QMap>
#include <gtest/gtest.h>

#include "StoreStandIn.h"
#include "app/Declaration_Module.h"
#include "app/ViewRegistry.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "params/ObjectNames.h"
#include "params/StoreObjectNames.h"
#include "params/Vyx_Labels_Module.h"

using Kind = ObjectNames::Kind;
using namespace Vyx_Labels_Module;

namespace {

// A store of a few named objects; IDs up to `last` exist and are empty unless named.
class FakeNames : public ObjectNames
{
public:
    std::optional<QByteArray> name(Kind kind, qint64 id) const override
    {
        // FX chains have a higher last ID than the other kinds, so 5121 exists as a chain but not
        // as a song or setup.
        if (id < 0 || id > (kind == Kind::FXChain ? 7000 : 5120))
            return std::nullopt;
        // An ID missing from the map yields an empty QByteArray, not nullopt: the object exists
        // but has no name.
        return names.value({kind, id});
    }
    QMap<std::pair<Kind, qint64>, QByteArray> names;
};

class ObjectNameLabels : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fake.names[{Kind::FXChain, 12}] = "Hall";
        fake.names[{Kind::FXChain, 14}] = " Spaced";
        fake.names[{Kind::FXChain, 7000}] = "Last";
        fake.names[{Kind::FXChain, 15}] = "ABCDEFGHIJKLMNOPQRST";
        fake.names[{Kind::Song, 3}] = "Groove";
        fake.names[{Kind::Setup, 5}] = "Stage";
        fake.names[{Kind::Intonation, 2}] = "Just";
        fake.names[{Kind::ShiftPattern, 4}] = "Walk";
        fake.names[{Kind::VelocityPattern, 6}] = "Accent";
        // Done after the names are filled in, so the labels find a complete source.
        ViewRegistry::Register<ObjectNames>(fake);
    }
    // The fake is a member and dies with the fixture after each test, so it has to leave the
    // registry first.
    void TearDown() override { ViewRegistry::Withdraw<ObjectNames>(fake); }

    FakeNames fake;
};

}  // namespace

// The plain text is the number, two spaces and the name. An unnamed chain keeps the two spaces
// ("13  "), while a number with no chain shows digits only ("7001"). The clean variants give an
// empty text for both, and also for 14, whose name starts with a space.
TEST_F(ObjectNameLabels, FXChains)
{
    struct Case { qint64 id; const char *plain; const char *clean; };
    const Case cases[] = {
        {0, "---------------", "NONE"},
        {12, "12  Hall", "12  Hall"},
        {13, "13  ", ""},
        {14, "14   Spaced", ""},
        {15, "15  ABCDEFGHIJKLMNOPQRST", "15  ABCDEFGHIJKLMNOPQRST"},
        {5121, "5121  ", ""},
        {7000, "7000  Last", "7000  Last"},
        // IDs the store has no index for show the number alone and never reach the store.
        {7001, "7001", ""},
        {-1, "-1", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(PEPINSERT(c.id), QString::fromLatin1(c.plain));
        EXPECT_EQ(PEPFXCHAIN(c.id), QString::fromLatin1(c.plain));
        EXPECT_EQ(PEPINSERTclean(c.id), QString::fromLatin1(c.clean));
        EXPECT_EQ(PEPFXCHAINclean(c.id), QString::fromLatin1(c.clean));
    }
}

// Zero reads NONE for intonations, shift patterns and velocity patterns, but song 0 is an ordinary
// ID; songs read NONE from 60000 up. PEPSETUPNAMEclean puts one space before the name where the
// others put two.
TEST_F(ObjectNameLabels, SongsSetupsAndPatterns)
{
    // The name is stored beside the pointer so that a failure can say which function was called.
    struct Case { QString (*fn)(qint64); const char *name; qint64 id; const char *text; };
    const Case cases[] = {
        {PEPSONGNAME, "PEPSONGNAME", 60000, "NONE"},
        {PEPSONGNAME, "PEPSONGNAME", 99999, "NONE"},
        {PEPSONGNAME, "PEPSONGNAME", 0, "0  "},
        {PEPSONGNAME, "PEPSONGNAME", 3, "3  Groove"},
        {PEPSONGNAME, "PEPSONGNAME", 59999, "59999"},
        {PEPSONGNAMEclean, "PEPSONGNAMEclean", 60000, "NONE"},
        {PEPSONGNAMEclean, "PEPSONGNAMEclean", 0, ""},
        {PEPSONGNAMEclean, "PEPSONGNAMEclean", 3, "3  Groove"},
        {PEPSONGNAMEclean, "PEPSONGNAMEclean", 59999, ""},
        {PEPSETUPNAMEclean, "PEPSETUPNAMEclean", 5, "5 Stage"},
        {PEPSETUPNAMEclean, "PEPSETUPNAMEclean", 0, ""},
        {PEPSETUPNAMEclean, "PEPSETUPNAMEclean", 5121, ""},
        {MSF_Inton, "MSF_Inton", 0, "NONE"},
        {MSF_Inton, "MSF_Inton", 2, "2  Just"},
        {MSF_Inton, "MSF_Inton", 9, "9  "},
        {MSF_Inton, "MSF_Inton", 5121, "5121"},
        {SEP_ShiftPat, "SEP_ShiftPat", 0, "NONE"},
        {SEP_ShiftPat, "SEP_ShiftPat", 4, "4  Walk"},
        {SEP_ShiftPat, "SEP_ShiftPat", 8, "8  "},
        {SEP_VelPat, "SEP_VelPat", 0, "NONE"},
        {SEP_VelPat, "SEP_VelPat", 6, "6  Accent"},
        {SEP_VelPat, "SEP_VelPat", -5, "-5"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << "(" << c.id << ")");
        EXPECT_EQ(c.fn(c.id), QString::fromLatin1(c.text));
    }
}

TEST(StoreObjectNames, ReadsTheEditorsStoreWithinItsIndices)
{
    StoreStandIn standIn;
    const StoreObjectNames names;
    // With no store there is no object to name, so even a valid ID gives nullopt.
    standIn.None();
    EXPECT_EQ(names.name(Kind::FXChain, 12), std::nullopt);

    VyxClass &store = standIn.Fresh();
    // The explicit length of 24 carries the bytes after the first zero into the store; without it
    // the array would end at Hall. The name must stop at that zero and leave out "rest".
    store.FXXChain(12).CopyFrom(QByteArray("Hall\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0rest", 24));
    store.Setup(5).CopyFrom(QByteArray("Stage", 5).leftJustified(30, '\0'));
    // Writes 23 letters into the last valid ID. The name read back below is cut to the first 20,
    // ending at T.
    store.Patt_Vel(5120).CopyFrom(QByteArray("ABCDEFGHIJKLMNOPQRSTUVW"));
    EXPECT_EQ(names.name(Kind::FXChain, 12), QByteArray("Hall"));
    EXPECT_EQ(names.name(Kind::FXChain, 7000), QByteArray());
    EXPECT_EQ(names.name(Kind::FXChain, 7001), std::nullopt);
    EXPECT_EQ(names.name(Kind::Setup, 5), QByteArray("Stage"));
    EXPECT_EQ(names.name(Kind::Song, 5121), std::nullopt);
    EXPECT_EQ(names.name(Kind::VelocityPattern, 5120), QByteArray("ABCDEFGHIJKLMNOPQRST"));
    EXPECT_EQ(names.name(Kind::Intonation, -1), std::nullopt);

    // The labels must show the names just written to the store, and 9000, above the last chain ID,
    // shows the number alone.
    EXPECT_EQ(PEPFXCHAIN(12), QStringLiteral("12  Hall"));
    EXPECT_EQ(PEPSETUPNAMEclean(5), QStringLiteral("5 Stage"));
    EXPECT_EQ(PEPINSERT(9000), QStringLiteral("9000"));
}
