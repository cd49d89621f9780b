// A channel's virtual parameter table and info pages arrive from the instrument into the channel's
// model, and a change of a row's hidden control goes out as the table's parameter message.
#include <gtest/gtest.h>

#include "EditorSession.h"
#include "HexBytes.h"
#include "app/Declaration_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "params/ProgramControlTables.h"
#include "params/QmSVirPRGCont.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/VinfoP_Module.h"
#include "vpt/VP_Module.h"
#include "vpt/VinfoP.h"
#include "controls/SingleWindows.h"

TEST_F(EditorSession, TableAndInfoPagesOfChannelFourLandInItsModel)
{
    programs->programs[1024] = SimProgramStore::factoryProgram(1024, 1);
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(3, 1024));
    VPTClass &t = VP_Module::INFOVP[3];
    DumpReq_Module::ASK_PROGRAM_VPT(0, 3);
    ASSERT_TRUE(pumpUntil([&] { return t.Item_Count_VP == 6; }));
    EXPECT_EQ(t.Item_Count_IP, 1);
    EXPECT_EQ(t.ip_String[0], "info 1024");
    EXPECT_EQ(t.Description(0), "Slider B");
    EXPECT_EQ(t.Description_Info(0), "info 1024");
    EXPECT_EQ(t.Get_SubSystem(5), "Prg Insert");
    EXPECT_EQ(t.vp_midi_cc[1], 74);
    EXPECT_EQ(t.MostCount, 6);
    EXPECT_EQ(t.QrnRow(74), 2);  // slider C
    EXPECT_EQ(VP_Module::INFOVP[2].Item_Count_VP, 0);

    sim->received.clear();
    QmSVirPRGCont &row5 = *New_ProgramModule::QMSCOM[205];
    row5.PutValue(3, 0, 100);
    settle();
    EXPECT_EQ(t.vp_Value[5], 100);
    QByteArray sent;
    for (const QByteArray &m : sim->received)
        if (m.size() == 3 && uchar(m[0]) == 0xB3)
            sent += m;
    EXPECT_EQ(hex(sent), "B3 6E 01 B3 6F 04 B3 70 09 B3 71 05 B3 72 01 B3 76 40 B3 77 64");
}

// The window opened on stored program 12 asks for that program's own blocks, one after the
// other, and takes each reply; once it has closed, the same replies leave it alone.
TEST_F(EditorSession, TableWindowOnAStoredProgramFollowsItsOwnBlocks)
{
    programs->programs[12] = SimProgramStore::factoryProgram(12, 2);
    programs->programs[12].name = " Grand Piano ";
    ASSERT_TRUE(goOnLine());
    sim->received.clear();
    VinfoP &w = VinfoP::Instance();
    w.BindObj(12, Vyx_Program_Setup_Module::VyxOBJ()->Program(12));
    w.show();
    ASSERT_TRUE(pumpUntil([] { return VinfoP_Module::PRGp && !VinfoP_Module::PRGp->DAT_VPS.isEmpty(); }));
    EXPECT_EQ(VinfoP_Module::PRGp->ProgramName(), " Grand Piano ");
    EXPECT_FALSE(VinfoP_Module::PRGp->DAT_I.isEmpty());
    QStringList asked;
    for (const QByteArray &m : sim->received)
        if (m.size() == 12 && uchar(m[4]) == 2 && uchar(m[7]) == 0x20)
            asked << QStringLiteral("%1 sub %2").arg(uchar(m[5]) * 128 + uchar(m[6])).arg(uchar(m[8]));
    EXPECT_EQ(asked, QStringList({ "12 sub 0", "12 sub 4", "12 sub 5" }));

    w.close();
    settle();
    EXPECT_FALSE(WindowOpen<VinfoP>());
    DumpReq_Module::ASK_PROGRAM_COMM(12, 0);
    settle();
    EXPECT_EQ(VinfoP_Module::PRGp, nullptr);
}
