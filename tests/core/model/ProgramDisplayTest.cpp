/*
 * Follows a program from its edit buffer to the outside: signals to the windows, calls to the
 * registered pages, requests to the instrument, and the texts shown for channels, layers and
 * setups. Organ programs take a different path from normal ones, so many tests run both kinds.
 * Signals are counted with spies, page and speech calls are kept by small recording classes, and
 * outgoing messages are drained from the fixture. Because registry, diagram tables and current
 * channel are shared state, tests that replace handlers or fill tables put them back.
 */
#include <QSignalSpy>

#include "HexBytes.h"
#include "ModelFixture.h"
#include "app/Notify.h"
#include "app/ViewRegistry.h"
#include "algorithm/AlgControl.h"
#include "algorithm/Alg_Fun_Module.h"
#include "model/ModToVP_module.h"
#include "model/ModelHooks.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"

class ProgramDisplay : public ModelFixture
{
protected:
    static QByteArray common(int layers, bool organ)
    {
        // Byte 35 carries the layer count and byte 132 the organ mark, 78 hex; the rest stays
        // zero.
        QByteArray c(133, '\0');
        c[35] = char(layers);
        c[132] = char(organ ? 0x78 : 0);
        return c;
    }
};

// Organ edits go out on the channel whose buffer changed, not on the channel the editor shows.
TEST_F(ProgramDisplay, OrganEditsGoOutOnTheBuffersChannel)
{
    Declaration_Module::CUR_CHANNEL = 0;
    VyxProgClass &b = edit(4);
    b.CopyFrom_Qrn(QByteArray(92, '\0'));
    b.UpDateQrn(5, 0, true);
    b.UpDateQrn(9, 2, true);
    b.UpDateQrn(20, -3, true);
    // With false the edit is stored without being sent, so five edits give four messages.
    b.UpDateQrn(40, 100, false);
    b.UpDateQrn(72, 127, true);
    // At the organ addresses: 5, 9 and 20 on segment 0, page p - 1; 72 on segment 1, page p - 42.
    EXPECT_EQ(takeParameters(), (QStringList{"4 3 0 0 0 4 255", "4 3 0 0 0 8 0", "4 3 0 0 0 19 -3", "4 3 0 1 0 30 127"}));
}

TEST_F(ProgramDisplay, CommonDisplayOfOrganAndNormalPrograms)
{
    QSignalSpy common(&NOTIFY(), &Notify::programCommonChanged);
    VyxProgClass &b = edit(3);
    // The helper needs its class name here because the spy above hides it.
    b.CopyFrom_Common("Organ", ProgramDisplay::common(1, true));
    b.Display_Common(3);
    EXPECT_TRUE(Declaration_Module::Qrn_MODE[3]);
    ASSERT_EQ(common.count(), 1);
    EXPECT_EQ(common.at(0).at(0).toInt(), 3);
    // In this request the byte after the two zeros is the channel, 03, and the next, 02, asks for
    // the organ block. A normal program asks for nothing.
    EXPECT_EQ(hex(takeSysex().value(0)), "F0 07 0F 00 02 00 00 03 02 00 00 F7");

    b.CopyFrom_Common("Piano", ProgramDisplay::common(3, false));
    b.Display_Common(3);
    EXPECT_FALSE(Declaration_Module::Qrn_MODE[3]);
    EXPECT_TRUE(takeSysex().isEmpty());
}

namespace {

class RecordingPages final : public ModelHooks::ProgramPages
{
public:
    void APL_PrgCom(qint64 channel, std::span<const qint64> values) override
    {
        // Calls are written down as text in one list, which makes both their arguments and their
        // order comparable in one step.
        shown << QStringLiteral("common %1 (%2 values)").arg(channel).arg(values.size());
    }
    void APL_StdLayer(qint64 channel, qint64 layer) override
    {
        shown << QStringLiteral("layer %1 %2").arg(channel).arg(layer);
    }
    void APL_QrnLayer(qint64 channel, const QByteArray &) override
    {
        shown << QStringLiteral("organ %1").arg(channel);
    }
    void APL_QrnLayer_VP(qint64 channel, const QByteArray &) override
    {
        shown << QStringLiteral("organ table %1").arg(channel);
    }
    QStringList shown;
};

}  // namespace

// The display step reaches the program pages only through the interface the model declares: the
// common and every used layer, in order; with no pages installed each step is reported missing.
TEST_F(ProgramDisplay, TheDisplayStepReachesTheProgramPagesItWasGiven)
{
    RecordingPages pages;
    ViewRegistry::Register<ModelHooks::ProgramPages>(pages);
    VyxProgClass &b = edit(2);
    b.CopyFrom_Common("Three", common(3, false));
    b.Bring_Program(2);
    EXPECT_EQ(pages.shown,
        (QStringList { QStringLiteral("common 2 (%1 values)").arg(b.CMN_E.size()), "layer 2 0", "layer 2 1",
            "layer 2 2" }));
    // Once this recorder is withdrawn, the pages registered before it are found again.
    ViewRegistry::Withdraw<ModelHooks::ProgramPages>(pages);

    ModelHooks::ProgramPages *installed = ViewRegistry::Find<ModelHooks::ProgramPages>();
    ASSERT_NE(installed, nullptr);
    // With no pages left, the display step must note the missing handler and carry on.
    ViewRegistry::Withdraw<ModelHooks::ProgramPages>(*installed);
    b.Display_Layer(2, 0);
    EXPECT_EQ(
        ViewRegistry::TakeMissing(), QStringList { "no view or handler registered for the layer pages" });
    // Puts back the earlier pages, which later tests in the same process expect to find.
    ViewRegistry::Register<ModelHooks::ProgramPages>(*installed);
}

TEST_F(ProgramDisplay, BringProgram)
{
    QSignalSpy layers(&NOTIFY(), &Notify::layerChanged);
    QSignalSpy organ(&NOTIFY(), &Notify::organBlockChanged);
    VyxProgClass &b = edit(0);
    // Nine bytes are too few to hold a layer count, so no layer is displayed.
    b.CopyFrom_Common("Short", QByteArray(9, '\0'));
    b.Bring_Program(0);
    EXPECT_EQ(layers.count(), 0);

    b.CopyFrom_Common("Three", common(3, false));
    b.Bring_Program(0);
    EXPECT_EQ(layers.count(), 3);

    // Clears what the three-layer run left behind, so the counts below belong to the organ program
    // alone.
    layers.clear();
    takeSysex();
    b.CopyFrom_Common("Organ", common(5, true));
    b.Bring_Program(0);
    // The block claims five layers, but an organ program shows just layer 0 besides its organ
    // block.
    EXPECT_EQ(layers.count(), 1);
    EXPECT_EQ(organ.count(), 1);
    // Organ block request, layer 0 request, parameter table request.
    const auto sent = takeSysex();
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(hex(sent[0]), "F0 07 0F 00 02 00 00 00 02 00 00 F7");
    EXPECT_EQ(hex(sent[1]), "F0 07 0F 00 02 00 00 00 01 00 00 F7");
    EXPECT_EQ(hex(sent[2]), "F0 07 0F 00 02 00 00 00 05 00 00 F7");
}

TEST_F(ProgramDisplay, OrganDisplayAsksForLayerZeroOnTheCurrentChannelOnly)
{
    // The buffer's channel is not the current one yet, so displaying it sends no request. Once
    // channel 2 is current, the same call asks for its layer 0.
    edit(2).CopyFrom_Qrn(QByteArray(92, '\0'));
    edit(2).Display_Qrn(2);
    EXPECT_TRUE(takeSysex().isEmpty());
    Declaration_Module::CUR_CHANNEL = 2;
    edit(2).Display_Qrn(2);
    EXPECT_EQ(hex(takeSysex().value(0)), "F0 07 0F 00 02 00 00 02 01 00 00 F7");
}

TEST_F(ProgramDisplay, LayerSummary)
{
    QSignalSpy strip(&NOTIFY(), &Notify::layerSummaryChanged);
    VyxProgClass &b = edit(0);
    b.CopyFrom_Common("P", common(1, false));
    LayerIntClass &l = b.LAY_X[0];
    l.Layer_Name = "Strings";
    l.SetValue(0, 12);
    l.SetValue(1, 34);
    // Value 6 switches the second key map: at 0 the summary reports 0 although 34 is stored, and
    // at 1 it reports 34.
    l.SetValue(6, 0);
    l.SetValue(76, -6);
    l.SetValue(106, 21);
    l.SetValue(107, 108);
    // Each value equals its own index, so a swapped or shifted envelope entry would be visible in
    // the summary.
    for (int i : {88, 89, 90, 93, 94, 95})
        l.SetValue(int(i), i);
    auto s = b.Summary(0);
    EXPECT_EQ(s.name, QByteArray("Strings"));
    EXPECT_EQ(s.keyMap1, 12);
    EXPECT_EQ(s.keyMap2, 0);
    EXPECT_EQ(s.gain, QStringLiteral("-6 dB"));
    EXPECT_EQ(s.lowKey, 21);
    EXPECT_EQ(s.highKey, 108);
    EXPECT_EQ(s.asr, (std::array<qint64, 6>{88, 89, 90, 93, 94, 95}));
    l.SetValue(6, 1);
    EXPECT_EQ(b.Summary(0).keyMap2, 34);

    // The last call repeats the first after Qrnon is set; the three calls together may give one
    // signal.
    b.Set_Summary(0, 0);
    b.Set_Summary(1, 0);
    edit(0).Qrnon = true;
    b.Set_Summary(0, 0);
    EXPECT_EQ(strip.count(), 1);
}

TEST_F(ProgramDisplay, PropertyListing)
{
    Vyx_Program_Setup_Module::VyxOBJ()->FXXChain(12).CopyFrom(NameField("Big Hall", 20) + "data");
    VyxProgClass &b = edit(0);
    b.CopyFrom_Common("P", common(2, false));
    // Sets the expanded value alone; the listing reads that table, so the raw block need not
    // change.
    b.CMN_E[84] = 12;
    QStringList lines;
    b.GetProgramProperty(lines);
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines.mid(0, 4), (QStringList{"FX Insert: 12 Big Hall", "Aux 1: NONE", "Aux 2: NONE", "Layers: 2"}));
    // Layers are numbered from 1 in the text, and one without an image is still listed, followed
    // by a line break entry.
    EXPECT_EQ(lines.mid(4), (QStringList{"Layer 1 NO DATA!", "\n", "Layer 2 NO DATA!", "\n"}));

    b.Qrnon = true;
    lines.clear();
    b.GetProgramProperty(lines);
    EXPECT_EQ(lines.last(), QStringLiteral("Layers: Qrn"));
    EXPECT_EQ(lines.size(), 4);

    // A chain with no data is listed with its empty name; a number past the store's chains ends
    // the listing at that line.
    b.CMN_E[96] = 13;
    lines.clear();
    b.GetProgramProperty(lines);
    EXPECT_EQ(lines, (QStringList{"FX Insert: 12 Big Hall", "Aux 1: 13 ", "Aux 2: NONE", "Layers: Qrn"}));
    // The number is past the chains of the store, so even the layer line is dropped.
    b.CMN_E[96] = 7001;
    lines.clear();
    b.GetProgramProperty(lines);
    EXPECT_EQ(lines, QStringList{"FX Insert: 12 Big Hall"});
}

namespace {

class RecordingSpokenTexts final : public ModelHooks::SpokenTexts
{
public:
    void SpeakNow(const QByteArray &) override { }
    void ChannelNameShown(qint64 channel, const QString &caption) override
    {
        names << QStringLiteral("%1 %2").arg(channel).arg(caption);
    }
    QStringList names;
};

}  // namespace

// A common block of channel 3 while the editor shows channel 0 names channel 3 in the list mode
// (bank and number, then the buffer's name) and gives channel 3's button 04, ":  " and the same.
TEST_F(ProgramDisplay, ACommonDisplayNamesTheChannelAndItsButton)
{
    RecordingSpokenTexts texts;
    ViewRegistry::Register<ModelHooks::SpokenTexts>(texts);
    QSignalSpy buttons(&NOTIFY(), &Notify::channelCaptionChanged);
    Declaration_Module::CUR_CHANNEL = 0;
    // Programs are counted in banks of 128: 129 is bank 2, number 1, shown as BS2: 001.
    Declaration_Module::CUR_Prg[3] = 129;
    for (const bool organ : { false, true }) {
        SCOPED_TRACE(organ);
        texts.names.clear();
        // Both recorders are emptied for each pass, since the organ and the normal program must
        // give exactly the same texts.
        buttons.clear();
        edit(3).CopyFrom_Common("Rhodes", common(2, organ));
        edit(3).Display_Common(3);
        EXPECT_EQ(texts.names, QStringList { "3 BS2: 001   Rhodes" });
        ASSERT_EQ(buttons.count(), 1);
        EXPECT_EQ(buttons.at(0).at(0).toInt(), 3);
        EXPECT_EQ(buttons.at(0).at(1).toString(), QStringLiteral("04:  BS2: 001   Rhodes"));
    }
    ViewRegistry::Withdraw<ModelHooks::SpokenTexts>(texts);
}

// A layer of a normal program gives the diagram its blocks' functions (column 14 of the four
// block tables at the layer's row) before the windows are told; an organ program's layer does not.
TEST_F(ProgramDisplay, ALayerDisplayConfiguresTheDiagramWithItsBlocksFunctions)
{
    const qint64 functions[4] = { 15, 3, 7, 1 };
    // Row 5 belongs to layer 5, the one displayed below, and column 14 holds the block's function.
    for (int b = 0; b < 4; ++b)
        ModToVP_module::BlockBox(b)[5][14] = functions[b];
    AlgControl expected;
    expected.ALGTYPECONFIG(functions[0], functions[1], functions[2], functions[3]);
    for (const bool organ : { true, false }) {
        SCOPED_TRACE(organ);
        // Known old captions make it visible when a display leaves the diagram alone, as it must
        // for the organ program.
        Alg_Fun_Module::NewAlgCnt().Caption = { "Old", "Old", "Old", "Old" };
        QStringList seen;
        const auto connection = QObject::connect(&NOTIFY(), &Notify::layerChanged, [&seen] {
            // Takes the captions at the moment of the signal. If the diagram were configured after
            // the windows are told, this copy would still hold the old ones.
            seen = QStringList(Alg_Fun_Module::AlgCnt().Caption.begin(), Alg_Fun_Module::AlgCnt().Caption.end());
        });
        edit(2).CopyFrom_Common("P", common(6, organ));
        edit(2).Display_Layer(2, 5);
        // The handler writes to a variable of this pass, so it must be disconnected before the
        // pass ends.
        QObject::disconnect(connection);
        const auto &shown = organ ? std::array<QString, 4> { "Old", "Old", "Old", "Old" } : expected.Caption;
        EXPECT_EQ(Alg_Fun_Module::AlgCnt().Caption, shown);
        EXPECT_EQ(seen, QStringList(shown.begin(), shown.end()));
    }
    // The block tables are shared, so they are emptied again for the tests that follow.
    for (int b = 0; b < 4; ++b)
        ModToVP_module::BlockBox(b) = {};
}

TEST_F(ProgramDisplay, DisplayLines)
{
    VyxProgClass &b = edit(0);
    QByteArray c = common(3, false);
    c[5] = 2;
    c[6] = 1;
    b.CopyFrom_Common("Rhodes", c);
    EXPECT_EQ(b.CommonCaptions(true), (QStringList{"Rhodes", "E. Piano", "Clavier", "Layers:3", ""}));
    EXPECT_EQ(b.CommonCaptions(false)[3], QString());
    Declaration_Module::CUR_Prg[0] = 129;
    EXPECT_EQ(b.ChannelButtonCaption(0), QStringLiteral("01:  BS2: 001   Rhodes"));
    // A category number without a name blanks both category lines, although byte 6 still holds 1.
    c[5] = char(200);
    b.CopyFrom_Common("Odd", c);
    EXPECT_EQ(b.CommonCaptions(true).mid(1, 2), (QStringList{"", ""}));

    QByteArray img(318, '\0');
    img.replace(290, 5, QByteArray("Tines"));
    img[16] = 4;
    b.Set_Layer(8, img);
    // Both numbers are shown one higher than stored: layer 8 as 09 and category byte 4 as 5.
    EXPECT_EQ(b.LayerCaptions(8), (QStringList{"09   Tines", "Layer Category 5", ""}));

    setup().Set_Base(NameField("Live", 20), QByteArray(27, '\0'));
    // The block's own bytes are all zero, so the 3 in the caption can come only from this field.
    setup().NoOfZones = 3;
    Declaration_Module::CUR_SetNo = 17;
    EXPECT_EQ(setup().BaseCaptions(), (QStringList{"0017   Live", "", "Zones: 3"}));
}

TEST_F(ProgramDisplay, PropertyListingOfLayers)
{
    Vyx_Program_Setup_Module::VyxOBJ()->FXXChain(7).CopyFrom(NameField("Plate", 20));
    VyxProgClass &b = edit(0);
    b.CopyFrom_Common("P", common(5, false));
    struct Layer { qint64 mode, chain, from, alg; };
    // The mode picks the FX line: 0 names the program, 1 the layer's own chain, 2 another layer's
    // FX or NONE when that is 0, and 3 gives no FX line. An algorithm number of 0 is listed as
    // NONE.
    const Layer layers[] = {{0, 0, 0, 101}, {1, 7, 0, 0}, {2, 0, 3, 5}, {2, 0, 0, 6}, {3, 0, 0, 7}};
    for (int i = 0; i < 5; ++i) {
        b.Set_Layer(i, QByteArray(318, '\0'));
        LayerIntClass &l = b.LAY_X[i];
        l.SetValue(280, layers[i].mode);
        l.SetValue(277, layers[i].chain);
        l.SetValue(281, layers[i].from);
        l.SetValue(300, layers[i].alg);
        // Collects the edited values into an image and loads it again, so the listing works from a
        // layer whose bytes, values and number fields agree.
        b.Set_Layer(i, l.Collect_Layer(i));
    }
    QStringList lines;
    b.GetProgramProperty(lines);
    // The first three lines are the program's insert and aux entries, which this test skips.
    EXPECT_EQ(lines.mid(3), (QStringList{"Layers: 5", "Layer 1 FX: PROGRAM", "Layer 1 ALG: 101", "Layer 2 FX: 7 Plate",
                                         "Layer 2 ALG: NONE", "Layer 3 FX: -> Layer FX 3", "Layer 3 ALG: 5",
                                         "Layer 4 FX: NONE", "Layer 4 ALG: 6", "Layer 5 ALG: 7"}));
}
