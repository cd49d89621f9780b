#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "EditorSession.h"
#include "HexBytes.h"
#include "WhenShown.h"
#include "WindowWalk.h"
#include "app/Declaration_Module.h"
#include "app/WindowFlags.h"
#include "controls/Button_Class.h"
#include "controls/QmsGridControl.h"
#include "core/model/FXChainFixtures.h"
#include "fx/FXRackCon.h"
#include "fx/FXSelectPstID.h"
#include "fx/FXSelectWindow.h"
#include "fx/FXWin.h"
#include "fx/FX_Module.h"
#include "fx/WriteFX.h"
#include "gui/controls/ControlTestSupport.h"
#include "model/MIDI_codec_Module.h"
#include "model/VyxClass.h"
#include "params/PopupMenu.h"
#include "params/QmSVirPRGCont.h"
#include "program/ProgramControlTables.h"
#include "protocol/M_REC_SM_Module.h"
#include "protocol/ObjectModule.h"
#include "sim/SimFXBoxChange.h"

namespace {

constexpr int kChannel = 3;
constexpr int kLayer = 2;  // "Layer: 3"
constexpr int kChainField = 277;
constexpr int kFXChainKind = 156;

// A layer's insert chain as a musician edits it: chosen in the FX chain selector, edited in the
// chain editor (a box preset and a box parameter), written to a new ID and read back, against the
// simulated instrument.
class FXChainEdit : public EditorSession
{
protected:
    void SetUp() override
    {
        EditorSession::SetUp();
        if (IsSkipped())
            return;
        boxChanges = std::make_unique<SimFXBoxChange>(*sim, editBuffers.get());
        programs->programs[1024] = SimProgramStore::factoryProgram(1024, 4);
        Declaration_Module::CUR_CHANNEL = kChannel;
        // The musician is on the layer's page.
        Declaration_Module::CUR_LAYER = kLayer;
        Declaration_Module::Double_Click_ON = false;
        VyxClass &store = *Declaration_Module::VyxOBJ;
        store.FXXChain(300).CopyFrom(FXChainFixtures::image("Big Hall", {}));
        store.FXpreset(300).CopyFrom(FXChainFixtures::name20("Wide Hall") + bytes("00 00 01 2C"));
        // What the instrument's edit buffer of the layer's chain holds once chain 300 is chosen:
        // two boxes of the showcase algorithm, presets 101 and 102.
        QByteArray block(240, '\0');
        for (int n = 0; n < 15; ++n)
            block.replace(50 + 10 * n, 10, bytes("FF FF FF FF 00 00 00 00 00 00"));
        block[201] = 2;
        block[203] = 101;
        block[205] = 102;
        editBuffers->fxChain[kChannel].insert({ 0, kLayer }, FXChainFixtures::baseText("Big Hall", block));
        for (int box = 0; box < 2; ++box) {
            QByteArray boxBlock(6 + 2 * 200, '\0');
            boxBlock.replace(2, 4, bytes("01 90 00 C8"));
            editBuffers->fxChain[kChannel].insert(
                { 16 + box, kLayer }, MIDI_codec_Module::Data_Pack(boxBlock));
        }
    }
    void TearDown() override
    {
        Declaration_Module::CUR_LAYER = 0;
        Declaration_Module::CUR_CHANNEL = 0;
        boxChanges.reset();
        EditorSession::TearDown();
    }
    // The first control the rack shows.
    static QPoint firstControl(FXRackCon &rack)
    {
        for (int i = 0; i < rack.count(); ++i)
            if (QmSVirPRGCont *c = rack.At(i); c && c->Visible && c->width > 0)
                return QPoint(int(c->Left + c->width / 2), int(c->Top + c->Height / 2));
        return QPoint(-1, -1);
    }
    std::string sentSince(qsizetype from) const
    {
        std::string out;
        for (qsizetype i = from; i < sim->received.size(); ++i)
            out += hex(sim->received[i]) + " | ";
        return out;
    }

    std::unique_ptr<SimFXBoxChange> boxChanges;
};

}  // namespace

TEST_F(FXChainEdit, ChooseEditWriteAndReadBackALayersChain)
{
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(kChannel, 1024));
    // The program's status window has closed: its sequence ends as the window's closing ends it.
    M_REC_SM_Module::Cancel();

    // The selector from the layer's chain field: chain 300 goes to the layer.
    New_ProgramModule::QMSLAY[kChainField]->CEXE_Show_Menu(kChannel, kLayer, kChainField, 0, 0, 0);
    ASSERT_EQ(WindowFlags::FXSelect_Win, 1);
    FXSelectWindow &selector = FXSelectW();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&selector));
    QTest::mouseClick(selector.FXGrid(), Qt::LeftButton, {}, QPoint(60, 24 + 10));
    ASSERT_TRUE(pumpUntil([this] { return parameters->layerValue(kChannel, kLayer, kChainField) == 300; }));

    const qsizetype before = sim->received.size();
    bool ran = false;
    QString offered, presetSt;
    int paramMessages = -1;
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
        FXWinWindow *w = FXWinIfOpen();
        if (!w || !w->isVisible() || w->FXRack[1]->FXPresetNo != 102)
            return;
        poll->stop();
        poll->deleteLater();
        settle();
        // Box 1 takes preset 300 in the preset selector.
        WhenShown<FXSelectPstIDWindow>(&FXSelectPstID, [&](FXSelectPstIDWindow &d) {
            QmsGridControl *grid = d.PFXGrid();
            QTest::mouseClick(
                grid, Qt::LeftButton, {}, QPoint(20, int(grid->HeadHeight + grid->RowHeight / 2)));
            presetSt = d.ST()->text();
            QTest::mouseClick(d.ButOK(), Qt::LeftButton);
        });
        QTest::mouseClick(w->FXRack[1]->ButC(0), Qt::LeftButton);
        pumpUntil([&] { return w->FXRack[1]->FXPresetNo == 300; }, 5000);

        // A parameter of box 0, turned on its rack.
        FXRackCon &rack = *w->FXRack[0];
        const QPoint at = firstControl(rack);
        const qsizetype messages = parameters->fxChainMessages.size();
        // The rack turns the control the pointer last moved over.
        ControlTestSupport::MovePointer(&rack, at);
        ControlTestSupport::TurnWheel(&rack, at, 120);
        pumpUntil([&] { return parameters->fxChainMessages.size() > messages; }, 3000);
        paramMessages = int(parameters->fxChainMessages.size() - messages);
        ControlTestSupport::SaveScreenshot(*w, QStringLiteral("fx_chain_edit_scenario"));

        // "Write" to the new ID 777.
        WhenShown<WriteFXDialog>(&WriteFX, [&](WriteFXDialog &d) {
            offered = d.DestID()->text();
            d.EFT()->setText(QStringLiteral("777"));
            d.WriteB()->click();
        });
        QTest::mouseClick(w->ButC(7), Qt::LeftButton);
        ran = true;
        w->close();
    });
    poll->start(5);
    QTest::mouseClick(selector.ButEDIT(), Qt::LeftButton);
    ASSERT_TRUE(ran);
    selector.close();

    // The wire: the box change of box 1 to preset 300 in the layer's chain, the store of the
    // edited chain as 777 with its context, the read of stored chain 777.
    const std::string sent = sentSince(before);
    EXPECT_NE(sent.find("F0 07 0F 00 48 03 02 01 02 2C F7"), std::string::npos) << sent;
    EXPECT_NE(sent.find("F0 07 0F 00 0D 06 09 00 00 02 11 42 69 67 20 48 61 6C 6C"), std::string::npos)
        << sent;
    EXPECT_EQ(boxChanges->changes.size(), 1);
    EXPECT_FALSE(presetSt.isEmpty());
    EXPECT_EQ(paramMessages, 1);
    if (!parameters->fxChainMessages.isEmpty()) {
        EXPECT_TRUE(parameters->fxChainMessages.last().startsWith(QStringLiteral("DOM 8 LAY 2 SEG 4 INS 0")))
            << parameters->fxChainMessages.last().toStdString();
    }
    EXPECT_EQ(offered, QStringLiteral("As ID# 300"));

    // The store: the instrument saved 777, the editor read it back, and the layer names it.
    EXPECT_TRUE(objectWrites->saved.contains({ kFXChainKind, 777 }));
    EXPECT_TRUE(objectReads->opens.contains({ kFXChainKind, 777 }));
    EXPECT_TRUE(Declaration_Module::VyxOBJ->FXXChain(777).OK());
    EXPECT_EQ(Declaration_Module::VyxOBJ->FXXChain(777).Name().trimmed(), QByteArray("Big Hall"));
    ASSERT_TRUE(pumpUntil([this] { return parameters->layerValue(kChannel, kLayer, kChainField) == 777; }));
    EXPECT_EQ(Declaration_Module::Cur_FXChain, 777);
    EXPECT_FALSE(FX_Module::FXCHANGED);
}

// Every window the chain editor opens, reached the way a musician reaches it (the selector's
// "EDIT", then the editor's and a rack's buttons and the box menu's import row), is the real one
// and is photographed under its path.
TEST_F(FXChainEdit, EveryWindowOfTheChainEditorIsReal)
{
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(kChannel, 1024));
    M_REC_SM_Module::Cancel();

    WindowWalk walk([](QWidget &w, const QString &name) { ControlTestSupport::SaveScreenshot(w, name); });
    New_ProgramModule::QMSLAY[kChainField]->CEXE_Show_Menu(kChannel, kLayer, kChainField, 0, 0, 0);
    FXSelectWindow &selector = FXSelectW();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&selector));

    struct Walked
    {
        QString path;
        WindowWalk::Opened opened;
    };
    QList<Walked> walked;
    bool ran = false;
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
        FXWinWindow *w = FXWinIfOpen();
        if (!w || !w->isVisible() || w->FXRack[1]->FXPresetNo != 102)
            return;
        poll->stop();
        poll->deleteLater();
        settle();
        walk.Keep(w);
        ControlTestSupport::SaveScreenshot(*w, QStringLiteral("FX Chain Selector_EDIT"));
        walked.append({ QStringLiteral("FX Chain Selector_EDIT"),
            { { QStringLiteral("FX Chain Selector_EDIT") }, { WindowWalk::placeholderIn(*w) } } });
        walked.last().opened.placeholders.removeAll(QString());

        const auto run = [&](const QString &path, const std::function<void()> &opener) {
            walked.append({ path, walk.open(path, opener) });
        };
        FXRackCon &rack = *w->FXRack[0];
        run(QStringLiteral("Effect Chain_Box 1_Select"),
            [&] { QTest::mouseClick(rack.ButC(0), Qt::LeftButton); });
        run(QStringLiteral("Effect Chain_Box 1_More"),
            [&] { QTest::mouseClick(rack.ButC(2), Qt::LeftButton); });
        // The box menu's import row opens the import window.
        PopupMenu::Runner = [](QMenu &menu, const QPoint &) -> QAction * {
            for (QAction *a : menu.actions())
                if (a->text().contains(QLatin1String("Paste FX Box from other FX Chains")))
                    return a;
            return nullptr;
        };
        run(QStringLiteral("Effect Chain_Box 1_Edit_Paste FX Box from other FX Chains"),
            [&] { QTest::mouseClick(rack.ButC(1), Qt::LeftButton); });
        PopupMenu::Runner = nullptr;
        for (const char *caption : { "Modulation", "ASR & LFO", "Functions", "Write" }) {
            Button_Class *button = WindowWalk::buttonOf(*w, QString::fromLatin1(caption));
            if (!button) {
                walked.append({ QString::fromLatin1(caption), {} });
                continue;
            }
            run(QStringLiteral("Effect Chain_") + QString::fromLatin1(caption),
                [button] { QTest::mouseClick(button, Qt::LeftButton); });
        }
        FX_Module::FXCHANGED = false;
        ran = true;
        w->close();
    });
    poll->start(5);
    QTest::mouseClick(selector.ButEDIT(), Qt::LeftButton);
    ASSERT_TRUE(ran);
    selector.close();
    settle();

    ASSERT_EQ(walked.size(), 8);
    for (const Walked &step : walked) {
        SCOPED_TRACE(step.path.toStdString());
        EXPECT_FALSE(step.opened.windows.isEmpty()) << "no window opened";
        EXPECT_TRUE(step.opened.placeholders.isEmpty()) << step.opened.placeholders.join(" | ").toStdString();
    }
}
