// An organ program picked in the program browser and edited in the organ window, against the
// simulated instrument's organ: what the window shows of the program's organ block and table, and
// what each drawbar and switch sends and moves on the instrument.
#include <QPointer>
#include <string>

#include "MusicianWork.h"
#include "OrganPointer.h"
#include "SentMessages.h"
#include "mainwindow/FunctionPrgBarControl.h"
#include "organ/OrganPanel.h"
#include "organ/PercWin.h"
#include "organ/QrnWin.h"
#include "program/OrganValues.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/Master_Module.h"
#include "sim/SimOrgan.h"
#include "vpt/VP_Module.h"
#include "controls/SingleWindows.h"
#include "program/LAYR.h"
#include "program/PrgCOMM.h"

namespace {

using Panel = OrganWindowRules::Panel;

// One wheel notch down, which raises a value by one under the default "Scroll Down to Increase
// values".
void wheelRaise(QWidget &page, const QPoint &at)
{
    moveTo(page, at);
    PointerEvents::Wheel(page, at, -120);
}

// A drawbar pressed and dragged far down, past the end of its travel, and let go there.
void dragDown(QWidget &page, const QmSVirPRGCont &bar)
{
    const QPoint from = centre(bar), to = from + QPoint(0, 400);
    QTest::mousePress(&page, Qt::LeftButton, {}, from);
    dragTo(page, to);
    QTest::mouseRelease(&page, Qt::LeftButton, {}, to);
}

// The footages of the drawbars, organ parameters 72-80, and the table entries an organ program
// keeps them in.
struct Drawbar
{
    const char *footage;
    int parameter;
    int entry;
};
// clang-format off
constexpr Drawbar kDrawbars[] = {
    {"16'", 72, 1}, {"5 1/3'", 73, 3}, {"8'", 74, 5}, {"4'", 75, 6}, {"2 2/3'", 76, 7}, {"2'", 77, 8},
    {"1 3/5'", 78, 9}, {"1 1/3'", 79, 10}, {"1'", 80, 11},
};
// clang-format on

class OrganProgram : public MusicianWork
{
protected:
    // Program 9 of the first bank: an organ program in nine steps ("Steps" FFh) whose drawbar
    // bytes are 08 08 08 00 00 00 00 00 00.
    static constexpr int kId = 9;

    void SetUp() override
    {
        MusicianWork::SetUp();
        if (IsSkipped())
            return;
        organ = std::make_unique<SimOrgan>(*sim, *programs);
        programs->programs[kId] = SimOrgan::organProgram(
            kId, SimOrgan::block({ { 8, 0xFF }, { 72, 0x08 }, { 73, 0x08 }, { 74, 0x08 } }));
    }
    void TearDown() override
    {
        if (QrnWinWindow *w = QrnWinOpen())
            w->close();
        if (PercWinWindow *p = PercWinOpen())
            p->close();
        settle();
        MusicianWork::TearDown();
        organ.reset();
    }

    // The program picked in the first bank's row for it, then the browser's "EDIT".
    void pickAndEdit()
    {
        mainWindow();
        click(browser().FrameBanks->BBank[0]);
        QmsGridControl &grid = *browser().PRGGrid;
        ASSERT_EQ(grid.RowValue(kId - 1), kId);
        settle();
        programs->changes.clear();
        clickRow(grid, kId - 1);
        ASSERT_TRUE(pumpUntil([this] { return !programs->changes.isEmpty(); }));
        ASSERT_EQ(programs->changes.value(0), (QPair<int, int>(0, kId)));
        settle();
        Button_Class *edit = nullptr;
        for (Button_Class *b : browser().FunctionBar->ButFun)
            if (b && b->Caption == QStringLiteral("EDIT"))
                edit = b;
        ASSERT_NE(edit, nullptr);
        click(edit);
    }

    // The parameter messages the instrument received since the last call, one after the other.
    std::string sent()
    {
        settle();
        const QStringList out = reader.read(sim->received);
        sim->received.clear();
        return out.join(QStringLiteral(" | ")).toStdString();
    }

    std::unique_ptr<SimOrgan> organ;
    ParameterReader reader;
};

}  // namespace

// The browser's EDIT on the organ program lands in the organ window once the program's common
// block has arrived: no program-common window is left open on it. The drawbars read the block's
// nine steps from the program's table, each from its own entry: all nine at step 8 (shown, as a
// drawbar's readout is, as its maximum less the value: "0").
TEST_F(OrganProgram, EditFromTheBrowserOpensTheOrganWindowOnTheProgramsDrawbars)
{
    pickAndEdit();
    ASSERT_TRUE(pumpUntil([] { return QrnWinOpen() && QrnWinOpen()->isVisible(); }));
    ASSERT_TRUE(pumpUntil([] { return VP_Module::INFOVP[0].Item_Count_VP == SimOrgan::kTableEntries; }));
    settle();
    EXPECT_EQ(PrgCOMMOpen() ? PrgCOMMOpen()->isVisible() : false, false);
    EXPECT_FALSE(WindowOpen<PrgCOMMWindow>());
    EXPECT_TRUE(Declaration_Module::Qrn_MODE[0]);
    QrnWinWindow &w = *QrnWinOpen();
    EXPECT_EQ(w.LCD()->nameCap, QStringLiteral("Factory 9"));
    OrganPanel &bars = *w.Page(Panel::DrawBar);
    bars.grab();  // what the panel shows is what it paints
    for (const Drawbar &d : kDrawbars) {
        SCOPED_TRACE(d.footage);
        const QmSVirPRGCont &bar = *bars.Control(d.parameter);
        EXPECT_EQ(New_ProgramModule::PRG_Qrn[0][size_t(d.parameter)], 8);
        EXPECT_EQ(bar.Max, 8);
        EXPECT_EQ(bar.mValue, 8);
        EXPECT_EQ(bar.ValueLabel, QByteArray("0"));
    }
    screenshot(w, QStringLiteral("organ_program_9"));
}

// Each drawbar pulled all the way sends its own table entry (its step as the table's value, 0)
// and no organ parameter; on the instrument that drawbar, and only that one, moves.
TEST_F(OrganProgram, EachDrawbarMovesItsOwnDrawbarOnTheInstrument)
{
    pickAndEdit();
    ASSERT_TRUE(pumpUntil([] { return QrnWinOpen() && QrnWinOpen()->isVisible(); }));
    ASSERT_TRUE(pumpUntil([] { return VP_Module::INFOVP[0].Item_Count_VP == SimOrgan::kTableEntries; }));
    OrganPanel &bars = *QrnWinOpen()->Page(Panel::DrawBar);
    sent();
    for (const Drawbar &d : kDrawbars) {
        SCOPED_TRACE(d.footage);
        const QByteArray before = organ->organ(0);
        dragDown(bars, *bars.Control(d.parameter));
        EXPECT_EQ(New_ProgramModule::PRG_Qrn[0][size_t(d.parameter)], 0);
        EXPECT_EQ(sent(), QStringLiteral("0 1 3 9 %1 1 0").arg(d.entry).toStdString());
        EXPECT_EQ(organ->tableValue(0, d.entry), 0);
        // The block keeps the drawbar reversed: out all the way is 127.
        for (const Drawbar &other : kDrawbars)
            EXPECT_EQ(uchar(organ->organ(0)[other.parameter]),
                other.parameter == d.parameter ? 127 : uchar(before[other.parameter]))
                << other.footage;
        bars.grab();
        EXPECT_EQ(bars.Control(d.parameter)->ValueLabel, QByteArray("8"));
    }
}

// Each switch, and the leakage and vibrato/chorus selector beside them, turned up once sends its
// table entry first, then its organ parameter; the instrument's organ takes both.
TEST_F(OrganProgram, EachSwitchSendsItsEntryAndItsOrganParameter)
{
    pickAndEdit();
    ASSERT_TRUE(pumpUntil([] { return QrnWinOpen() && QrnWinOpen()->isVisible(); }));
    ASSERT_TRUE(pumpUntil([] { return VP_Module::INFOVP[0].Item_Count_VP == SimOrgan::kTableEntries; }));
    QrnWinWindow &w = *QrnWinOpen();
    QTest::mouseClick(w.ButCT(7), Qt::LeftButton);
    ASSERT_NE(PercWinOpen(), nullptr);
    OrganPanel &perc = *PercWinOpen()->QrnC_Perc();
    QTest::mouseClick(w.ButCT(5), Qt::LeftButton);
    OrganPanel &misc = *w.Page(Panel::Misc);
    settle();
    sent();
    struct Switch
    {
        const char *caption;
        OrganPanel *panel;
        int parameter;
        const char *entry;  // the table message: entry, field 1, value
        const char *organ;  // the organ message: DOM 3, LAY 0, SEG, INS 0, PAG, value
        int byte;  // the organ block's byte afterwards
    };
    const Switch switches[] = {
        { "Percussion On/Off", &perc, 43, "0 1 3 9 19 1 127", "0 3 0 1 0 4 1", 1 },
        { "Volume", &perc, 46, "0 1 3 9 16 1 127", "0 3 0 1 0 7 1", 1 },
        { "Decay", &perc, 45, "0 1 3 9 17 1 127", "0 3 0 1 0 6 1", 1 },
        { "Harmonic", &perc, 44, "0 1 3 9 18 1 127", "0 3 0 1 0 5 1", 1 },
        { "Key Click   On/Off", &perc, 9, "0 1 3 9 20 1 127", "0 3 0 0 0 8 255", 0xFF },
        { "Speed Control", &misc, 68, "0 1 3 9 25 1 127", "0 3 0 1 0 27 1", 1 },
        { "Vib Chor Control", &misc, 69, "0 1 3 9 26 1 127", "0 3 0 1 0 28 1", 1 },
        { "Vib Chor Sel", &misc, 70, "0 1 3 9 24 1 25", "0 3 0 1 0 29 1", 1 },
        { "Leakage", &misc, 12, "0 1 3 9 21 1 1", "0 3 0 0 0 11 1", 1 },
    };
    for (const Switch &s : switches) {
        SCOPED_TRACE(s.caption);
        QmSVirPRGCont *c = s.panel->Control(s.parameter);
        ASSERT_NE(c, nullptr);
        ASSERT_EQ(New_ProgramModule::PRG_Qrn[0][size_t(s.parameter)], 0);
        wheelRaise(*s.panel, centre(*c));
        EXPECT_EQ(New_ProgramModule::PRG_Qrn[0][size_t(s.parameter)], 1);
        EXPECT_EQ(sent(), std::string(s.entry) + " | " + s.organ);
        EXPECT_EQ(uchar(organ->organ(0)[s.parameter]), s.byte);
    }
    EXPECT_EQ(organ->tableValue(0, 19), 127);
    EXPECT_EQ(organ->tableValue(0, 20), 127);
    EXPECT_EQ(organ->tableValue(0, 24), 25);
}

// A program-common window open when an organ program's common block arrives closes; on the
// channel it edits, the organ window opens in its place, on the organ program.
TEST_F(OrganProgram, AnOrganCommonBlockTurnsTheProgramCommonWindowIntoTheOrganWindow)
{
    programs->programs[5] = SimProgramStore::factoryProgram(5, 2);
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(0, 5));
    EXPECT_TRUE(app->MenuCommand(QStringLiteral("PROGRAMEDITCommon")));
    QPointer<PrgCOMMWindow> common = PrgCOMMOpen();
    ASSERT_FALSE(common.isNull());
    ASSERT_TRUE(pumpUntil([] { return WindowOpen<PrgCOMMWindow>(); }));
    EXPECT_TRUE(app->MenuCommand(QStringLiteral("PROGRAMEDITLayer")));
    ASSERT_TRUE(pumpUntil([] { return WindowOpen<LAYRWindow>(); }));
    settle();
    EXPECT_EQ(QrnWinOpen(), nullptr);

    ASSERT_TRUE(selectProgram(0, kId));
    ASSERT_TRUE(pumpUntil([] { return QrnWinOpen() && QrnWinOpen()->isVisible(); }));
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(common.isNull());
    EXPECT_FALSE(WindowOpen<PrgCOMMWindow>());
    EXPECT_FALSE(WindowOpen<LAYRWindow>());
    EXPECT_EQ(QrnWinOpen()->LCD()->nameCap, QStringLiteral("Factory 9"));
    EXPECT_EQ(New_ProgramModule::PRG_Qrn[0][72], 8);

    // On another channel the organ program closes the program-common window, and no organ
    // window takes over the channel being edited.
    QrnWinOpen()->close();
    settle();
    ASSERT_TRUE(selectProgram(0, 5));
    EXPECT_TRUE(app->MenuCommand(QStringLiteral("PROGRAMEDITCommon")));
    ASSERT_TRUE(pumpUntil([] { return WindowOpen<PrgCOMMWindow>(); }));
    settle();
    programs->changes.clear();
    Master_Module::COM_ChangeProgram(3, kId);
    ASSERT_TRUE(pumpUntil([this] { return !programs->changes.isEmpty(); }));
    DumpReq_Module::ASK_PROGRAM_COMM(0, 3);
    ASSERT_TRUE(pumpUntil([] { return Declaration_Module::Qrn_MODE[3]; }));
    settle();
    EXPECT_EQ(Declaration_Module::CUR_CHANNEL, 0);
    EXPECT_FALSE(WindowOpen<PrgCOMMWindow>());
    EXPECT_EQ(QrnWinOpen(), nullptr);
}
