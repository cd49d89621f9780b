#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "HexBytes.h"
#include "MusicianWork.h"
#include "controls/MenuBars.h"
#include "diagnostics/DebugRows.h"
#include "diagnostics/DeveloperWindows.h"
#include "dialogs/WriteObj.h"
#include "mixer/MixComp.h"
#include "mixer/Mix_Module.h"
#include "mixer/MixerVyxClass.h"
#include "mixer/MixerWindow.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/PattShiftControl.h"
#include "objects/PatternSelectWindow.h"
#include "params/GEN_StrLayer_Module.h"
#include "program/LayMix.h"
#include "program/LayMixCell.h"
#include "program/New_ProgramModule.h"
#include "protocol/M_REC_SM.h"
#include "protocol/VinfoP_Module.h"
#include "setup/New_SetupModule.h"
#include "setup/SetupArpCon.h"
#include "setup/SetupArpRules.h"
#include "setup/SetupWin.h"
#include "sim/SimSetup.h"
#include "templatekit/KitValue.h"
#include "templatekit/ParameterKIT.h"
#include "templatekit/TKitCon.h"
#include "templatekit/TKitProp.h"
#include "templatekit/TKitWindow.h"
#include "vpt/ModEditCont.h"
#include "vpt/ModToVP_Lookup.h"
#include "vpt/VinfoP.h"

namespace {

// A program of two layers in channel 1, its common and layer windows open from the Mode menu and
// filled from the instrument.
class FamilyScenario : public MusicianWork
{
protected:
    static constexpr int kProgram = 1024;

    void TearDown() override
    {
        GEN_StrLayer_Module::PARAMLAY = { 0, 0, 0, 0, 0 };
        MusicianWork::TearDown();
    }
    bool openProgramEditor()
    {
        programs->programs[kProgram] = SimProgramStore::factoryProgram(kProgram, 2);
        if (!goOnLine() || !selectProgram(0, kProgram))
            return false;
        if (!app->MenuCommand(QStringLiteral("PROGRAMEDITCommon")) || !PrgCOMMOpen())
            return false;
        // Once active, the common window reads the whole program again a moment later. A scenario
        // that listens to what its own edits send waits for that read to be asked and answered.
        PrgCOMMWindow *common = PrgCOMMOpen();
        int layerAsksBeforeRead = -1;
        const QObject listening;  // ends the connection with this function
        QObject::connect(&common->Dreq(), &QTimer::timeout, &listening,
            [&, this] { layerAsksBeforeRead = requestsFor(0, 1); }, Qt::SingleShotConnection);
        settle();
        if (!app->MenuCommand(QStringLiteral("PROGRAMEDITLayer")) || !LAYROpen())
            return false;
        const SimProgramStore::Program &program = programs->programs[kProgram];
        if (!pumpUntil([&] { return layerImage(0, 0) == program.layers[0]; }))
            return false;
        const int layers = int(program.layers.size());
        if (!pumpUntil([&] {
                return layerAsksBeforeRead >= 0 && !common->Dreq().isActive()
                    && requestsFor(0, 1) >= layerAsksBeforeRead + layers
                    && layerImage(0, layers - 1) == program.layers[layers - 1];
            }))
            return false;
        settle();
        return true;
    }
    // The drawn control of a program-common parameter in the program-common window, wherever it sits.
    static QmSVirPRGCont *commonControl(int parameter)
    {
        PrgCOMMWindow *w = PrgCOMMOpen();
        for (ParamPageCanvas *page :
            { static_cast<ParamPageCanvas *>(w->CMN_Com()), static_cast<ParamPageCanvas *>(w->CMN_FX()) })
            if (QmSVirPRGCont *c = page->Control(parameter))
                return c;
        return nullptr;
    }
    // Chooses, in the next pop-up menu and its submenus, the first source that is neither `current`
    // nor "OFF".
    static void chooseOtherThan(const QString &current, QString *chosen)
    {
        PopupMenu::Runner = [current, chosen](QMenu &menu, const QPoint &) -> QAction * {
            const QString shown = current;
            QString *const into = chosen;
            PopupMenu::Runner = nullptr;  // ends this closure: only the copies are used below
            return firstOther(menu, shown, into);
        };
    }
    static QAction *firstOther(QMenu &menu, const QString &current, QString *chosen)
    {
        for (QAction *a : menu.actions()) {
            if (a->menu()) {
                if (QAction *inner = firstOther(*a->menu(), current, chosen))
                    return inner;
            } else if (!a->isSeparator() && a->isEnabled() && !a->text().isEmpty() && a->text() != current
                && a->text() != QLatin1String("OFF") && !a->isChecked()) {
                *chosen = a->text();
                return a;
            }
        }
        return nullptr;
    }
};

}  // namespace

// The channel mixer's gain slider of channel 1 and the layer mixer's Level cell of layer 1: both
// reach the instrument's edit buffer, and the program editor's open windows show the new values
// on their own (no one asks them to repaint or read again).
TEST_F(FamilyScenario, MixerAndLayerMixerLevelsReachTheInstrumentAndTheProgramEditor)
{
    ASSERT_TRUE(openProgramEditor());
    ASSERT_TRUE(app->MenuCommand(QStringLiteral("SETUPEDITMixer")));
    MixerPWindow &mixer = MixerP();
    ASSERT_TRUE(pumpUntil([] { return !Mix_Module::Mix_Rec_ON && Mix_Module::Mix_Waiting < 0; }));
    settle();
    screenshot(mixer, QStringLiteral("scenario_mixer"));

    // Out Gain (program-common parameter 55) on strip 1.
    constexpr int kGain = 55;
    MixComp &strip = *mixer.Mix().ChnV(0);
    QmSVirPRGCont *gain = strip.Control(kGain);
    ASSERT_NE(gain, nullptr);
    const qint64 before = New_ProgramModule::PRG_COM[0][kGain];
    sim->received.clear();
    dragUp(strip, *gain, 10);
    settle();
    const qint64 after = New_ProgramModule::PRG_COM[0][kGain];
    EXPECT_NE(after, before);
    EXPECT_EQ(parameters->unknown, 0);
    EXPECT_TRUE(onlyParameterControllers(sim->received, 0));
    EXPECT_EQ(lastValueSent(sim->received), after);
    VyxProgClass copy = Program_Banks_Module::EditBuffer(0);
    copy.CollectCommon();
    // Byte 54 is the editor's sign extension of the gain: the instrument's own keeps what it had.
    EXPECT_EQ(parameters->common[0].left(54), copy.DAT_C.left(54));
    EXPECT_EQ(parameters->common[0].mid(55), copy.DAT_C.mid(55));
    QmSVirPRGCont *shown = commonControl(kGain);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->mValue, after);

    // Level (layer parameter 76) in the layer mixer's first column, first layer.
    constexpr int kLevel = 76;
    LayMixWindow &layers = LayMix();
    layers.ShowMe(1);
    settle();
    ASSERT_TRUE(pumpUntil([] { return !M_REC_SM().isVisible(); }));
    layers.LabP(1)->PutValue(kLevel);
    const qint64 level = parameters->layerValue(0, 0, kLevel) == -10 ? -20 : -10;
    sim->received.clear();
    layers.ParL(1, 0)->PutValue(level);
    settle();
    EXPECT_EQ(parameters->layerValue(0, 0, kLevel), level);
    EXPECT_EQ(parameters->layers[0][0], layerImage(0, 0));
    LAYRWindow *layer = LAYROpen();
    ASSERT_NE(layer, nullptr);
    ParamPageCanvas *out = layer->LayerPage(LayerPageId::Out);
    ASSERT_NE(out, nullptr);
    ASSERT_NE(out->Control(302), nullptr);
    EXPECT_EQ(out->Control(302)->mValue, level);
    screenshot(layers, QStringLiteral("scenario_layer_mixer"));
    layers.close();
    mixer.close();
    settle();
}

// With the traffic monitor open from the developer bar's Debug menu, a program picked in the
// browser: the program change and every request after it are listed as sent, in the order the
// instrument heard them, and the instrument's answers as received.
TEST_F(FamilyScenario, TheTrafficMonitorListsTheMessagesOfAProgramChange)
{
    programs->programs[5] = SimProgramStore::factoryProgram(5, 2);
    ASSERT_TRUE(goOnLine());
    mainWindow();
    QAction *item = MenuBars::Find(MenuBarAppDeb(), QStringLiteral("DebugToolsMaster"));
    ASSERT_NE(item, nullptr);
    item->trigger();
    DebugWindow &monitor = Debug();
    ASSERT_TRUE(monitor.isVisible());
    click(browser().FrameBanks->BBank[0]);
    settle();
    monitor.ListSysex->clear();
    sim->received.clear();
    programs->changes.clear();

    clickRow(*browser().PRGGrid, 4);
    ASSERT_TRUE(pumpUntil([this] { return !programs->changes.isEmpty(); }));
    QTest::qWait(300);
    settle();
    QStringList sent, heard;
    int answers = 0;
    for (int i = 0; i < monitor.ListSysex->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = monitor.ListSysex->topLevelItem(i);
        if (row->text(0).startsWith(QLatin1String("TRN")))
            sent << row->text(1);
        else if (row->text(0).startsWith(QLatin1String("REC")))
            ++answers;
    }
    for (const QByteArray &m : sim->received)
        if (m.startsWith(char(0xF0)))
            heard << DebugRows::SysexHex(m);
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(sent.first(), QStringLiteral("F0 07 0F 00 20 00 00 05 F7 "));
    EXPECT_EQ(sent, heard);
    EXPECT_GE(answers, 1);
    screenshot(monitor, QStringLiteral("scenario_traffic_monitor"));
    monitor.close();
    settle();
}

// The modulation editor of the table window: a layer's row of a modulation target takes another
// source from its menu, which reaches that layer on the instrument.
TEST_F(FamilyScenario, AModulationRouteChangedInTheTableWindowReachesTheLayer)
{
    ASSERT_TRUE(openProgramEditor());
    VinfoP &w = VinfoP::Instance();
    w.BindPrg(0, *Program_Banks_Module::VyxEDIT[0]);
    w.show();
    ASSERT_TRUE(pumpUntil([] { return VinfoP_Module::PRGp && !VinfoP_Module::PRGp->DAT_VPS.isEmpty(); }));
    settle();
    w.Function_EditMods();
    ModEditCont &mods = *w.ModEdit;
    mods.DisplayMods(17);
    settle();
    const QByteArray before = parameters->layers[0][0];
    const QString current = ModToVP_module::Get_ModAssignedValue(mods.ModType, 0).trimmed();
    QString chosen;
    chooseOtherThan(current, &chosen);
    clickRow(*mods.ParGrid, 0);
    settle();
    ASSERT_FALSE(chosen.isEmpty()) << "no source menu for layer 1";
    EXPECT_TRUE(pumpUntil([&] { return parameters->layers[0][0] != before; }, 3000)) << chosen.toStdString();
    EXPECT_EQ(parameters->layers[0][0], layerImage(0, 0));
    EXPECT_EQ(parameters->unknown, 0);
    screenshot(w, QStringLiteral("scenario_modulation_route"));
    w.close();
    settle();
}

// A small panel designed in the template kit: one control aimed at layer 2's Level through the
// property panel's menus, saved as a template, a new project, the template loaded again: the
// loaded control drives the same target on the instrument.
TEST_F(FamilyScenario, ATemplateKitPanelIsSavedLoadedAndStillDrivesItsTarget)
{
    ASSERT_TRUE(openProgramEditor());
    Declaration_Module::CUR_CHANNEL = 0;
    ASSERT_TRUE(app->MenuCommand(QStringLiteral("DebugTemplateKit")));
    TKitWindow &kit = TKit();
    TKitProp &panel = *kit.TKitP();
    panel.PushA()->click();
    ASSERT_EQ(panel.PIndex, 1);
    panel.PushAdd()->click();
    const int row = panel.ListP()->rowCount() - 1;
    const auto chooseIn = [&panel, row](const QString &text, int column) {
        PopupMenu::Runner = [text](QMenu &menu, const QPoint &) -> QAction * {
            std::function<QAction *(QMenu &)> find = [&](QMenu &m) -> QAction * {
                for (QAction *a : m.actions()) {
                    if (a->menu()) {
                        if (QAction *inner = find(*a->menu()))
                            return inner;
                    } else if (a->text() == text) {
                        return a;
                    }
                }
                return nullptr;
            };
            return find(menu);
        };
        const QRect cell = panel.ListP()->visualItemRect(panel.ListP()->item(row, column));
        QTest::mouseClick(panel.ListP()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        PopupMenu::Runner = nullptr;
    };
    chooseIn(QStringLiteral("Level"), 2);
    chooseIn(QStringLiteral("Layer 2"), 3);
    panel.MaxT()->setText(QStringLiteral("127"));
    ASSERT_EQ(kit.KitC()->ParK(1)->Targets(), 1);
    const QByteArray design = kit.KitC()->Kit_CollectAll();

    QTemporaryDir dir;
    ui.fileAnswer = dir.filePath(QStringLiteral("panel"));
    kit.MenuItem(QStringLiteral("FileSaveProject"))->trigger();
    ASSERT_TRUE(QFile::exists(dir.filePath(QStringLiteral("panel.vyt"))));
    kit.MenuItem(QStringLiteral("FileNewProject"))->trigger();
    settle();
    EXPECT_NE(kit.KitC()->Kit_CollectAll(), design);
    ui.fileAnswer = dir.filePath(QStringLiteral("panel.vyt"));
    kit.MenuItem(QStringLiteral("FileLoadproject"))->trigger();
    settle();
    EXPECT_EQ(kit.KitC()->Kit_CollectAll(), design);
    screenshot(kit, QStringLiteral("scenario_template_kit"));

    ParameterKIT &loaded = *kit.KitC()->ParK(1);
    ASSERT_EQ(loaded.Targets(), 1);
    EXPECT_EQ(KitValue::ToInt(loaded.PLayer[0]), 1);
    const qint64 before = parameters->layerValue(0, 1, 76);
    for (int turn = 0; turn < 127 && parameters->layerValue(0, 1, 76) == before; ++turn) {
        loaded.Increment(1);
        settle();
    }
    EXPECT_NE(parameters->layerValue(0, 1, 76), before);
    EXPECT_EQ(parameters->layers[0][1], layerImage(0, 1));
    ui.messages.clear();
}

// The arpeggiator page of a setup's zone: its "Shift Pattern" field opens "Shift Pattern Select",
// whose row makes that pattern the zone's at the instrument; a step changed in the window's editor
// is written through the write dialog to a new ID, stored at the instrument and in the editor's
// store, and becomes the zone's pattern. With the velocity source "Pattern", the "Velocity
// Pattern" field opens "Velocity Pattern Select" and its row becomes the zone's.
TEST_F(FamilyScenario, TheArpeggiatorPagesPatternChoosersChooseEditAndWrite)
{
    VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
    store.Patt_Shift(5).CopyFrom(
        QByteArray("Zig").leftJustified(20, '\0') + bytes("00 01 01 00 00 03 05 FB 80 00 00 00"));
    store.Patt_Vel(7).CopyFrom(
        QByteArray("Soft").leftJustified(20, '\0') + bytes("00 01 01 00 00 02 40 20 00 00 00"));
    SimSetup setup(*sim);
    setup.zones[0] = SimSetup::Zone(1, 36, 96, 129);
    setup.zones[0][23] = 1;  // "Arp Off/On"
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(pickFirstSetup());
    ASSERT_TRUE(app->MenuCommand(QStringLiteral("SETUPEDITZones")));
    SetupWindow *w = SetupWinIfOpen();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(pumpUntil([w] { return w->ButZ(0)->isVisible(); }));
    settle();
    ASSERT_EQ(New_SetupModule::STP_PAR[0][SetupArpRules::kArpOn], 1);
    Button_Class *arp = nullptr;
    for (Button_Class *b : w->ZonePanel()->findChildren<Button_Class *>())
        if (b->isVisibleTo(w) && b->Caption.contains(QLatin1String("Arp"), Qt::CaseInsensitive))
            arp = b;
    ASSERT_NE(arp, nullptr) << "no arpeggiator button on the zone page";
    click(arp);
    settle();
    ASSERT_TRUE(w->SetupArp && w->SetupArpON);
    SetupArpCon &page = *w->SetupArp;
    const auto openField = [&page](int parameter) {
        QmSVirPRGCont *c = page.Control(parameter);
        EXPECT_NE(c, nullptr) << parameter;
        if (c)
            QTest::mouseClick(
                &page, Qt::LeftButton, {}, QPoint(int(c->Left + c->width - 10), int(c->Top + c->Height / 2)));
        settle();
    };
    const auto pressRow = [](PatternSelectWindow &chooser, int row) {
        QTest::mouseClick(chooser.SnGrid(), Qt::LeftButton, {}, QPoint(60, 24 + 20 * row + 8));
        settle();
    };

    openField(SetupArpRules::kShiftPattern);
    PatternSelectWindow &shift = PatShiftEdit::PatShiftEdit();
    ASSERT_TRUE(shift.isVisible());
    screenshot(shift, QStringLiteral("scenario_shift_pattern_select"));
    const qsizetype heard = setup.messages.size();
    pressRow(shift, 0);
    EXPECT_EQ(New_SetupModule::STP_PAR[0][SetupArpRules::kShiftPattern], 5);
    ASSERT_TRUE(pumpUntil([&] { return setup.messages.size() > heard; }, 5000));
    EXPECT_TRUE(setup.messages.last().endsWith(QStringLiteral("SEG 5 INS 0 PAG 18 = 5")))
        << setup.messages.last().toStdString();

    shift.PSC()->SetValue(0, -7);
    const QByteArray edited = shift.PSC()->RenderPattern();
    WhenShown<WriteObjDialog>(&WriteObj, [](WriteObjDialog &d) {
        d.EFT()->setText(QStringLiteral("40"));
        d.NameText()->setText(QStringLiteral("Zig 2"));
        QTest::mouseClick(d.WriteB(), Qt::LeftButton);
    });
    QTest::mouseClick(shift.PSC()->ButF(PattShiftControl::kWriteAction), Qt::LeftButton);
    ASSERT_TRUE(
        pumpUntil([&] { return objectWrites->saved.contains(qMakePair(ObjectKinds::kShiftPattern, 40)); }));
    settle();
    EXPECT_EQ((objectWrites->saved[{ ObjectKinds::kShiftPattern, 40 }].body), edited.mid(20));
    EXPECT_EQ(store.Patt_Shift(40).DATA.mid(20), edited.mid(20));
    EXPECT_EQ(New_SetupModule::STP_PAR[0][SetupArpRules::kShiftPattern], 40);
    shift.close();
    settle();

    // The velocity source's list: its seventh entry is "Pattern" (6).
    PopupMenu::Runner = [](QMenu &menu, const QPoint &) -> QAction * {
        QList<QAction *> entries;
        for (QAction *a : menu.actions())
            if (!a->isSeparator())
                entries << a;
        return entries.value(int(SetupArpRules::kVelocityFromPattern));
    };
    openField(SetupArpRules::kVelocity);
    PopupMenu::Runner = nullptr;
    ASSERT_EQ(New_SetupModule::STP_PAR[0][SetupArpRules::kVelocity], SetupArpRules::kVelocityFromPattern);
    ASSERT_TRUE(page.Control(SetupArpRules::kVelocityPattern)->Visible);
    openField(SetupArpRules::kVelocityPattern);
    PatternSelectWindow &velocity = PatVelEdit::PatVelEdit();
    ASSERT_TRUE(velocity.isVisible());
    pressRow(velocity, 0);
    EXPECT_EQ(New_SetupModule::STP_PAR[0][SetupArpRules::kVelocityPattern], 7);
    ASSERT_TRUE(pumpUntil([&] { return setup.messages.last().endsWith(QStringLiteral("PAG 7 = 7")); }, 5000))
        << setup.messages.last().toStdString();
    EXPECT_EQ(setup.unknown, 0);
    velocity.close();
    w->close();
    settle();
}
