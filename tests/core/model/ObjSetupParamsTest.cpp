#include <gtest/gtest.h>

#include "HexBytes.h"
#include "ObjSetupTestImages.h"
#include "StoreStandIn.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"

using namespace ObjSetupTestImages;

TEST(ObjSetupParams, BaseParametersWriteTheImageAndSendNothing)
{
    ObjSetupClass s = make(setup({zone({})}));
    Diagnostics::clear();
    s.PAR_SET_BASE(4, 100);
    EXPECT_EQ(uchar(s.DATA[27]), 100);
    s.PAR_SET_BASE(22, 5);
    EXPECT_EQ(uchar(s.DATA[46]), 5);
    EXPECT_EQ(s.PAR_GET_BASE(23), 5);
    s.PAR_SET_BASE(24, 6);
    EXPECT_EQ(s.PAR_GET_BASE(25), 6);
    EXPECT_EQ(s.PAR_GET_BASE(4), 100);
    EXPECT_EQ(s.PAR_GET_BASE(17), 0);
    s.PAR_SET_BASE(26, 9);   // the zone count is not a parameter to set
    EXPECT_EQ(s.FUN_Zone_Count(), 1);
    s.PAR_SET_Zone(0, 3, 5);
    EXPECT_EQ(s.DATA, [&] { ObjSetupClass t = make(setup({zone({})})); t.DATA[27] = 100; t.DATA[46] = 5; t.DATA[48] = 6; return t.DATA; }());
    EXPECT_TRUE(Diagnostics::lines().isEmpty());
}

TEST(ObjSetupParams, FXParametersByTheirLayouts)
{
    struct Case { qint64 p; qint64 v; int firstFX; const char *bytes; };
    const Case cases[] = {
        {40, -1, 40, "FF FF"},
        {40, 7, 40, "00 07"},
        {100, 9, 100, "00 09"},
        {200, -3, 199, "FF FD"},
        {200, 3, 199, "00 03"},
        {162, 1000, 162, "03 E8"},
        {283, 4, 283, "04"},
        {20, 300, 20, "2C"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.p);
        ObjSetupClass s = make(setup({}));
        s.PAR_SET_FX(c.p, c.v);
        const QByteArray expected = bytes(c.bytes);
        EXPECT_EQ(hex(s.DATA.mid(50 + c.firstFX, expected.size())), hex(expected));
    }
}

TEST(ObjSetupParams, ZoneInsertCopiesZoneZeroAndDeleteKeepsTheLast)
{
    const QByteArray z0 = zone({{}, 0, 10});
    const QByteArray z1 = zone({{3, 3}, 1, 11});
    ObjSetupClass s = make(setup({z0, z1}));
    const qsizetype size = s.DATA.size();
    s.Zone_Insert(1);
    EXPECT_EQ(s.FUN_Zone_Count(), 3);
    EXPECT_EQ(s.DATA.size(), size + 1216);
    EXPECT_EQ(s.GET_ZONE(1), z0);
    EXPECT_EQ(s.GET_ZONE(2), z1);

    ObjSetupClass a = make(setup({z0, z1}));
    a.Zone_Insert(9);
    EXPECT_EQ(a.GET_ZONE(2), z0);

    s.Zone_Delete(7);
    EXPECT_EQ(s.FUN_Zone_Count(), 2);
    EXPECT_EQ(s.DATA.size(), size + 1216 - z1.size());
    EXPECT_EQ(s.GET_ZONE(1), z0);

    ObjSetupClass one = make(setup({z0}));
    const QByteArray before = one.DATA;
    one.Zone_Delete(0);
    EXPECT_EQ(one.DATA, before);

    QList<QByteArray> sixteen;
    for (int i = 0; i < 16; ++i)
        sixteen.append(z0);
    ObjSetupClass full = make(setup(sixteen));
    const QByteArray fullBefore = full.DATA;
    full.Zone_Insert(0);
    EXPECT_EQ(full.DATA, fullBefore);
}

TEST(ObjSetupLoad, SummariesShowTheZonesAndTheirPrograms)
{
    StoreStandIn standIn;
    VyxClass &store = standIn.Store();
    store.Program(258).CopyFrom(QByteArray("Strings").leftJustified(30, '\0'));
    QByteArray z = zone({{}, 0, 258, 5});
    z[18] = 36;
    z[19] = 96;
    const ObjSetupClass s = make(setup({z, zone({}), zone({})}, "Three"));
    const ObjSetupClass::Summary sum = s.SetV_SetupSum();
    EXPECT_EQ(sum.name, QByteArray("Three"));
    EXPECT_EQ(sum.last, 2);
    EXPECT_EQ(sum.zones[0], (std::array<qint64, 5>{1, 2, 36, 96, 5}));
    EXPECT_EQ(sum.programNames[0], QByteArray("Strings"));
    EXPECT_TRUE(sum.programNames[3].isEmpty());
    EXPECT_EQ(ObjSetupClass().SetV_SetupSum().last, -1);
}

TEST(ObjSetupLoad, BringingASetupFillsTheSetupEditBuffer)
{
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
    EXPECT_EQ(buffer.DAT_Z[5], QByteArray("old zone 5"));

    ObjSetupClass().Bring_Setup_Obj(0);
    EXPECT_EQ(buffer.pName, QByteArray("Four"));
    Program_Banks_Module::VyxSET.reset();
}
