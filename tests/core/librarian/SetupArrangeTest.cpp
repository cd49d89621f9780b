#include <gtest/gtest.h>

#include "ArrangeFixture.h"
#include "RecordingUserInterface.h"
#include "model/Vyx_File_Records.h"

namespace {

class SetupArrange : public ::testing::Test, public ArrangeFixture
{
protected:
    RecordingUserInterface ui;
};

QByteArray recordBody(const QByteArray &text, const char *open, const char *close, int id)
{
    const QByteArray d = QByteArray::number(id).rightJustified(4, '0');
    return Vyx_File_Module::GET_DATA_FROM_FILE(open + d, close + d, text);
}

ObjProgramClass programRecord(const QByteArray &text, int id)
{
    ObjProgramClass p;
    p.U_Format_PRG(recordBody(text, "Prog*Dat*>", "<Prog*Dat*", id));
    return p;
}

// The records of a file, each whole, in the order they stand.
QList<QByteArray> records(const QByteArray &text)
{
    const QList<std::pair<QByteArray, QByteArray>> tags { { "Set**Dat*>", "<Set**Dat*" },
        { "Prog*Dat*>", "<Prog*Dat*" }, { "FX***Data>", "<FX***Data" }, { "Alg**Data>", "<Alg**Data" } };
    QList<QByteArray> out;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const QByteArray opener = text.mid(pos, 10);
        qsizetype end = -1;
        for (const auto &[open, close] : tags) {
            if (opener == open)
                end = text.indexOf(close + text.mid(pos + 10, 4), pos + 14) + 14;
        }
        if (end < pos + 14)
            return out << text.mid(pos);
        out << text.mid(pos, end - pos);
        pos = end;
    }
    return out;
}

}  // namespace

TEST_F(SetupArrange, KindCodesComeFromTheLabelsFirstFourBytes)
{
    const struct
    {
        const char *label;
        qint64 code;
    } cases[]
        = { { "Lr ALG 12", 149 }, { "Lr INS 3", 156 }, { "INSRT", 156 }, { "AUX1", 156 }, { "AUX2", 156 },
              { "PROG_", 138 }, { "PROG_7", 138 }, { "SETUP", 155 }, { "", 0 }, { "Lr", 0 }, { "XYZW", 0 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(SetupArrangeClass::Det_Type(QString::fromLatin1(c.label)), c.code);
    }
}

TEST_F(SetupArrange, CollectedRowsCarryTheirMarks)
{
    ObjProgramClass &p = program(*objects, 1500, 3, "Bright");
    p.Change_Insert(301);  // not in the set
    p.Change_AUX1(12);
    p.Change_LayInsert(0, 25);  // uses the program's FX: no row
    p.Change_LayInsert(1, 25);
    fxMode(p, 1, 1);
    p.Change_LayAlg(2, 40);
    chain(*objects, 12, "Twelve");
    chain(*factory, 12, "Twelve");
    chain(*objects, 25, "TwentyFive");
    chain(*factory, 25, "TwentyFive", '\x06');
    alg(*objects, 40, 3);

    collectSetup(setupOf({ 1023, 1024, 1500 }));
    EXPECT_EQ(rows(),
        (QStringList { "PROG_1|1023|||ROM", "PROG_2|1024|||!", "PROG_3|1500||Bright|USER", "INSRT|0301|||!",
            "AUX1|0012||      - Twelve|ROM", "Lr INS 2|0025||      - TwentyFive|USER",
            "Lr ALG 3|0040||      - Layer 3 Alg|USER" }));
    EXPECT_EQ(sa->IDL_Ins[2][0], 0);
    EXPECT_EQ(sa->IDP_PNLAYS[2], 2);
    EXPECT_EQ(list.rows[rowOf("Lr ALG 3")].layer, 2);
    EXPECT_FALSE(list.rows[rowOf("AUX1")].hasLayer);

    // Missing objects are never selected, their flags included; everything else is.
    EXPECT_FALSE(sa->okIDP_PN[1]);
    EXPECT_FALSE(sa->okIDP_Ins[2]);
    EXPECT_TRUE(sa->okIDP_Aux1[2]);
    EXPECT_TRUE(sa->okIDL_Alg[2][2]);
    EXPECT_TRUE(sa->Verify_Me());
    sa->ObjEnable("Lr ALG", 2, 2, false);  // a label without its blank names nothing
    EXPECT_TRUE(sa->okIDL_Alg[2][2]);

    list.rows[rowOf("INSRT")].checked = true;
    EXPECT_FALSE(sa->Verify_Me());
    EXPECT_EQ(ui.messages, QStringList { "Missing object data: INSRT 0301 " });
    list.visible = false;
    EXPECT_FALSE(sa->Verify_Me());
    EXPECT_EQ(sa->RenderSTP(1), QByteArray());
    EXPECT_EQ(ui.messages.size(), 1);
}

TEST_F(SetupArrange, ASetupFileNamesTheNewIdsAndLeavesTheCopiesAsCollected)
{
    ObjProgramClass &p = program(*objects, 1100, 1);
    p.Change_Insert(300);
    p.Change_LayAlg(0, 2000);
    chain(*objects, 300, "Three");
    alg(*objects, 2000, 7);
    collectSetup(setupOf({ 1100 }, "Live"));
    sa->nIDP_PN[0] = 1500;
    sa->nIDL_Alg[0][0] = 2100;

    const QByteArray text = sa->RenderSTP(42);
    const QByteArray setupRecord = records(text).first();
    EXPECT_TRUE(setupRecord.startsWith("Set**Dat*>0042Set*-Dat*>"));
    EXPECT_TRUE(setupRecord.endsWith("<Set*-Dat*<Set**Dat*0042"));
    EXPECT_EQ(setupRecord.size(), 48 + sa->ObjSet.DATA.size());
    ObjSetupClass written;
    written.U_Format_STP(text);
    EXPECT_EQ(written.FUN_Zone_Program(0), 1500);

    const ObjProgramClass moved = programRecord(text, 1500);
    ASSERT_TRUE(moved.OK());
    EXPECT_EQ(uchar(moved.DATA[109]) * 256 + uchar(moved.DATA[110]), 300);
    EXPECT_EQ(uchar(moved.DATA[407]), 2100 / 256);
    EXPECT_EQ(moved.FUN_Alg_Layer_ID(0), 2100);
    const qsizetype program = text.indexOf("Prog*Dat*>1500"), chainAt = text.indexOf("FX***Data>0300"),
                    algAt = text.indexOf("Alg**Data>2100");
    EXPECT_LT(program, chainAt);
    EXPECT_LT(chainAt, algAt);
    EXPECT_EQ(records(text).last(), sa->Obj_Alg[0][0].Format_Alg(2100));
    EXPECT_EQ(records(text).last().size(), 52);

    // The copies are as collected, so writing again without new IDs names the source IDs.
    EXPECT_EQ(sa->ObjPrg[0].FUN_Alg_Layer_ID(0), 2000);
    EXPECT_EQ(sa->ObjSet.FUN_Zone_Program(0), 1100);
    sa->ClearAllnewdest();
    const QByteArray again = sa->RenderSTP(42);
    written.U_Format_STP(again);
    EXPECT_EQ(written.FUN_Zone_Program(0), 1100);
    EXPECT_EQ(programRecord(again, 1100).FUN_Alg_Layer_ID(0), 2000);
    EXPECT_EQ(again.indexOf("Alg**Data>2100"), -1);
}

TEST_F(SetupArrange, AProgramFileHoldsTheProgramThenItsObjectsInOrder)
{
    ObjProgramClass &p = program(*objects, 1100, 2);
    p.Change_Insert(12);
    p.Change_AUX1(3);
    p.Change_LayAlg(0, 1);
    fxMode(p, 1, 1);
    p.Change_LayInsert(1, 20);
    p.Change_LayAlg(1, 130);
    chain(*objects, 12, "Twelve", 1, 100);
    chain(*objects, 3, "Three", 2, 130);
    chain(*objects, 20, "Twenty", 3, 160);
    alg(*objects, 1, 1);
    alg(*objects, 130, 2);
    collectProgram(4, 1100);
    EXPECT_EQ(rows(),
        (QStringList { "INSRT|0012||      - Twelve|USER", "AUX1|0003||      - Three|USER",
            "Lr INS 2|0020||      - Twenty|USER", "Lr ALG 1|0001||      - Layer 1 Alg|USER",
            "Lr ALG 2|0130||      - Layer 2 Alg|USER" }));
    sa->nIDP_Ins[4] = 1500;
    sa->nIDL_Alg[4][1] = 1024;

    const QByteArray text = sa->RenderPRG(1100);
    const QList<QByteArray> r = records(text);
    ASSERT_EQ(r.size(), 6);
    const char *heads[] = { "Prog*Dat*>1100", "FX***Data>1500", "FX***Data>0003", "Alg**Data>0001",
        "FX***Data>0020", "Alg**Data>1024" };
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(r[i].startsWith(heads[i])) << i;
    const qsizetype P = p.DATA.size();
    EXPECT_EQ(text.size(), 48 + P + 48 + 120 + 48 + 150 + 52 + 48 + 180 + 52);
    const ObjProgramClass written = programRecord(text, 1100);
    EXPECT_EQ(written.PAR_GET_Common(84), 1500);
    EXPECT_EQ(written.PAR_GET_Common(96), 3);
    EXPECT_EQ(written.FUN_Alg_Layer_ID(0), 1);
    EXPECT_EQ(written.FUN_FX_Layer_ID(1), 20);
    EXPECT_EQ(written.FUN_Alg_Layer_ID(1), 1024);

    // A chain the set does not hold, its row not selected, is written as an empty record.
    p.Change_AUX2(301);
    collectProgram(4, 1100);
    EXPECT_TRUE(sa->RenderPRG(1100).contains("FX***Data>0301FX*-*Data><FX*-*Data<FX***Data0301"));
}

TEST_F(SetupArrange, ASetupFileReadsBackToTheSameArrangementInAnyRecordOrder)
{
    ObjProgramClass &a = program(*objects, 1100, 1, "Alpha");
    a.Change_AUX2(7);
    a.Change_LayAlg(0, 900);
    ObjProgramClass &b = program(*objects, 1200, 2, "Beta");
    b.Change_Insert(7);
    fxMode(b, 0, 1);
    b.Change_LayInsert(0, 8);
    b.Change_LayInsert(1, 9);  // FX mode 0: not part of it
    b.Change_LayAlg(1, 901);
    chain(*objects, 7, "Seven");
    chain(*factory, 7, "Seven");
    chain(*objects, 8, "Eight");
    alg(*objects, 900, 4);
    alg(*factory, 901, 5);
    collectSetup(setupOf({ 1100, 1200, 1100, 0 }));
    const QStringList collected = rows();
    const auto ids = [this] {
        return QList<qint64> { sa->IDP_PN[1], sa->IDP_Ins[1], sa->IDP_Aux2[2], sa->IDL_Ins[1][0],
            sa->IDL_Ins[1][1], sa->IDL_Alg[1][1], sa->IDL_Alg[0][0] };
    };
    const QList<qint64> collectedIds = ids();
    const QByteArray text = sa->RenderSTP(3);
    EXPECT_EQ(rows().size(), 11);

    for (bool reversed : { false, true }) {
        SCOPED_TRACE(reversed);
        QList<QByteArray> r = records(text);
        if (reversed)
            std::reverse(r.begin(), r.end());
        importSetup(r.join());
        EXPECT_EQ(rows(), collected);
        EXPECT_EQ(ids(), collectedIds);
        EXPECT_EQ(sa->ObjPrg[1].DATA, objects->Program(1200).DATA);
    }
}

// Refused by name: only what collecting would look up past the end of the set's arrays (chains
// 0-7000, algorithms 0-5120) or a layer count past the arrangement's 32 layers.
TEST_F(SetupArrange, ImagesBeyondTheArraysAreRefusedByName)
{
    program(*objects, 1100, 1).DATA[ObjProgramClass::kLayerCountByte] = 40;
    program(*objects, 1101, 1).Change_LayAlg(0, 5121);
    program(*objects, 1102, 1).Change_AUX1(7001);
    ObjProgramClass &ownChain = program(*objects, 1103, 1);
    fxMode(ownChain, 0, 1);
    ownChain.Change_LayInsert(0, 7001);
    collectSetup(setupOf({ 1100, 6000, 1101, 1102, 1103 }));
    EXPECT_EQ(ui.messages,
        (QStringList { "Program 1100 is refused: it claims 40 layers, more than 32.",
            "Program 6000 of zone 2 is refused: its ID lies beyond 5120.",
            "Program 1101 is refused: its algorithm 5121 lies beyond 5120.",
            "Program 1102 is refused: its FX chain 7001 lies beyond 7000.",
            "Program 1103 is refused: its FX chain 7001 lies beyond 7000." }));
    EXPECT_EQ(rows(),
        (QStringList {
            "PROG_1|1100|||!", "PROG_2|6000|||!", "PROG_3|1101|||!", "PROG_4|1102|||!", "PROG_5|1103|||!" }));
}

// An algorithm of 2561-5120 lies inside the set's array: collected like any other, a missing one
// as a "!" row. A layer that uses the program's FX or another layer's has its chain ID dropped
// unread, however high it is.
TEST_F(SetupArrange, AlgorithmsToTheSetsEndAndUnusedLayerChainsAreCollected)
{
    ObjProgramClass &p = program(*objects, 1100, 3, "High");
    p.Change_LayAlg(0, 3000);  // not in the set
    p.Change_LayAlg(1, 5120);
    p.Change_LayInsert(1, 7500);  // FX mode 0
    fxMode(p, 2, 2);
    p.Change_LayInsert(2, 9000);
    alg(*objects, 5120, 4);
    collectSetup(setupOf({ 1100 }));
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(rows(),
        (QStringList { "PROG_1|1100||High|USER", "Lr ALG 1|3000|||!", "Lr ALG 2|5120||      - Layer 2 Alg|USER" }));
    EXPECT_EQ(sa->IDL_Ins[0][1], 0);
    EXPECT_EQ(sa->IDL_Ins[0][2], 0);
    EXPECT_EQ(sa->Obj_Alg[0][1].DATA, objects->Alg(5120).DATA);

    // The program arrangement collects the same.
    ui.messages.clear();
    list.rows.clear();
    collectProgram(2, 1100);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(rows(), (QStringList { "Lr ALG 1|3000|||!", "Lr ALG 2|5120||      - Layer 2 Alg|USER" }));
    EXPECT_EQ(sa->ObjPrg[2].DATA, objects->Program(1100).DATA);

    // The one-pass collector takes every layer's chain whatever its FX mode: 7500 lies past the
    // chains' array there.
    ui.messages.clear();
    sa->Ad_ProgLayObj(*objects, 2);
    EXPECT_EQ(ui.messages, QStringList { "Program 1100 is refused: its FX chain 7500 lies beyond 7000." });
}

TEST_F(SetupArrange, ThePickersAnswersChooseNewIds)
{
    ObjProgramClass &p = program(*objects, 1100, 2);
    p.Change_Insert(12);
    p.Change_LayAlg(0, 40);
    p.Change_LayAlg(1, 41);
    fxMode(p, 1, 1);
    p.Change_LayInsert(1, 20);
    chain(*objects, 12, "Twelve");
    chain(*objects, 20, "Twenty");
    chain(*objects, 5, "Taken");
    chain(*factory, 1, "Factory");
    alg(*objects, 40, 1);
    alg(*objects, 41, 2);
    collectSetup(setupOf({ 1100 }));
    FakePicker picker;
    const auto pick = [&](const char *label, qint64 answer) {
        const auto &row = list.rows[rowOf(label)];
        picker.answers = { answer };
        sa->DestObj(*objects, row.kind,
            row.cells[3].isEmpty() ? row.cells[2].toLongLong() : row.cells[3].toLongLong(), row.slot,
            row.layer, rowOf(label), row.cells[4]);
    };

    const struct
    {
        const char *label;
        qint64 answer;
        const char *newIds;  // INSRT, Lr INS 2, Lr ALG 1, Lr ALG 2 as column 3 shows them
        const char *message;
    } cases[] = {
        { "Lr ALG 1", -1, ",,,", nullptr },
        { "Lr ALG 1", 77, ",,0077,", nullptr },
        { "Lr ALG 1", 77, ",,0077,", nullptr },  // its own target: no conflict
        { "Lr ALG 1", 41, ",,0077,", " ID# 0041 is already assigned." },  // another layer of the slot
        { "Lr ALG 1", 40, ",,0077,", nullptr },  // its own source: keeps the new ID
        { "Lr ALG 1", 2561, ",,0077,", nullptr },  // beyond the algorithms
        { "Lr INS 2", 10000, ",,0077,", nullptr },  // a plain ID, beyond the chains
        { "INSRT", 10500, "0500,0501,0077,", nullptr },  // consecutive from the insert row
        { "Lr ALG 2", 777777, "0500,0501,0001,0002", nullptr },
        { "Lr INS 2", 777777, "0002,0003,0001,0002", nullptr },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.label).arg(c.answer).toStdString());
        ui.messages.clear();
        pick(c.label, c.answer);
        QStringList shown;
        for (const char *label : { "INSRT", "Lr INS 2", "Lr ALG 1", "Lr ALG 2" })
            shown << list.rows[rowOf(label)].cells[3];
        EXPECT_EQ(shown.join(','), QLatin1String(c.newIds));
        EXPECT_EQ(ui.messages, c.message ? QStringList { c.message } : QStringList {});
    }
    EXPECT_EQ(picker.shown.first(), "Lr ALG |40|Layer 1 Alg");
    EXPECT_EQ(sa->nIDL_Ins[0][1], 3);
    EXPECT_EQ(sa->nIDP_Ins[0], 2);
}

TEST_F(SetupArrange, EmptyIdsComeFromTheObjectSetAndNeverFromTheFactorySet)
{
    for (int id : { 1100, 1024, 1026 })
        program(*objects, id, 1);
    objects->Program(1100).Change_LayAlg(0, 40);
    alg(*objects, 40, 1);
    alg(*factory, 1, 2);
    alg(*objects, 2, 2);
    collectSetup(setupOf({ 1100, 1100, 1100 }));
    sa->AssignUnused(*objects, SetupArrangeClass::kProg);
    sa->AssignUnused(*objects, SetupArrangeClass::kLrAlg);
    EXPECT_EQ((QList<qint64> { sa->nIDP_PN[0], sa->nIDP_PN[1], sa->nIDP_PN[2] }),
        (QList<qint64> { 1025, 1027, 1028 }));
    EXPECT_EQ((QList<qint64> { sa->nIDL_Alg[0][0], sa->nIDL_Alg[1][0], sa->nIDL_Alg[2][0] }),
        (QList<qint64> { 3, 4, 5 }));

    // Consecutive program numbering ends with the user bank.
    sa->MakeItSequential(SetupArrangeClass::kProg, 1, 0, 2046);
    EXPECT_EQ((QList<qint64> { sa->nIDP_PN[0], sa->nIDP_PN[1], sa->nIDP_PN[2], sa->nIDP_PN[3] }),
        (QList<qint64> { 1025, 2046, 2047, 0 }));
    EXPECT_EQ(list.rows[rowOf("PROG_3")].cells[3], "2047");
    sa->MakeItSequential(SetupArrangeClass::kProg, 0, 0, 2048);
    EXPECT_EQ(sa->nIDP_PN[0], 1025);
}

TEST_F(SetupArrange, RenamingFillsTheNameWithZeros)
{
    program(*objects, 1100, 1);
    collectProgram(3, 1100);
    sa->RenamePrg("Organ");
    EXPECT_EQ(sa->ObjPrg[3].DATA.left(20), QByteArray("Organ") + QByteArray(15, '\0'));
    sa->ObjSet.CopyFrom(setupOf({}));
    sa->RenameSet("A name far longer than twenty");
    EXPECT_EQ(sa->ObjSet.DATA.left(20), QByteArray("A name far longer th"));
}

TEST_F(SetupArrange, LayerObjectsCollectedLayerByLayerKeepEveryChain)
{
    ObjProgramClass &p = program(*objects, 1100, 2);
    p.Change_LayInsert(0, 25);  // taken whatever the FX mode
    p.Change_LayAlg(0, 40);
    p.Change_LayAlg(1, 41);
    chain(*objects, 25, "Chain");
    alg(*objects, 40, 1);
    sa->DepList = &list;
    sa->Reset();
    sa->ObjPrg[2].CopyFrom(p.DATA);
    sa->Ad_ProgLayObj(*objects, 2);
    EXPECT_EQ(rows(),
        (QStringList { "Lr INS |0025||      - Chain|USER", "Lr ALG |0040||      - Alg: 0040|USER",
            "Lr ALG |0041|||!" }));
    EXPECT_EQ(sa->IDL_Ins[2][0], 25);
    EXPECT_FALSE(list.rows.first().hasLayer);
}
