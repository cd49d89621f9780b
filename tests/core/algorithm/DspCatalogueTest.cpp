/*
 * Checks the catalogue of DSP block functions in two ways: as fixed lists queried directly through
 * FromList, and as answers that depend on the current diagram through Lookup and ALGTSETCAPTION.
 * Expected descriptors are written as flat strings, one row per block, so a whole multi-block
 * function is compared in one assertion. The fixture tests write a structure number and
 * input/output arrangement into the shared AlgControl, then ask by block and id. Configuring also
 * fills the global descriptor tables, which the lookups must leave unchanged. The last test covers
 * the folding of equivalent ids by AlgFU on its own.
 */
#include <gtest/gtest.h>

#include <QMap>
#include <QStringList>

#include "algorithm/AlgControl.h"
#include "algorithm/Alg_Fun_Module.h"

using namespace Alg_Fun_Module;

namespace {

// The six descriptor slots of a block, as "caption,unit,second,tune,pad,mod".
QString stageText(const DspStage &s)
{
    // Empty slots still get their separator, so a row has five commas whatever it holds: a blank
    // one reads ",,,,," and one with only a pad of 18 reads ",,,,18,".
    return QStringList { s.caption, s.unit, s.second, s.tune, s.pad, s.mod }.join(QLatin1Char(','));
}

// The rows a descriptor owns, joined by " / ".
QString ownedRows(const DspDescriptor &d)
{
    QStringList rows;
    // Walks only the blocks from first up to first + width, so a descriptor of width 0 gives an
    // empty string. The test on b also stops a negative first from being cast to a huge index.
    for (qint64 b = d.first; b >= 0 && b < d.first + d.width; ++b)
        rows << stageText(d.rows[size_t(b)]);
    return rows.join(QStringLiteral(" / "));
}

// Reads the global tables instead of a descriptor, but puts the columns in the same order as
// stageText: two from DSPType, three from DSPCnt, one from DSPMod. The two forms must stay in
// step, because expected strings are written in one format for both.
QString rowsNow(int first, int width)
{
    QStringList rows;
    for (int b = first; b < first + width; ++b)
        rows << QStringList { DSPType[b][0], DSPType[b][1], DSPCnt[b][0], DSPCnt[b][1], DSPCnt[b][2],
            DSPMod[b][0] }
                    .join(QLatin1Char(','));
    return rows.join(QStringLiteral(" / "));
}

// One expected function of one list. An entry is tied to its list by address, so the same id may
// appear under several lists with different meanings.
struct ListCase
{
    const DspList *list;
    // Decimal ids separated by single spaces; "15 22" becomes two keys that lead to the same
    // entry.
    const char *ids;  // the function's ids, answered alike
    const char *name;
    // Must hold as many rows as the list has stages, joined by " / ", with blank rows written out.
    // A four-stage function that uses two blocks still ends in two more rows.
    const char *rows;  // its blocks, first to last
};

// Every function of every list, as the instrument's documentation gives them.
const ListCase kFunctions[] = {
    { &ALGFUN0_100, "15 22", "LOPASS", "LP Freq,frq,Fine,,18,ctlpn" },
    { &ALGFUN0_100, "16 23", "HIPASS", "HP Freq,frq,Fine,,18,ctlpn" },
    { &ALGFUN0_100, "19", "SHAPER", "Shp Amt,sha,KStart,,18,sh" },
    { &ALGFUN0_100, "20", "DIST", "Dist,dbd,KStart,,18,dbd" },
    { &ALGFUN0_100, "27", "SW+SHP", "Pch Coar,st,Tune,Hz,18,ct" },
    { &ALGFUN0_100, "34 45", "TREBLE", "Treble,db,,,18,dbt" },
    { &ALGFUN0_100, "70", "SINE", "Sin Pch,st,Tune,Hz,18,ct" },
    { &ALGFUN0_100, "72", "SAW ", "Saw Pch,st,Tune,Hz,18,ct" },
    { &ALGFUN0_100, "78", "WRAP", "Wrap,db,Kstart,,18,db" },
    { &ALGFUN0_100, "82", "TRI ", "Tri Pch,st,Tune,Hz,18,ct" },
    { &ALGFUN0_100, "83", "SQUARE", "Squ Pch,st,Tune,Hz,18,ct" },
    { &ALGFUN0_100, "85", "PWMOD", "PWM,Pwmn,,,18,PwMNu" },
    { &ALGFUN0_100, "88", "NOISE", "Noise,ndb,,,18,ndb" },
    { &ALGFUN0_100, "89", "LPNOIZ", "Noiz Frq,frq,Fine,,18,ctlpn" },
    { &ALGFUN0_100, "98", "GAIN", "Gain,dbg,,,18,dbg" },
    { &ALGFUN0_100, "104", "ALPASS", "AP Freq,Frq,Fine,,18,ctlpn" },
    { &ALGFUN0_100, "116", "SAW  +", "Saw Pch,st,Tune,Hz,18,ct" },
    { &ALGFUN0_110, "75", "XFADE", "XFade,%x,,,18,%x" },
    { &ALGFUN0_110, "76", "MIX ", "Mix,dbb,,,18,dbb" },
    { &ALGFUN0_110, "77", "MIX -", "Mix,dbb,,,18,dbb" },
    { &ALGFUN0_110, "79", "+ GAIN", "+ GAIN,dbb,,,18,dbb" },
    { &ALGFUN0_110, "80", "xGAIN", "xGAIN,dbb,,,18,dbb" },
    { &ALGFUN0_200, "2 5", "2 POLE LOWPASS", "LP Freq,frq,Fine,,36,ctlpn / LP Res,dbsa,,,18,db3" },
    { &ALGFUN0_200, "3 7", "BAND PASS", "BP Freq,frq,Fine,,,ctlpn / BP Width,boct,,,,boct" },
    { &ALGFUN0_200, "4 9", "NOTCH", "Notch Freq,frq,Fine,,,ctlpn / Notch Width,boct,,,,boct" },
    { &ALGFUN0_200, "11 51", "PARA MID", "Mid Freq,frq,Fine,,,ctlpn / Mid Level,dbb,,,,db9" },
    { &ALGFUN0_200, "64", "SINE", "Sin Pch,st,Tune,Hz,,ct / Sin Amp,ndb,,,18,db6" },
    { &ALGFUN0_200, "66", "SINE+", "Sin+Pch,st,Tune,Hz,,ct / Sin+Amp,ndb,,,18,db3" },
    { &ALGFUN0_200, "67", "2 POLE HIPASS", "HP Freq,frq,Fine,,36,ctlpn / HP Res,dbsa,,,18,db3" },
    { &ALGFUN0_200, "73", "SAW ", "Saw Pch,st,Tune,Hz,,ct / ,,,,18," },
    { &ALGFUN0_200, "74", "SHAPED SAW", "Saw Pch,st,Tune,Hz,,ct / Shape,nu,KStart,nu,18,PwMNu" },
    { &ALGFUN0_200, "84", "PWM ", "PWM Pch,st,Tune,Hz,18,ct / PWM Wid,nu2,,,18,PwMNu" },
    { &ALGFUN0_200, "86", "LOW SHELF", "Shelf Freq,frq,Fine,,18,ctlpn / Shelf Amp,db2,,,,db6" },
    { &ALGFUN0_200, "87", "HIGH SHELF", "Shelf Freq,frq,Fine,,18,ctlpn / Shelf Amp,db2,,,,db6" },
    { &ALGFUN0_200, "90", "RES NOISE", "Noiz Frq,frq,Fine,,18,ctlpn / Noiz Q,db2,,,,db3" },
    { &ALGFUN0_200, "92", "2 PARAM SHAPER", "Shape 1,ndb,dbg,,18,dbg / Shape 2,,,,,dbg" },
    { &ALGFUN0_200, "97", "SQUARE", "Squ Pch,st,Tune,Hz,,ct / ,,,,18," },
    { &ALGFUN0_200, "99", "QUANTIZE", "Quantize,%q,KStart,,18,dbg / ,,,,," },
    { &ALGFUN0_200, "105", "2 POLE ALLPASS", "AP Freq,frq,Fine,,18,ctlpn / AP Width,boct,,,,boct" },
    { &ALGFUN0_201, "93", "PANNER", "Pan,Pan,,,,Pan / Pan Gain,dbg,,,,dbb" },
    { &ALGFUN0_211, "81", "BAL/WID", "Balance,num,,,18,num / Bal Width,%b,,,,%b" },
    { &ALGFUN0_300, "94", "PARAMETRIC EQ",
        "EQ Freq,k-f,Fine,,18,ctlpn / EQ Width,boct,,,,boct / EQ Amp,db2,,,,db6" },
    { &ALGFUN0_300, "95", "STEEP RESONANT BASS",
        "Bass Freq,k-f,Fine,,36,ctlpn / Bass Res,dbsa,,,,db6 / Bass Amp,db2,,,,db6" },
    { &ALGFUN0_300, "100", "PWM ", "PWM Pch,st,Tune,Hz,,ct / PWM Width,nu2,,,,num / ,,,,18," },
    { &ALGFUN0_300, "106", "3 POLE ALLPASS",
        "AP Freq,k-f,Fine,,18,ctlpn / AP Width,boct,,,,boct / AP Sep,ctlpn,Fine,,,ct" },
    { &ALGFUN0_400, "65", "4 POLE LOWPASS W/SEP",
        "LP Freq,frq,Fine,,36,ctlpn / LP Res,dbsa,,,,db3 / LP Sep 1,ctlpn,Fine,,,ct / LP Sep "
        "2,ctlpn,Fine,,18,ct" },
    { &ALGFUN0_400, "69", "4 POLE HIPASS W/SEP",
        "HP Freq,frq,Fine,,36,ctlpn / HP Res,dbsa,,,,db3 / HP Sep 1,ctlpn,Fine,,,ct / HP Sep "
        "2,ctlpn,Fine,,18,ct" },
    { &ALGFUN0_400, "96", "TWIN PEAKS W/SEP",
        "TP Freq,frq,Fine,,36,ctlpn / TP Width 1,boct,,,,boct / TP Width 2,boct,,,,boct / HP Sep "
        "2,ctlpn,Fine,,,ct" },
    { &ALGFUN0_400, "101", "HIFREQ STIMULATOR",
        "HF Freq,frq,Fine,,36,ctlpn / Gain,dbg,,,,dbg / Gain,dbg,,,,dbg / ,,,,," },
    { &ALGFUN0_400, "107", "SYNC SAW",
        "Sync Pch,st,Tune,Hz,,ct / Sync Off,st,Tune,Hz,18,ctlpn / ,,,,, / ,,,,," },
    { &ALGFUN0_400, "109", "4 POLE MOGUE LP",
        "LP Freq,frq,Fine,,36,ctlpn / LP Res,dbsa,,,,db3 / ,,,,, / ,,,,18," },
    { &ALGFUN0_400, "110", "SUPER SAW", "Saw Pch,st,Tune,,,ct / Detune,ct50,,,,50co / ,,,,, / ,,,,18," },
    { &ALGFUN0_400, "111", "SYNC SQUARE (master) >>",
        "Sync Pch,st,Tune,Hz,,ct / Sync Off,st,Tune,Hz,18,ctlpn / Master Wid,Nss,,,,Nss / Slave "
        "Wid,Nss,,,,Nss" },
    { &ALGFUN0_400, "112", ">> SYNC SQUARE (slave)", ",,,,, / ,,,,, / ,,,,, / ,,,,," },
    { &ALGFUN0_400, "113", "TRIPLE SAW",
        "Saw Pch,st,Tune,,18,ct / Detune,ct50,,,18,50co / ,,,,18, / ,,,,18," },
};

// The list test loops over this array, so a list left out here would have its kFunctions entries
// skipped without any failure.
const DspList *const kAllLists[]
    = { &ALGFUN0_100, &ALGFUN0_110, &ALGFUN0_200, &ALGFUN0_201, &ALGFUN0_211, &ALGFUN0_300, &ALGFUN0_400 };

// The block structure and arrangement of the diagram, reset for every test; the descriptor rows
// start empty.
class DspCatalogue : public ::testing::Test
{
protected:
    // The tables are globals that outlive a test, so rows configured by one test would otherwise
    // still be there when the next one compares them.
    void SetUp() override
    {
        DSPType = {};
        DSPCnt = {};
        DSPMod = {};
        DSPCntOn = {};
    }
    void TearDown() override { Alg_Fun_Module::NewAlgCnt(); }

    // Bound when the fixture is constructed, before SetUp runs. Lookup and ALGTSETCAPTION receive
    // only a block and an id, so writing through this reference is how a test sets the structure
    // and arrangement they work from.
    AlgControl &diagram = Alg_Fun_Module::NewAlgCnt();
};

}  // namespace

// Each list answers every id of its functions with the function's name and block descriptors,
// and every other id from 0 to 127 with "NONE" and nothing but the pad code "18" at its first block.
TEST(DspFunctionLists, AnswerEachFunctionWithItsNameAndBlocks)
{
    for (const DspList *list : kAllLists) {
        // Maps each id of the current list to its entry. An id given twice for one list would keep
        // only the later entry.
        QMap<qint64, const ListCase *> expected;
        for (const ListCase &c : kFunctions)
            if (c.list == list)
                for (const QString &id : QString::fromLatin1(c.ids).split(QLatin1Char(' ')))
                    expected[id.toLongLong()] = &c;
        // Starts at -1 so that a negative id is also shown to give the "NONE" answer.
        for (qint64 id = -1; id < 128; ++id) {
            SCOPED_TRACE(QStringLiteral("list of %1 stages, %2 in, %3 out, id %4")
                             .arg(list->stages)
                             .arg(list->inputs)
                             .arg(list->outputs)
                             .arg(id)
                             .toStdString());
            const DspDescriptor d = FromList(*list, 0, id);
            EXPECT_EQ(d.first, 0);
            EXPECT_EQ(d.width, list->stages);
            // QMap::value gives a null pointer for an id that is not in the map, which sends
            // unlisted ids to the "NONE" branch.
            if (const ListCase *c = expected.value(id)) {
                EXPECT_EQ(d.name, QLatin1String(c->name));
                EXPECT_EQ(ownedRows(d), QLatin1String(c->rows));
            } else {
                EXPECT_EQ(d.name, "NONE");
                // For a three-stage list this builds ",,,,18, / ,,,,, / ,,,,,". The pad is what
                // sets these rows apart from a real function with blank rows, such as id 112 in
                // ALGFUN0_400.
                QStringList none { QStringLiteral(",,,,18,") };
                for (int k = 1; k < list->stages; ++k)
                    none << QStringLiteral(",,,,,");
                EXPECT_EQ(ownedRows(d), none.join(QStringLiteral(" / ")));
            }
        }
    }
}

// A list placed at a later block writes the rows from there on and leaves the earlier ones alone.
TEST(DspFunctionLists, PlaceTheirRowsFromTheFirstBlock)
{
    // Three stages placed at block 1 take rows 1 to 3, the furthest a three-stage list can go
    // among four blocks. Row 0 must stay blank.
    const DspDescriptor d = FromList(ALGFUN0_300, 1, 94);
    EXPECT_EQ(d.first, 1);
    EXPECT_EQ(stageText(d.rows[0]), ",,,,,");
    EXPECT_EQ(stageText(d.rows[1]), "EQ Freq,k-f,Fine,,18,ctlpn");
    EXPECT_EQ(stageText(d.rows[3]), "EQ Amp,db2,,,,db6");
}

// The block structure places a function of its width at each block that starts one; covered
// blocks have none. The arrangement of the first block picks the list.
TEST_F(DspCatalogue, TheStructureAndTheFirstBlocksArrangementChooseTheList)
{
    // One question to the catalogue and its answer. A name of "NONE" with a nonzero width means
    // the block starts a function but the arrangement or id yields none; an empty name with width
    // 0 means the block is covered or does not exist, or the structure is unknown.
    struct Case
    {
        qint64 structure;
        qint64 block;
        // Together with the width these select the list: at a two-wide block, 0 and 1 reach PANNER
        // in ALGFUN0_201, while 1 and 1 reach BAL/WID in ALGFUN0_211.
        qint64 ins, outs;  // at the block asked
        qint64 id;
        const char *name;
        qint64 width;
    };
    // In structure 1, block 0 starts a two-wide function, so block 1 answers with width 0 and
    // block 2 starts a one-wide function again.
    const Case cases[] = {
        { 0, 2, 0, 0, 15, "LOPASS", 1 },
        { 0, 2, 0, 0, 22, "LOPASS", 1 },
        { 0, 1, 1, 0, 75, "XFADE", 1 },
        { 0, 1, 0, 1, 15, "NONE", 1 },  // one stage with two outputs: no list
        { 0, 1, 1, 1, 75, "NONE", 1 },
        { 0, 0, 0, 0, 36, "NONE", 1 },  // an id no list holds
        { 0, 0, 2, 0, 15, "", 1 },  // an arrangement outside 0-1
        { 1, 0, 0, 0, 2, "2 POLE LOWPASS", 2 },
        { 1, 1, 0, 0, 2, "", 0 },  // covered
        { 1, 2, 0, 0, 70, "SINE", 1 },
        { 2, 1, 0, 1, 93, "PANNER", 2 },
        { 2, 1, 1, 1, 81, "BAL/WID", 2 },
        { 2, 1, 1, 0, 2, "NONE", 2 },
        { 3, 0, 0, 0, 94, "PARAMETRIC EQ", 3 },
        { 3, 0, 1, 0, 94, "NONE", 3 },
        { 3, 3, 0, 0, 98, "GAIN", 1 },
        { 5, 2, 0, 0, 67, "2 POLE HIPASS", 2 },
        { 5, 3, 0, 0, 67, "", 0 },
        { 6, 1, 0, 0, 106, "3 POLE ALLPASS", 3 },
        { 7, 0, 0, 0, 111, "SYNC SQUARE (master) >>", 4 },
        { 7, 0, 0, 0, 112, ">> SYNC SQUARE (slave)", 4 },
        { 7, 0, 0, 1, 111, "NONE", 4 },
        { 7, 2, 0, 0, 111, "", 0 },
        { 8, 0, 0, 0, 15, "", 0 },  // an unknown structure
        { 0, 4, 0, 0, 15, "", 0 },  // no such block
        { 0, -1, 0, 0, 15, "", 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("structure %1 block %2 id %3")
                         .arg(c.structure)
                         .arg(c.block)
                         .arg(c.id)
                         .toStdString());
        // Assigns a fresh value to the shared object, so the arrangement set by an earlier case
        // cannot affect this one.
        diagram = AlgControl();
        diagram.AlgTypeNo = c.structure;
        // Blocks 4 and -1 are asked about on purpose but have no arrangement slot, so only the
        // write is skipped; the lookup below still receives them.
        if (c.block >= 0 && c.block < 4) {
            diagram.NoIns[size_t(c.block)] = c.ins;
            diagram.NoOuts[size_t(c.block)] = c.outs;
        }
        const DspDescriptor d = Lookup(c.block, c.id);
        EXPECT_EQ(d.name, QLatin1String(c.name));
        // The caption function must agree with the descriptor's name in every case, including the
        // empty ones.
        EXPECT_EQ(ALGTSETCAPTION(c.block, c.id), QLatin1String(c.name));
        EXPECT_EQ(d.width, c.width);
        // The pad sits in the row of the block asked, not in row 0. The "NONE" cases all use
        // blocks 0 to 3, so the index stays in range.
        if (QLatin1String(c.name) == QLatin1String("NONE")) {
            EXPECT_EQ(QLatin1String(d.rows[size_t(c.block)].pad), QLatin1String("18"));
        }
    }
}

// The arrangement is read at the function's first block only.
TEST_F(DspCatalogue, ATwoStageFunctionReadsTheArrangementOfItsFirstBlock)
{
    diagram.AlgTypeNo = 2;  // 1+2+1
    // Block 2 is covered by the function at block 1. If its 1 and 1 were read, the choice would
    // fall on ALGFUN0_211, where id 2 is "NONE"; the low-pass name shows that block 1's 0 and 0
    // decided.
    diagram.NoIns[2] = 1;
    diagram.NoOuts[2] = 1;
    EXPECT_EQ(ALGTSETCAPTION(1, 2), "2 POLE LOWPASS");
}

// Asking names (as the value text of a block's function and the function menu do) leaves the
// rows of the blocks' configured functions alone.
TEST_F(DspCatalogue, LookupsWriteNothingConfiguringFillsEveryRow)
{
    diagram.AlgTypeNo = 4;  // 1+1+2
    // One id per block. No list holds 36, so block 1 becomes "NONE"; block 3 is covered by the
    // two-wide function at block 2, so its caption is empty although its row is filled with that
    // function's second stage.
    diagram.ALGTYPECONFIG(15, 36, 2, 0);
    SetControlRanges();  // as the DSP page does when it shows the functions
    EXPECT_EQ(diagram.Caption, (std::array<QString, 4> { "LOPASS", "NONE", "2 POLE LOWPASS", "" }));
    const QString configured = rowsNow(0, 4);
    EXPECT_EQ(configured,
        "LP Freq,frq,Fine,,18,ctlpn / ,,,,18, / LP Freq,frq,Fine,,36,ctlpn / LP Res,dbsa,,,18,db3");
    // Block 0 has a captioned row and is expected on; block 1 has only the pad and is expected
    // off.
    EXPECT_TRUE(DSPCntOn[0][0]);
    EXPECT_FALSE(DSPCntOn[1][0]);

    // Asks for all 128 ids at all four blocks. A lookup that wrote to the tables would leave the
    // rows of the last id asked, not the configured ones.
    for (qint64 id = 0; id < 128; ++id)
        for (qint64 b = 0; b < 4; ++b)
            ALGTSETCAPTION(b, id);
    EXPECT_EQ(rowsNow(0, 4), configured);
    EXPECT_TRUE(DSPCntOn[0][0]);

    // A second id configures its block exactly as the first.
    diagram.ALGTYPECONFIG(22, 36, 5, 0);
    // Ids 22 and 5 share their entries with 15 and 2, so the row text must come out identical.
    EXPECT_EQ(rowsNow(0, 4), configured);

    // A structure the diagram does not know changes no caption and no block's rows.
    diagram.AlgTypeNo = 9;
    // Under a known structure of single blocks, id 15 would put "LOPASS" everywhere, so the
    // unchanged captions below show that the call was ignored.
    diagram.ALGTYPECONFIG(15, 15, 15, 15);
    EXPECT_EQ(diagram.Caption, (std::array<QString, 4> { "LOPASS", "NONE", "2 POLE LOWPASS", "" }));
    EXPECT_EQ(rowsNow(0, 4), configured);
    EXPECT_TRUE(DSPCntOn[0][0]);
}

// AlgFU maps equivalent ids to one representative and returns the rest as they came, including -1
// and 200, which lie outside 0 to 127.
TEST(DspFunctionIds, SecondIdsAndUnknownIdsAreNormalised)
{
    // The representative is not always the smaller id: 5 becomes 2, but 11 becomes 51 and 34
    // becomes 45. Ids 0, 1, 6 and 108 all become 60. Representatives such as 2, 45 and 60 map to
    // themselves, so applying the function again changes nothing for them.
    const QList<QPair<qint64, qint64>> cases = {
        { 0, 60 },
        { 1, 60 },
        { 6, 60 },
        { 60, 60 },
        { 108, 60 },
        { 5, 2 },
        { 7, 3 },
        { 9, 4 },
        { 11, 51 },
        { 22, 15 },
        { 23, 16 },
        { 34, 45 },
        { 2, 2 },
        { 45, 45 },
        { 61, 61 },
        { 36, 36 },
        { 116, 116 },
        { -1, -1 },
        { 200, 200 },
    };
    // The id is streamed into the message because a failure would otherwise not show which pair it
    // came from.
    for (const auto &[id, normal] : cases)
        EXPECT_EQ(AlgFU(id), normal) << id;
}
