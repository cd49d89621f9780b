#include <gtest/gtest.h>

#include "StoreStandIn.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "librarian/Property_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace {

QByteArray named(qint64 size, const QByteArray &name)
{
    QByteArray image(size, '\0');
    image.replace(0, name.size(), name);
    return image;
}

// A stored setup whose zones play the given programs; zoneCount, when given, is what its base says.
void storeSetup(int id, const QByteArray &name, const QList<int> &programs, int zoneCount = -1)
{
    const QByteArray image = named(ObjSetupClass::kZoneArea + 16 * 1400, name);
    ObjSetupClass &setup = Vyx_Program_Setup_Module::VyxOBJ()->Setup(id);
    setup.PUT(image.mid(20), image.left(20));
    setup.Change_Zone_Count(zoneCount < 0 ? programs.size() : zoneCount);
    for (int z = 0; z < programs.size(); ++z)
        setup.Change_Zone_Prg(z, programs[z]);
}

struct Chains
{
    int insert = 0, aux1 = 0, aux2 = 0;
    QList<std::pair<int, bool>> layers;
};

// A stored program using the chains; each layer's insert chain with its switch.
void storeProgram(int id, const QByteArray &name, const Chains &c)
{
    QByteArray image = named(ObjProgramClass::OF_Layer(c.layers.size()) + 1, name);
    image[ObjProgramClass::kLayerCountByte] = char(c.layers.size());
    for (int n = 0; n < c.layers.size(); ++n)
        image[ObjProgramClass::OF_Layer(n) + 280] = char(c.layers[n].second ? 1 : 0);
    ObjProgramClass &program = Vyx_Program_Setup_Module::VyxOBJ()->Program(id);
    program.PUT(image.mid(20), image.left(20));
    program.Change_Insert(c.insert);
    program.Change_AUX1(c.aux1);
    program.Change_AUX2(c.aux2);
    for (int n = 0; n < c.layers.size(); ++n)
        program.Change_LayInsert(n, c.layers[n].first);
}

class UsageLookup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Property_Module::ResetProgamInSetups = false;
        Property_Module::ResetFXChainInPrograms = false;
    }
    void TearDown() override
    {
        Property_Module::ResetProgamInSetups = false;
        Property_Module::ResetFXChainInPrograms = false;
    }
    // The rows of a look-up appended to one already there, and the last progress told.
    QStringList setupsPlaying(qint64 program)
    {
        QStringList rows { "kept" };
        lastProgress = -1;
        Property_Module::FindProgamInSetups(program, rows, [this](int id) { lastProgress = id / 16; });
        EXPECT_EQ(rows.takeFirst(), "kept");
        return rows;
    }
    QStringList programsUsing(qint64 chain)
    {
        QStringList rows { "kept" };
        lastProgress = -1;
        Property_Module::FindFXChainInPrograms(chain, rows, [this](int id) { lastProgress = id / 16; });
        EXPECT_EQ(rows.takeFirst(), "kept");
        return rows;
    }
    StoreStandIn standIn;
    VyxClass &store = standIn.Store();
    int lastProgress = -1;
};

}  // namespace

TEST_F(UsageLookup, SetupsPlayingAProgramAreScannedOnceThenAnsweredFromTheTable)
{
    storeSetup(7, "Seven", { 1100, 5, 1100 });
    storeSetup(12, "Twelve", { 6, 1100 });
    storeSetup(42, "Split Pad", { 3, 5 });

    EXPECT_TRUE(setupsPlaying(0).isEmpty());
    EXPECT_EQ(lastProgress, -1);  // no scan
    EXPECT_FALSE(Property_Module::ResetProgamInSetups);

    EXPECT_EQ(setupsPlaying(1100),
        (QStringList { "0007  Seven:  Zone 1", "0007  Seven:  Zone 3", "0012  Twelve:  Zone 2" }));
    EXPECT_EQ(lastProgress, 160);
    EXPECT_EQ(setupsPlaying(5), (QStringList { "0007  Seven:  Zone 2", "0042  Split Pad:  Zone 2" }));
    EXPECT_EQ(lastProgress, -1);  // from the table

    // A name changed since the scan is read as it is now.
    Vyx_Program_Setup_Module::VyxOBJ()->Setup(42).ReName("Split Pad 2");
    EXPECT_EQ(setupsPlaying(3), QStringList { "0042  Split Pad 2:  Zone 1" });
}

// A valid table stands whatever the store does since the scan: zone programs are those of the
// scan, while names, emptied setups and zone counts are read as they are now. Clearing the flag
// (the refresh buttons) makes the next look-up scan and see every change.
TEST_F(UsageLookup, AValidTableOutlivesStoreChangesUntilARefresh)
{
    storeSetup(7, "Seven", { 1100, 5 });
    storeSetup(9, "Nine", { 1100 });
    storeSetup(12, "Twelve", { 1100 });
    EXPECT_EQ(setupsPlaying(1100).size(), 3);
    EXPECT_TRUE(Property_Module::ResetProgamInSetups);

    Vyx_Program_Setup_Module::VyxOBJ()->Setup(7).Change_Zone_Prg(0, 6);  // plays 6 now
    Vyx_Program_Setup_Module::VyxOBJ()->Setup(7).ReName("Seven B");
    Vyx_Program_Setup_Module::VyxOBJ()->Setup(9).CopyFrom(QByteArray());  // emptied
    storeSetup(8, "Eight", { 1100 });  // new since the scan
    storeSetup(12, "Twelve", { 1100, 1100 }, 2);  // gained a zone
    emit NOTIFY().storeObjectChanged(ObjSetupClass::kObjectKind, 7);
    emit NOTIFY().storeObjectsChanged(ObjSetupClass::kObjectKind, 8, 12);
    emit NOTIFY().storeKindReloaded(ObjSetupClass::kObjectKind);
    EXPECT_TRUE(Property_Module::ResetProgamInSetups);

    EXPECT_EQ(setupsPlaying(1100), (QStringList { "0007  Seven B:  Zone 1", "0012  Twelve:  Zone 1" }));
    EXPECT_EQ(lastProgress, -1);  // from the table
    EXPECT_TRUE(setupsPlaying(6).isEmpty());

    Property_Module::ResetProgamInSetups = false;
    EXPECT_EQ(setupsPlaying(1100),
        (QStringList { "0008  Eight:  Zone 1", "0012  Twelve:  Zone 1", "0012  Twelve:  Zone 2" }));
    EXPECT_EQ(lastProgress, 160);
    EXPECT_EQ(setupsPlaying(6), QStringList { "0007  Seven B:  Zone 1" });

    // The chain table likewise: a program stored with the chain since the build waits for Refresh,
    // a renamed one is listed under its new name, an emptied one no more.
    storeProgram(9, "Nine", { 12, 0, 0, {} });
    storeProgram(10, "Ten", { 12, 0, 0, {} });
    EXPECT_EQ(programsUsing(12).size(), 2);
    storeProgram(11, "Eleven", { 12, 0, 0, {} });
    Vyx_Program_Setup_Module::VyxOBJ()->Program(9).ReName("Nine B");
    Vyx_Program_Setup_Module::VyxOBJ()->Program(10).CopyFrom(QByteArray());
    emit NOTIFY().storeObjectsChanged(ObjProgramClass::kObjectKind, 9, 11);
    emit NOTIFY().storeKindReloaded(ObjProgramClass::kObjectKind);
    EXPECT_EQ(programsUsing(12), QStringList { "0009  Nine B:  FX Insert" });
    Property_Module::ResetFXChainInPrograms = false;
    EXPECT_EQ(programsUsing(12), (QStringList { "0009  Nine B:  FX Insert", "0011  Eleven:  FX Insert" }));
}

TEST_F(UsageLookup, AChainIsFoundInEachUseOfAProgramAndItsSwitchedOnLayers)
{
    storeProgram(7, "Seven", { 12, 12, 30, {} });
    storeProgram(8, "Eight", { 0, 30, 12, { { 12, true }, { 12, false }, { 12, true } } });
    storeProgram(5120, "Last", { 0, 0, 12, {} });
    const QStringList expected { "0007  Seven:  FX Insert", "0007  Seven:  Aux 1", "0008  Eight:  Aux 2",
        "0008  Eight:  Layer 1", "0008  Eight:  Layer 3", "5120  Last:  Aux 2" };
    EXPECT_EQ(programsUsing(12), expected);
    EXPECT_EQ(lastProgress, 320);
    EXPECT_EQ(programsUsing(12), expected);  // the same from the table
    EXPECT_EQ(lastProgress, -1);
    EXPECT_EQ(programsUsing(30), (QStringList { "0007  Seven:  Aux 2", "0008  Eight:  Aux 1" }));
}

TEST_F(UsageLookup, ADamagedCountReadsNoMoreZonesOrLayersThanAnImageHolds)
{
    storeSetup(7, "Seven", { 1100 }, 200);
    EXPECT_EQ(setupsPlaying(1100), QStringList { "0007  Seven:  Zone 1" });
    storeProgram(9, "Nine", { 0, 0, 0, { { 12, true } } });
    Vyx_Program_Setup_Module::VyxOBJ()->Program(9).Change_Layer_Count(250);
    EXPECT_EQ(programsUsing(12), QStringList { "0009  Nine:  Layer 1" });
    EXPECT_EQ(programsUsing(12), QStringList { "0009  Nine:  Layer 1" });
}
