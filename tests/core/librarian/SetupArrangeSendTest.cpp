#include <QSignalSpy>
#include <gtest/gtest.h>

#include "ArrangeFixture.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "core/protocol/ObjectTransferFixture.h"

namespace {

// Arrangements collected from a set of their own (as the data file window does) and sent to the
// simulated instrument; the editor's store is the fixture's. Object-protocol commands are
// recorded as "prepare", "write" and "kind:ID" for a save.
class SetupArrangeSend : public ObjectTransferFixture, public ArrangeFixture
{
protected:
    void SetUp() override
    {
        ObjectTransferFixture::SetUp();
        sim->addHandler([this](const QByteArray &m, SimInstrument &) {
            if (m.size() > 11 && uchar(m[4]) == 0x5A) {
                const int command = uchar(m[5]);
                if (command == 0x06)
                    ++prepares;
                else if (command == 0x01)
                    ++writesSent;
                else if (command == 0x21)
                    saves << QStringLiteral("%1:%2")
                                 .arg(uchar(m[8]) * 128 + uchar(m[7]))
                                 .arg(uchar(m[10]) * 128 + uchar(m[9]));
            }
            return false;
        });
    }
    // Zones 1100, 1200, 1100 and the factory program 1023; 1100 and 1200 share chain 300, the two
    // layers of 1100 share algorithm 2000.
    void stage()
    {
        ObjProgramClass &a = program(*objects, 1100, 2, "Alpha");
        a.Change_Insert(300);
        a.Change_AUX1(301);
        fxMode(a, 0, 1);
        a.Change_LayInsert(0, 302);
        a.Change_LayAlg(0, 2000);
        a.Change_LayAlg(1, 2000);
        program(*objects, 1200, 1, "Beta").Change_Insert(300);
        chain(*objects, 300, "Big", 1, 2100);
        chain(*objects, 301, "Aux");
        chain(*factory, 301, "Aux");
        chain(*objects, 302, "Layer");
        alg(*objects, 2000, 9);
        collectSetup(setupOf({ 1100, 1200, 1100, 1023 }, "Show"));
        sa->SetNo = 7;
    }

    int prepares = 0;
    int writesSent = 0;
    QStringList saves;
};

}  // namespace

TEST_F(SetupArrangeSend, EachObjectGoesOnceInSlotOrder)
{
    stage();
    sa->SendSetupArr(false);
    // The factory-identical aux chain and the factory program stay where they are.
    EXPECT_EQ(saves, (QStringList { "155:7", "138:1100", "156:300", "156:302", "149:2000", "138:1200" }));
    EXPECT_EQ(prepares, 6);
    // Each body (the image after its name) in 1024-byte pieces.
    const auto pieces = [](qsizetype image) { return int((image - 20 + 1023) / 1024); };
    EXPECT_EQ(writesSent,
        pieces(sa->ObjSet.DATA.size()) + pieces(objects->Program(1100).DATA.size()) + 3 + 1 + 1
            + pieces(objects->Program(1200).DATA.size()));
    EXPECT_EQ(store->FXXChain(300).DATA, objects->FXXChain(300).DATA);
    EXPECT_EQ(store->Setup(7).FUN_Zone_Program(2), 1100);
    EXPECT_EQ(store->Program(1200).DATA, objects->Program(1200).DATA);
    EXPECT_TRUE(store->FXXChain(301).DATA.isEmpty());

    // Only what differs from the store goes a second time.
    saves.clear();
    sa->SendSetupArr(true);
    EXPECT_EQ(saves, QStringList {});
}

TEST_F(SetupArrangeSend, ReferencesNameOnlyWhatTheSendStores)
{
    stage();
    sa->nIDP_PN[0] = 1500;
    sa->nIDP_Ins[0] = 400;
    sa->ObjEnable(SetupArrangeClass::kIns, 0, 0, false);  // not sent: 1500 keeps naming 300
    sa->nIDP_Aux1[0] = 600;  // factory-identical: keeps 301
    sa->nIDL_Alg[0][0] = 2100;
    sa->nIDL_Alg[0][1] = 2100;
    sa->nIDP_PN[1] = 2048;  // in no bank: not sent, the zone keeps 1200
    sa->nIDP_PN[2] = 1500;
    sa->SendSetupArr(false);
    // Zone 3's algorithm keeps its ID: it goes as 2000 beside the 2100 of zone 1's copy.
    EXPECT_EQ(saves, (QStringList { "155:7", "138:1500", "156:302", "149:2100", "156:300", "149:2000" }));
    const ObjProgramClass &stored = store->Program(1500);
    EXPECT_EQ(stored.PAR_GET_Common(84), 300);
    EXPECT_EQ(stored.PAR_GET_Common(96), 301);
    EXPECT_EQ(stored.FUN_Alg_Layer_ID(0), 2100);
    EXPECT_EQ(stored.FUN_Alg_Layer_ID(1), 2100);
    const QList<qint64> zones { store->Setup(7).FUN_Zone_Program(0), store->Setup(7).FUN_Zone_Program(1),
        store->Setup(7).FUN_Zone_Program(2) };
    EXPECT_EQ(zones, (QList<qint64> { 1500, 1200, 1500 }));
    // The arrangement's program copies keep the references as sent.
    EXPECT_EQ(sa->ObjPrg[0].FUN_Alg_Layer_ID(0), 2100);
    EXPECT_EQ(sa->ObjPrg[0].PAR_GET_Common(84), 300);
    EXPECT_EQ(sa->ObjSet.FUN_Zone_Program(0), 1100);
}

TEST_F(SetupArrangeSend, AProgramArrangementGoesToTheUserBankOnly)
{
    stage();
    collectProgram(5, 1100);
    const struct
    {
        qint64 setNo;
        QStringList saves;
    } cases[] = {
        { 0, {} },
        { 1023, { "156:300", "156:302", "149:2000" } },
        { 2048, { "156:300", "156:302", "149:2000" } },
        { 1024, { "138:1024", "156:300", "156:302", "149:2000" } },
        { 2047, { "138:2047", "156:300", "156:302", "149:2000" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.setNo);
        saves.clear();
        sa->SetNo = c.setNo;
        sa->SendProgramArr(false);
        EXPECT_EQ(saves, c.saves);
        EXPECT_EQ(sa->IDP_PN[5], c.setNo);
    }
}

// Empty IDs for a program that a window only sends: every chain and algorithm gets one, the
// two layers sharing algorithm 2000 one each; the factory-identical aux chain's is taken back,
// as the send leaves that chain and the program's reference to it as they are. What the list
// then shows is where the send stores each object and what the stored program names.
TEST_F(SetupArrangeSend, NewIdsOfFactoryCopiesAreTakenBackAndTheRestAreWhereTheSendGoes)
{
    stage();
    collectProgram(5, 1100);
    for (const QString &space :
        { SetupArrangeClass::kProg, SetupArrangeClass::kIns, SetupArrangeClass::kLrAlg })
        sa->AssignUnused(*store, space);
    const auto shown = [this] {
        QStringList r;
        for (const auto &row : list.rows)
            r << row.cells[1] + '|' + row.cells[3];
        return r;
    };
    // The editor's store is empty and the factory set holds chain 301 alone: the chains count
    // 1, 2, 3 in row order, the algorithms 1, 2.
    EXPECT_EQ(shown(),
        (QStringList { "INSRT|0001", "AUX1|0002", "Lr INS 1|0003", "Lr ALG 1|0001", "Lr ALG 2|0002" }));
    sa->ClearFactoryNewIDs();
    EXPECT_EQ(
        shown(), (QStringList { "INSRT|0001", "AUX1|", "Lr INS 1|0003", "Lr ALG 1|0001", "Lr ALG 2|0002" }));
    EXPECT_EQ(sa->nIDP_Aux1[5], 0);

    sa->SetNo = 1500;
    sa->SendProgramArr(false);
    EXPECT_EQ(saves, (QStringList { "138:1500", "156:1", "156:3", "149:1", "149:2" }));
    const ObjProgramClass &stored = store->Program(1500);
    EXPECT_EQ(stored.PAR_GET_Common(84), 1);
    EXPECT_EQ(stored.PAR_GET_Common(96), 301);
    EXPECT_EQ(stored.FUN_Alg_Layer_ID(0), 1);
    EXPECT_EQ(stored.FUN_Alg_Layer_ID(1), 2);

    // Nothing else loses its new ID, and an arrangement without a list is left alone.
    sa->ClearFactoryNewIDs();
    EXPECT_EQ(sa->nIDP_Ins[5], 1);
    SetupArrangeClass bare;
    bare.nIDP_Ins[0] = 9;
    bare.ClearFactoryNewIDs();
    EXPECT_EQ(bare.nIDP_Ins[0], 9);
}

// The picker's "Assign IDs to Empty Locations" on a chain row gives the chains new IDs as the
// menu does, and takes back that of the factory-identical aux chain, which the send leaves.
TEST_F(SetupArrangeSend, ThePickersEmptyIdsTakeBackAFactoryCopysAsTheMenusDo)
{
    stage();
    collectProgram(5, 1100);
    FakePicker picker;
    picker.answers = { ObjSelectPicker::kAssignEmpty };
    qsizetype aux = -1;
    for (qsizetype i = 0; i < list.rows.size(); ++i)
        if (list.rows[i].cells[1] == QLatin1String("AUX1"))
            aux = i;
    ASSERT_GE(aux, 0);
    const auto &row = list.rows[aux];
    sa->DestObj(*store, row.kind, row.cells[2].toLongLong(), row.slot, row.layer, aux, row.cells[4]);
    QStringList shown;
    for (const auto &r : list.rows)
        shown << r.cells[1] + '|' + r.cells[3];
    EXPECT_EQ(shown, (QStringList { "INSRT|0001", "AUX1|", "Lr INS 1|0003", "Lr ALG 1|", "Lr ALG 2|" }));
    EXPECT_EQ(sa->nIDP_Aux1[5], 0);
}

// A send that queued something has the browser list the user bank of the editor's mode; one
// that queued nothing lists nothing.
TEST_F(SetupArrangeSend, ASendListsTheUserBankOfTheEditorsMode)
{
    stage();
    collectProgram(5, 1100);
    QSignalSpy listed(&NOTIFY(), &Notify::userBankListRequested);
    const struct
    {
        qint64 mode;
        qint64 setNo;
        QList<int> modes;
    } cases[] = { { 0, 1024, { 0 } }, { 1, 1025, { 1 } }, { 2, 1026, {} }, { 0, 0, {} } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.setNo);
        Declaration_Module::Vyx_Mode = c.mode;
        listed.clear();
        sa->SetNo = c.setNo;
        sa->SendProgramArr(false);
        QList<int> modes;
        for (const QList<QVariant> &call : listed)
            modes << call.value(0).toInt();
        EXPECT_EQ(modes, c.modes);
    }
    Declaration_Module::Vyx_Mode = 0;
}

TEST_F(SetupArrangeSend, ARefusedSaveLeavesTheStoreAndIsReported)
{
    stage();
    collectProgram(5, 1100);
    sa->SetNo = 1100;
    writes->refuseCommand = 0x21;
    sa->SendProgramArr(false);
    EXPECT_TRUE(store->Program(1100).DATA.isEmpty());
    EXPECT_FALSE(ui.messages.isEmpty());
}

TEST_F(SetupArrangeSend, ReloadingAsksForOneStoredObject)
{
    const struct
    {
        qint64 kind, id;
        bool asks;
    } cases[]
        = { { 156, 42, true }, { 149, 7, true }, { 138, 1100, true }, { 155, 12, false }, { 156, 0, false } };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.kind).arg(c.id).toStdString());
        windows.calls.clear();
        sa->ReloadObj(c.kind, c.id);
        ASSERT_EQ(windows.calls.size(), c.asks ? 1 : 0);
        if (c.asks) {
            EXPECT_TRUE(windows.calls.first().endsWith(QStringLiteral(" %1").arg(c.id)));
        }
    }
}

// A send rewrites the arrangement's program for good: after the new IDs are cleared, the file
// render still names the chain and algorithm IDs the send stored the program with.
TEST_F(SetupArrangeSend, ASentProgramArrangementKeepsItsRewrittenReferences)
{
    stage();
    collectProgram(5, 1100);
    sa->nIDP_Ins[5] = 400;
    sa->nIDL_Alg[5][0] = 2100;
    sa->nIDL_Alg[5][1] = 2101;
    sa->SetNo = 1500;
    sa->SendProgramArr(false);
    const ObjProgramClass &sent = sa->ObjPrg[5];
    EXPECT_EQ(sent.PAR_GET_Common(84), 400);
    EXPECT_EQ(sent.FUN_Alg_Layer_ID(0), 2100);
    EXPECT_EQ(sent.FUN_Alg_Layer_ID(1), 2101);
    EXPECT_EQ(sent.DATA, store->Program(1500).DATA);

    sa->ClearAllnewdest();
    EXPECT_TRUE(sa->RenderPRG(1500).startsWith(store->Program(1500).Format_PRG(1500)));
}

TEST_F(SetupArrangeSend, AnAuditionPlaysTheProgramInTheCurrentChannelAndStoresNothing)
{
    stage();
    collectProgram(5, 1100);
    sa->SetNo = 0;
    Declaration_Module::CUR_CHANNEL = 3;
    sim->writes.clear();
    sa->SendProgramAudit();
    settle();
    Declaration_Module::CUR_CHANNEL = 0;
    EXPECT_FALSE(sim->writes.isEmpty());
    EXPECT_EQ(prepares, 0);
    EXPECT_TRUE(store->Program(1100).DATA.isEmpty());
    EXPECT_EQ(sa->IDP_PN[5], 0);
}
