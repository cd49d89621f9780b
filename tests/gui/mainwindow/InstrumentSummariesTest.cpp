#include <QTest>

#include "MainWindowFixture.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "protocol/SummaryRecords.h"
#include "protocol/FIFOClass.h"
#include "model/Program_Banks_Module.h"
#include "model/MIDI_codec_Module.h"
#include "app/Declaration_Module.h"
#include "HexBytes.h"
#include "PumpEvents.h"
#include "controls/ButtonLayerClass.h"
#include "controls/LCDClass.h"
#include "controls/QmsGridControl.h"
#include "controls/ZoneSummaryClass.h"
#include "core/model/ObjSetupTestImages.h"
#include "core/objects/ProgramImages.h"
#include "mainwindow/FrameViewStpControl.h"
#include "mainwindow/ProgBankCon.h"
#include "mainwindow/SetupBankCon.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "program/LayerSumCon.h"
#include "program/PrgCOMM.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/Off_Line_Module.h"
#include "sim/SimInstrument.h"
#include "sim/SimParameters.h"
#include "sim/SimProgramStore.h"
#include "sim/SimSummaries.h"

namespace {

// The main window against an instrument whose programs and setups differ from the editor's own
// copies: what the instrument says of them is what the windows show.
class InstrumentSummaries : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        sim = std::make_unique<SimInstrument>(*vyx);
        parameters = std::make_unique<SimParameters>(*sim);
        programs = std::make_unique<SimProgramStore>(*sim, *parameters);
        summaries = std::make_unique<SimSummaries>(*sim, *parameters);
    }
    void TearDown() override
    {
        if (QWidget *w = PrgCOMMOpen())
            w->close();
        PumpEvents::settle();
        summaries.reset();
        programs.reset();
        parameters.reset();
        sim.reset();
        delete &HMAIN();
        MainWindowFixture::TearDown();
    }

    // Program 2, one layer in the editor's copy and three in the instrument's, opened for editing
    // from the browser; the window once its strip shows the instrument's third layer.
    PrgCOMMWindow *editProgramTwo(ProgBankCon &browser)
    {
        StoreProgram(2, "Sine", 1, 0, 1);
        programs->programs[2] = SimProgramStore::factoryProgram(2, 3);
        browser.PRGGrid->ChangeMode(0, {}, 2560, QString());
        clickRow(*browser.PRGGrid, 1);
        clickRow(*browser.PRGGrid, 1);  // the second click of a double click opens the editor
        PrgCOMMWindow *w = PrgCOMMOpen();
        if (!w || !PumpEvents::until(
                [&] { return w->LSUM()->LYR(2)->CapName.startsWith(QStringLiteral("Layer 3")); }, 5000))
            return nullptr;
        PumpEvents::settle();
        return w;
    }

    std::unique_ptr<SimInstrument> sim;
    std::unique_ptr<SimParameters> parameters;
    std::unique_ptr<SimProgramStore> programs;
    std::unique_ptr<SimSummaries> summaries;
};

}  // namespace

// The editor's copy of program 2 has one layer, the instrument's three of its own: opened for
// editing, the layer strip shows the instrument's three layers with their names and levels, and
// the program window's display the count of the instrument's common block; the main window's
// display keeps the editor's copy's count, which the summary does not change.
TEST_F(InstrumentSummaries, TheLayerStripFollowsTheLayerSummary)
{
    ProgBankCon &browser = *openMain().BANKSPRG;
    PrgCOMMWindow *w = editProgramTwo(browser);
    ASSERT_NE(w, nullptr);

    LayerSumCon &strip = *w->LSUM();
    EXPECT_EQ(strip.L_Count, 2);
    for (int l = 0; l < 3; ++l) {
        SCOPED_TRACE(l);
        const ButtonLayerClass &b = *strip.LYR(l);
        EXPECT_TRUE(b.isVisibleTo(&strip));
        EXPECT_EQ(b.CapName, QStringLiteral("Layer %1 of 2").arg(l + 1));
        EXPECT_EQ(b.CapGain, QStringLiteral("%1 dB").arg(parameters->layerValue(0, l, 76)));
    }
    EXPECT_FALSE(strip.LYR(3)->isVisibleTo(&strip));
    EXPECT_EQ(w->LCD()->Caption[3], QStringLiteral("Layers:3"));
    EXPECT_EQ(browser.LCD->Caption[3], QStringLiteral("Layers: 1"));
    screenshot(*w, QStringLiteral("program_common_instrument_layers"));
}

// A summary of two layers while the strip shows three changes the first two buttons and nothing
// else: the strip keeps its count, the displays their lines. A name padded with blanks shows whole,
// one padded with NULs up to its first NUL (the NULs would be drawn as boxes); an organ program's
// strip is filled the same way.
TEST_F(InstrumentSummaries, ASummaryChangesOnlyTheButtonsOfItsLayers)
{
    ProgBankCon &browser = *openMain().BANKSPRG;
    PrgCOMMWindow *w = editProgramTwo(browser);
    ASSERT_NE(w, nullptr);
    LayerSumCon &strip = *w->LSUM();
    const QString third = strip.LYR(2)->CapName;
    const auto programLines = w->LCD()->Caption;
    const auto browserLines = browser.LCD->Caption;

    const int channel = int(Declaration_Module::CUR_CHANNEL);
    auto &buffer = *Program_Banks_Module::VyxEDIT[size_t(channel)];
    buffer.Qrnon = true;
    QByteArray records(2 * LayerSummaryRecord::kSize, '\0');
    records.replace(2, 20, QByteArray("Tines").leftJustified(20, '\0'));
    records.replace(LayerSummaryRecord::kSize + 2, 20, QByteArray("Pad").leftJustified(20, ' '));
    QByteArray reply = bytes("F0 07 0F 00 02 00 00");
    reply += char(channel);
    reply += bytes("03 00 01 02") + MIDI_codec_Module::Data_Pack(records);
    Vyx_MIDI_Declarations_Module::FIFO->Receive(reply);
    buffer.Qrnon = false;

    EXPECT_EQ(strip.LYR(0)->CapName, QStringLiteral("Tines"));
    EXPECT_EQ(strip.LYR(1)->CapName, QStringLiteral("Pad").leftJustified(20, ' '));
    EXPECT_EQ(strip.LYR(2)->CapName, third);
    EXPECT_EQ(strip.L_Count, 2);
    EXPECT_TRUE(strip.LYR(2)->isVisibleTo(&strip));
    EXPECT_EQ(buffer.ProgramLayerNo, 2);
    EXPECT_EQ(w->LCD()->Caption, programLines);
    EXPECT_EQ(browser.LCD->Caption, browserLines);
}

// Setup 1 of the editor's store has sixteen zones, the instrument's two: its summary
// (F0 07 0F 00 0B 00 01 20 03 00 01 02 ...) leaves two strips shown. The display's zone line is the
// setup buffer's, as its base data wrote it: a summary, of this setup or of a third one, changes
// only the strips.
TEST_F(InstrumentSummaries, TheZoneStripsAndTheDisplayFollowTheSetupSummary)
{
    using namespace ObjSetupTestImages;
    QList<QByteArray> zones;
    for (int z = 0; z < 16; ++z)
        zones << zone({ {}, 0, 1, z });
    Vyx_Program_Setup_Module::VyxOBJ()->Setup(1).CopyFrom(setup(zones, "Split Piano"));
    StoreProgram(5, "Left Bass", 1);
    StoreProgram(7, "Right Piano", 1);
    summaries->storedSetups[1] = { { 5, 0, 59, 2 }, { 7, 60, 127, 1 } };
    EXPECT_TRUE(summaries->SetupSummary(1).startsWith(QByteArray("\x02", 1)));

    HMAINWindow &main = openMain();
    Win_Manage_Module::Change_Mode(1);
    SetupBankCon &browser = *main.SetupBank;
    main.resize(main.size() + QSize(1, 0));
    QApplication::processEvents();
    browser.SpGrid->ChangeMode(0, {}, 2, QString());
    clickRow(*browser.SpGrid, 0);
    ASSERT_TRUE(PumpEvents::until([&] { return !browser.ZoneSum[2]->isVisible(); }, 5000));
    PumpEvents::settle();

    struct Shown
    {
        const char *program;
        int channel, low, high;
    };
    const Shown shown[] = { { "Left Bass", 1, 0, 59 }, { "Right Piano", 0, 60, 127 } };
    for (int z = 0; z < 2; ++z) {
        SCOPED_TRACE(z);
        EXPECT_TRUE(browser.ZoneSum[size_t(z)]->isVisible());
        const Off_Line_Module::ZoneStrip &s = Off_Line_Module::ZoneSum[size_t(z)];
        EXPECT_EQ(s.mProgName, QByteArray(shown[z].program));
        EXPECT_EQ(s.Channel, shown[z].channel);
        EXPECT_EQ(s.LowKey, shown[z].low);
        EXPECT_EQ(s.HighKey, shown[z].high);
    }
    for (int z = 2; z < 16; ++z)
        EXPECT_FALSE(browser.ZoneSum[size_t(z)]->isVisible()) << z;
    const QString zonesLine = QStringLiteral("Zones: %1").arg(Program_Banks_Module::VyxSET->NoOfZones);
    EXPECT_EQ(browser.LCD->Caption[2], zonesLine);
    screenshot(main, QStringLiteral("main_window_setup_summary"));

    summaries->storedSetups[1] = { { 5, 0, 40, 2 }, { 7, 41, 80, 1 }, { 5, 81, 127, 3 } };
    DumpReq_Module::ASK_SUMMARY_SETUP(1);
    ASSERT_TRUE(PumpEvents::until(
        [&] { return browser.ZoneSum[2]->isVisible() && !browser.ZoneSum[3]->isVisible(); }, 5000));
    PumpEvents::settle();
    EXPECT_EQ(Off_Line_Module::ZoneSum[2].HighKey, 127);
    EXPECT_EQ(browser.LCD->Caption[2], zonesLine);
}
