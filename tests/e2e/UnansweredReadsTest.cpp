#include <QApplication>
#include <QMap>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <gmock/gmock.h>

#include "EditorSession.h"
#include "HexBytes.h"
#include "app/Declaration_Module.h"
#include "app/MenuCommands.h"
#include "app/Notify.h"
#include "controls/LCDClass.h"
#include "core/model/FXChainFixtures.h"
#include "fx/FXWin.h"
#include "fx/FX_Module.h"
#include "fx/FX_menu_Module.h"
#include "fx/RecFX_Module.h"
#include "gui/fx/RunInEditor.h"
#include "model/MIDI_codec_Module.h"
#include "model/New_FXModule.h"
#include "model/ObjFXChainClass.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "params/ParControlRow.h"
#include "params/ParamDomain.h"
#include "params/QmSVirPRGCont.h"
#include "program/LAYR.h"
#include "program/PrgCOMM.h"
#include "protocol/EditReads.h"
#include "protocol/Master_Module.h"
#include "protocol/ObjectModule.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "setup/New_SetupModule.h"
#include "setup/SetupWin.h"
#include "setup/Setup_AFX.h"
#include "sim/SimEditBuffers.h"
#include "sim/SimSetup.h"

// The windows that show an edit buffer read it from the instrument when they open. A read whose
// answer is lost on the line, or made while the instrument is silent, is asked again after the
// reply wait, up to three times, so the window shows what the instrument holds; a read that gets
// no answer at all is told, by name, instead of leaving the window showing the editor's defaults
// as if they were the instrument's.
namespace {

using ::testing::HasSubstr;

const QByteArray kCommon = bytes("F0 07 0F 00 02 00 00 00 00 00 00 F7");  // channel 1's common block
const QByteArray kLayer1 = bytes("F0 07 0F 00 02 00 00 00 01 00 00 F7");  // its layer 1
const QByteArray kAlgorithm1 = bytes("F0 07 0F 00 05 00 00 00 01 00 00 F7");  // layer 1's algorithm
const QByteArray kSetupBase = bytes("F0 07 0F 00 0B 00 00 00 00 00 00 F7");
const QByteArray kZone1 = bytes("F0 07 0F 00 0B 00 00 00 02 00 00 F7");

QString noAnswer(const char *what)
{
    return QStringLiteral("The instrument did not answer: %1 not received.").arg(QLatin1String(what));
}

class UnansweredReads : public EditorSession
{
protected:
    void SetUp() override
    {
        EditorSession::SetUp();
        if (IsSkipped())
            return;
        _ApplicationAddMenuHandlers();
        setup = std::make_unique<SimSetup>(*sim);
        setup->zones[0] = SimSetup::Zone(1, 36, 96, 1024);
        // Asked before the other parts of the instrument: a request it hears, whose answer is lost.
        sim->addHandler([this](const QByteArray &m, SimInstrument &) {
            if (lose.value(m) <= 0)
                return false;
            --lose[m];
            return true;
        });
        for (int id = 1024; id <= 1030; ++id)
            programs->programs[id] = SimProgramStore::factoryProgram(id, 2);
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
        Declaration_Module::CUR_Zone = 0;
    }
    void TearDown() override
    {
        EditorSession::TearDown();
        setup.reset();
    }

    // Channel 1's program read whole, its window closed as the progress window's timer closes it.
    bool readProgram(int id)
    {
        if (!selectProgram(0, id))
            return false;
        Vyx_MIDI_Declarations_Module::FIFO->RecType = 0;
        Vyx_MIDI_Declarations_Module::FIFO->TIMR_ON = false;
        return true;
    }
    // The instrument's channel 1 takes program id; the editor does not read it.
    bool instrumentTakes(int id)
    {
        const qsizetype before = programs->changes.size();
        Master_Module::COM_ChangeProgram(0, id);
        if (!pumpUntil([&] { return programs->changes.size() > before; }))
            return false;
        settleLine();
        return true;
    }
    int heard(const QByteArray &request) const { return int(sim->received.count(request)); }
    // On line with channel 1's program read, and Program Common at the front; null when it did
    // not open.
    PrgCOMMWindow *commonOnLine()
    {
        if (!goOnLine() || !readProgram(1024) || !app->MenuCommand(QStringLiteral("PROGRAMEDITCommon")))
            return nullptr;
        PrgCOMMWindow *common = frontmost(PrgCOMMOpen());
        settleLine();
        return common;
    }
    // Channel 1's chain edit buffer of a chain context in the instrument: boxes of the given
    // presets, all of one algorithm.
    void instrumentHoldsChain(int context, const QByteArray &name, const QList<int> &presets)
    {
        SimEditBuffers::Blocks &blocks = editBuffers->fxChain[0];
        blocks.clear();
        QByteArray base(240, '\0');
        for (int n = 0; n < 15; ++n)
            base.replace(50 + 10 * n, 4, QByteArray(4, char(0xFF)));
        base[201] = char(presets.size());
        for (int n = 0; n < presets.size(); ++n)
            base[203 + 2 * n] = char(presets[n]);
        blocks.insert({ 0, context }, FXChainFixtures::baseText(name, base));
        for (int box = 0; box < presets.size(); ++box) {
            QByteArray block(6 + 2 * 200, '\0');
            block[2] = 1;
            block[3] = char(0x90);
            blocks.insert({ 16 + box, context }, MIDI_codec_Module::Data_Pack(block));
        }
    }
    template <class W> static W *frontmost(W *w)
    {
        if (w) {
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        }
        return w;
    }

    QMap<QByteArray, int> lose;  // answers still to be lost, by request
    std::unique_ptr<SimSetup> setup;
};

}  // namespace

// Program Common asks for the common block as it comes to the front. Up to three lost answers cost
// a repeat each, and the window shows the instrument's program; a fourth is told, and the window
// keeps what it showed.
TEST_F(UnansweredReads, ProgramCommonAsksAgainForALostAnswerUpToThreeTimes)
{
    struct Case
    {
        int lost;
        int asks;
        bool shown;
    };
    const Case cases[] = { { 0, 1, true }, { 1, 2, true }, { 3, 4, true }, { 4, 4, false } };
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(readProgram(1024));
    VyxProgClass &buffer = Program_Banks_Module::EditBuffer(0);
    PrgCOMMWindow *w = nullptr;
    int id = 1024;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lost);
        ASSERT_TRUE(instrumentTakes(++id));
        const QByteArray before = buffer.pName;
        const QByteArray name = "Factory " + QByteArray::number(id);
        ASSERT_NE(before, name);
        sim->received.clear();
        ui.messages.clear();
        lose[kCommon] = c.lost;
        if (!w) {
            ASSERT_TRUE(app->MenuCommand(QStringLiteral("PROGRAMEDITCommon")));
            w = frontmost(PrgCOMMOpen());
            ASSERT_NE(w, nullptr);
        } else {
            reactivate(*w);
        }
        ASSERT_TRUE(pumpUntil([&] { return buffer.pName == name || !ui.messages.isEmpty(); }));
        settleLine();
        EXPECT_EQ(heard(kCommon), c.asks);
        if (c.shown) {
            EXPECT_EQ(w->LCD()->Caption[0], QString::fromLatin1(name));
            EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
        } else {
            EXPECT_EQ(w->LCD()->Caption[0], QString::fromLatin1(before));
            EXPECT_EQ(ui.messages, QStringList { noAnswer("the program common block of channel 1") });
        }
    }
}

// The instrument falls silent as a window opens: each of the window's reads goes out again three
// times, the same bytes, and the user is told which reads got no answer. Once the instrument
// answers again, the window shows what it holds the next time it comes to the front.
TEST_F(UnansweredReads, ASilenceAsAWindowOpensIsAskedThroughAndTold)
{
    struct Case
    {
        const char *command;
        std::function<QWidget *()> window;
        QList<QByteArray> reads;
        QStringList told;
        std::function<bool()> shown;  // the window shows the instrument's blocks
    };
    const Case cases[] = {
        { "PROGRAMEDITLayer", [] { return static_cast<QWidget *>(LAYROpen()); }, { kLayer1, kAlgorithm1 },
            { "layer 1 of channel 1", "the algorithm of layer 1 of channel 1" },
            [this] {
                LayerIntClass layer = Program_Banks_Module::EditBuffer(0).LAY_X.at(0);
                return layer.Collect_Layer(0) == programs->programs[1025].layers.value(0);
            } },
        { "SETUPEDITZones", [] { return static_cast<QWidget *>(SetupWinIfOpen()); }, { kSetupBase, kZone1 },
            { "the setup base block", "zone 1 of the setup" },
            [] {
                const SetupWindow *w = SetupWinIfOpen();
                return w && w->LCD()->Caption[0].endsWith(QStringLiteral("Sim Setup"));
            } },
    };
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(readProgram(1024));
    ASSERT_TRUE(instrumentTakes(1025));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command);
        sim->received.clear();
        ui.messages.clear();
        sim->faults.silent = true;
        ASSERT_TRUE(app->MenuCommand(QString::fromLatin1(c.command)));
        QWidget *w = frontmost(c.window());
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return !ui.messages.isEmpty(); }));
        settleLine();
        for (const QByteArray &read : c.reads)
            EXPECT_EQ(heard(read), 4) << hex(read);
        ASSERT_EQ(ui.messages.size(), 1) << ui.messages.join(" | ").toStdString();
        for (const QString &what : c.told)
            EXPECT_THAT(ui.messages.front().toStdString(), HasSubstr(what.toStdString()));
        EXPECT_FALSE(c.shown());

        sim->faults.silent = false;
        ui.messages.clear();
        reactivate(*w);
        EXPECT_TRUE(pumpUntil(c.shown));
        settleLine();
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
        w->close();
        settle();
    }
}

// An FX box is read again from the chain editor's box menu while Program Common's read waits for
// its answer: the chain request leaves only once that read has been answered or given up, so it is
// not lost in the same silence, and the box arrives with no message of its own.
TEST_F(UnansweredReads, TheChainRequestWaitsForTheRunningRead)
{
    struct Case
    {
        int lost;
        QStringList told;  // by the time the chain request leaves
    };
    const Case cases[] = { { 2, {} }, { 4, { noAnswer("the program common block of channel 1") } } };
    // Layer 1's chain in the instrument: two boxes.
    instrumentHoldsChain(0, "Two Boxes", { 0, 0 });
    ObjectModule::Cur_Chain = 0;
    PrgCOMMWindow *common = commonOnLine();
    ASSERT_NE(common, nullptr);
    int asksBefore = -1;
    QStringList toldBefore;
    sim->addHandler([&](const QByteArray &m, SimInstrument &) {
        if (m.size() == 12 && uchar(m[4]) == 0x0D && uchar(m[8]) == 0 && asksBefore < 0) {
            asksBefore = heard(kCommon);
            toldBefore = ui.messages;
        }
        return false;
    });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lost);
        sim->received.clear();
        ui.messages.clear();
        asksBefore = -1;
        lose[kCommon] = c.lost;
        reactivate(*common);
        ASSERT_TRUE(pumpUntil([&] { return heard(kCommon) > 0; }));
        FX_menu_Module::ReceiveFX(115, 0, 0);  // the box menu's re-read of box 1
        ASSERT_TRUE(pumpUntil([&] { return asksBefore >= 0; }));
        ASSERT_TRUE(pumpUntil([] { return !New_FXModule::RecFX_ON; }));
        settleLine();
        EXPECT_EQ(asksBefore, qMin(c.lost + 1, 4));
        EXPECT_EQ(toldBefore, c.told) << toldBefore.join(" | ").toStdString();
        EXPECT_EQ(ui.messages, c.told) << ui.messages.join(" | ").toStdString();
    }
}

// The Setup FX window asks for the setup's effects as it comes to the front. While that request
// goes unanswered (still asked again, or given up) the block the editor holds is still the setup's:
// an AUX 1 Send edit by the mouse, the wheel or the keys is kept and goes out. After the instrument
// has taken another setup, before that setup's effects arrive, the same edits still leave as their
// own messages and are kept; an EQ or compressor value, which would leave with the whole block of
// the other setup's effects, is refused in the editor's words and nothing goes out.
TEST_F(UnansweredReads, ASendEditGoesOutWhileTheSetupsEffectsAreUnansweredAndAfterAnotherSetupIsTaken)
{
    const QString refusal = QStringLiteral(
        "The setup's effects have not arrived from the instrument yet: the change was not made.");
    const QByteArray askFX = bytes("F0 07 0F 00 0B 00 00 00 01 00 00 F7");
    ASSERT_TRUE(goOnLine());
    int blocks = 0;
    const QMetaObject::Connection arrivals
        = QObject::connect(&NOTIFY(), &Notify::setupFXChanged, [&blocks] { ++blocks; });
    Setup_AFXWindow *w = &Setup_AFX();
    w->show();
    frontmost(w);
    ASSERT_TRUE(pumpUntil([&] { return blocks > 0; }));  // the effects of an earlier read
    settleLine();
    ParControlRow *row = w->ParAux1();
    const QPoint knob(26, 60);  // knob 0 of the row: channel 1
    // One edit on each road: a drag on the knob, a wheel turn over it, an arrow key while it is
    // the keys' target.
    const auto editOnEveryRoad = [&] {
        QTest::mousePress(row, Qt::LeftButton, {}, knob);
        QTest::mouseMove(row, knob - QPoint(0, 20));
        QTest::mouseRelease(row, Qt::LeftButton, {}, knob - QPoint(0, 20));
        settle();
        QWheelEvent turn(knob, row->mapToGlobal(knob), {}, { 0, 120 }, Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(row, &turn);
        settle();
        QMouseEvent rest(
            QEvent::MouseMove, knob, row->mapToGlobal(knob), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(row, &rest);
        QTest::keyClick(w, Qt::Key_Up);
        settle();
    };
    // What went out besides the effects request and its repeats.
    const auto sentBesides = [&] {
        QStringList out;
        for (const QByteArray &m : sim->received)
            if (m != askFX)
                out << QString::fromStdString(hex(m));
        return out;
    };
    const auto compressorRefused = [&] {
        sim->received.clear();
        ui.messages.clear();
        const qint64 before = New_SetupModule::STP_PAR[0][2237];
        EXPECT_FALSE(ParamDomain::Find(713)->Change({}, 2237, before == -12 ? -13 : -12));
        settleLine();
        ui.messages.removeAll(noAnswer("the setup FX block"));
        EXPECT_EQ(ui.messages, QStringList { refusal }) << ui.messages.join(" | ").toStdString();
        EXPECT_EQ(New_SetupModule::STP_PAR[0][2237], before);
        EXPECT_EQ(sentBesides(), QStringList {});
    };
    const auto taken = [&] {
        sim->received.clear();
        ui.messages.clear();
        const qint64 before = New_SetupModule::STP_PAR[0][3300];
        editOnEveryRoad();
        settleLine();
        ui.messages.removeAll(noAnswer("the setup FX block"));
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
        // Each edit ends with the value's low part on controller 119.
        const QStringList sent = sentBesides();
        EXPECT_EQ(sent.filter(QStringLiteral("B0 77 ")).size(), 3) << sent.join(" | ").toStdString();
        EXPECT_NE(New_SetupModule::STP_PAR[0][3300], before);
        EXPECT_EQ(New_SetupModule::STP_PAR[0][3300], row->mValue[0]);
    };
    const auto takenOnEveryRoad = [&] {
        const int before = blocks;
        reactivate(*w);
        ASSERT_TRUE(pumpUntil([&] { return blocks > before; }));
        settleLine();
        taken();
    };

    sim->faults.silent = true;
    {
        SCOPED_TRACE("the request asked again");
        sim->received.clear();
        reactivate(*w);
        ASSERT_TRUE(pumpUntil([&] { return heard(askFX) >= 2; }));
        ASSERT_TRUE(EditReads::Waiting());
        taken();
    }
    {
        SCOPED_TRACE("the request given up");
        ASSERT_TRUE(pumpUntil([] { return !EditReads::Waiting(); }));
        taken();
    }
    sim->faults.silent = false;
    {
        SCOPED_TRACE("the effects arrived");
        takenOnEveryRoad();
    }
    {
        SCOPED_TRACE("another setup taken");
        Master_Module::COM_ChangeSetup(2);
        settleLine();
        taken();
        compressorRefused();
        takenOnEveryRoad();
    }
    QObject::disconnect(arrivals);
    w->close();
    settle();
}

// Prog FX > Insert > EDIT while Program Common's read goes unanswered: the chain request waits for
// that read and goes out when it is given up. Its answer lost as well, it is asked again after the
// reply wait, as the edit-buffer reads are, and the window shows the chain the instrument holds.
// A request that gets no answer at all is told, and the window shows the one empty rack it opens
// with and nothing on its LCD lines, whether or not the store holds the chain: never the
// chain an earlier read left nor the store's copy, not even while it waits.
TEST_F(UnansweredReads, AnUnansweredChainRequestIsAskedAgainThenToldAndNoOtherChainIsShown)
{
    const QByteArray chainRequest = bytes("F0 07 0F 00 0D 00 00 00 00 22 00 F7");  // channel 1's insert
    const QString abandoned = QStringLiteral(
        "The instrument did not answer: FX box transfer abandoned (Requesting the FX Chain)");
    struct Shown
    {
        QString name, line;
        std::vector<qint64> boxes, presets;  // the racks shown and the presets they hold
        bool operator==(const Shown &) const = default;
    };
    // A rack shows values when a control of it stands where the pointer can take it.
    const auto showsValues = [](FXRackCon &rack) {
        for (int i = 0; i < rack.count(); ++i)
            if (const QmSVirPRGCont *c = rack.At(i); c && c->Visible && c->width > 0
                && rack.ControlAt(QPoint(int(c->Left + c->width / 2), int(c->Top + c->Height / 2))) >= 0)
                return true;
        return false;
    };
    const auto shownBy = [&](FXWinWindow &w) {
        Shown s { w.LCD()->Caption[0], w.LCD()->Caption[1], ShownBoxes(w), {} };
        for (qint64 box : s.boxes)
            if (showsValues(*w.FXRack[size_t(box)]))
                s.presets.push_back(w.FXRack[size_t(box)]->FXPresetNo);
        return s;
    };
    const auto text = [](const Shown &s) {
        QStringList presets;
        for (qint64 p : s.presets)
            presets << QString::number(p);
        return (s.name + " | " + s.line + " | " + QString::number(s.boxes.size()) + " racks | "
            + presets.join(' '))
            .toStdString();
    };

    PrgCOMMWindow *common = commonOnLine();
    ASSERT_NE(common, nullptr);
    // The chain an earlier read brought: its name, its one box.
    instrumentHoldsChain(34, "Old Chain", { 101 });
    EXPECT_TRUE(RunInEditor([&](FXWinWindow &w) {
        EXPECT_TRUE(pumpUntil([&] { return shownBy(w).presets == std::vector<qint64> { 101 }; }));
        settleLine();
    }));
    settle();
    instrumentHoldsChain(34, "New Chain", { 102, 103 });

    struct Case
    {
        const char *what;
        int lost;  // chain requests whose answer is lost
        bool stored;  // the store holds the program's insert chain
        int asks;
        Shown shown;
        QStringList told;
    };
    const Case cases[] = {
        { "one answer lost", 1, false, 2, { "New Chain", "", { 0, 1 }, { 102, 103 } },
            { noAnswer("the program common block of channel 1") } },
        { "never answered, stored", 4, true, 4, { "", "", { 0 }, {} },
            { noAnswer("the program common block of channel 1"), abandoned } },
        { "never answered, nothing stored", 4, false, 4, { "", "", { 0 }, {} },
            { noAnswer("the program common block of channel 1"), abandoned } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Declaration_Module::Cur_FXChain = 300;
        Vyx_Program_Setup_Module::VyxOBJ()->FXXChain(300) = ObjFXChainClass();
        if (c.stored)
            Vyx_Program_Setup_Module::VyxOBJ()->FXXChain(300).CopyFrom(FXChainFixtures::image(
                "Stored Chain", { { .presetId = 104, .algorithm = 400, .words = { 1, 2, 3 } } }));
        sim->received.clear();
        ui.messages.clear();
        lose[kCommon] = 4;
        lose[chainRequest] = c.lost;
        reactivate(*common);
        ASSERT_TRUE(pumpUntil([&] { return heard(kCommon) > 0; }));
        Shown waiting, end;
        EXPECT_TRUE(RunInEditor([&](FXWinWindow &w) {
            ASSERT_TRUE(pumpUntil([] { return RecFX_Module::Waiting(); }));
            waiting = shownBy(w);
            ASSERT_TRUE(pumpUntil([&] { return heard(chainRequest) > 0; }));
            ASSERT_TRUE(pumpUntil([] { return !New_FXModule::RecFX_ON; }));
            settleLine();
            end = shownBy(w);
            FX_Module::FXCHANGED = false;
        }));
        settle();
        EXPECT_TRUE(waiting.presets.empty()) << text(waiting);  // no rack shows values meanwhile
        EXPECT_EQ(waiting.name, QString());
        EXPECT_EQ(heard(chainRequest), c.asks);
        EXPECT_EQ(end, c.shown) << text(end);
        EXPECT_EQ(ui.messages, c.told) << ui.messages.join(" | ").toStdString();
    }
}
