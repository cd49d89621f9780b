#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "HexBytes.h"
#include "PumpEvents.h"
#include "app/Declaration_Module.h"
#include "app/UserInterface.h"
#include "controls/MixCatClass.h"
#include "controls/PopupMenu.h"
#include "controls/WindowFlags.h"
#include "core/protocol/EditProtocolFixture.h"
#include "fx/FXSelect.h"
#include "mixer/ChanButClass.h"
#include "mixer/MixComp.h"
#include "mixer/Mix_Files.h"
#include "mixer/Mix_Module.h"
#include "mixer/MixerChannelBlock.h"
#include "mixer/MixerStrip.h"
#include "mixer/MixerVyxClass.h"
#include "mixer/MixerWindow.h"
#include "mixer/QmsBut.h"
#include "params/ProgramControlTables.h"
#include "program/ProgramCommonValues.h"
#include "sim/SimInstrument.h"
#include "sim/SimProgramCommons.h"
#include "sim/SimReceived.h"

namespace {

// The mixer window against the simulated instrument.
class MixerWindowTest : public EditProtocolFixture
{
protected:
    void SetUp() override
    {
        EditProtocolFixture::SetUp();
        UserInterface::install(&ui);
        Mix_Module::Reset();
        Mix_Module::COPY_MIXER.clear();
        Mix_Module::COPY_MIXER_CH.clear();
        Declaration_Module::Vyx_Mode = 0;
        Declaration_Module::CUR_Prg = {};
        Declaration_Module::Qrn_MODE = {};
        New_ProgramModule::PRG_COM = {};
        sim = std::make_unique<SimInstrument>(*vyx);
        commons = std::make_unique<SimProgramCommons>(*sim);
        New_ProgramModule::Initialize_QMSCOM_vyx();
    }
    void TearDown() override
    {
        PopupMenu::Runner = nullptr;
        UserInterface::install(nullptr);
        Mix_Module::Reset();
        commons.reset();
        sim.reset();
        EditProtocolFixture::TearDown();
    }
    // The mixer, open, with its first read of the instrument done and forgotten.
    MixerPWindow &open()
    {
        MixerPWindow &w = MixerP();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        PumpEvents::until([] { return !Mix_Module::Mix_Rec_ON && Mix_Module::Mix_Waiting < 0; }, 5000);
        received();
        return w;
    }
    std::string received()
    {
        PumpEvents::settle();
        return TakeReceived(*sim);
    }
    // Chooses the menu item of that caption at the next pop-up.
    static void choose(const QString &caption)
    {
        PopupMenu::Runner = [caption](QMenu &menu, const QPoint &) -> QAction * {
            for (QAction *a : menu.actions())
                if (a->text() == caption)
                    return a;
            return nullptr;
        };
    }
    // The parameter messages the instrument received since the last call.
    QStringList sentParameters()
    {
        PumpEvents::settle();
        const QList<QByteArray> messages = sim->received;
        sim->received.clear();
        return reader.read(messages);
    }
    std::unique_ptr<SimInstrument> sim;
    std::unique_ptr<SimProgramCommons> commons;
    ParameterReader reader;
};

}  // namespace

// The form: the window's sizes, the sixteen columns and the toolbar; a picture for a person.
TEST_F(MixerWindowTest, FormLaysOutSixteenColumnsUnderTheToolbar)
{
    MixerPWindow &w = open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Channel Mixer"));
    EXPECT_EQ(w.size(), QSize(984, 688));
    EXPECT_EQ(w.maximumSize(), QSize(1126, 688));
    EXPECT_EQ(WindowFlags::MixerP_Win, 1);
    MixerVyxClass &mix = w.Mix();
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(mix.ChanBut(i)->geometry(), QRect(6 + 61 * i, 62, 58, 44));
        EXPECT_EQ(mix.ChnV(i)->geometry(), QRect(6 + 61 * i, 109, 58, 546));
        EXPECT_EQ(mix.MixCat(i)->geometry(), QRect(6 + 61 * i, 657, 58, 17));
        EXPECT_EQ(mix.ButCH(i)->geometry(), QRect(5 + 61 * i, 46, 59, 15));
        EXPECT_EQ(mix.ChnV(i)->ChanNo, i);
        EXPECT_EQ(mix.ChnV(i)->count(), 13);
    }
    EXPECT_LE(mix.ChnV(15)->geometry().right() + 1, w.width());
    EXPECT_EQ(mix.ToolB(1), nullptr);
    const char *captions[] = { "Load", "Save", "Copy", "Paste", "MIDI", "Init" };
    for (int i = 2; i <= 7; ++i) {
        EXPECT_EQ(mix.ToolB(i)->Caption, QString::fromLatin1(captions[i - 2]));
        EXPECT_EQ(mix.ToolB(i)->CommandFlag, 78 + i);
    }
    // The strip's hit test is strict: the LED takes x 31-43, y 4-10 only.
    MixComp *strip = mix.ChnV(0);
    EXPECT_EQ(strip->ControlAt({ 31, 4 }), 0);
    EXPECT_EQ(strip->ControlAt({ 43, 10 }), 0);
    EXPECT_EQ(strip->ControlAt({ 30, 4 }), -1);
    EXPECT_EQ(strip->ControlAt({ 44, 10 }), -1);
    mix.ChanBut(2)->SetCaptions(300, QStringLiteral("Grand Piano 1"));
    EXPECT_EQ(mix.ChanBut(2)->xCaptionT, QStringLiteral("Grand "));
    QDir().mkpath(QStringLiteral(VYX_SCREENSHOT_DIR));
    w.grab().save(QStringLiteral(VYX_SCREENSHOT_DIR "/MixerP.png"));
}

// A block applied to a channel changes its program, then sends each value by the common road.
TEST_F(MixerWindowTest, AppliedBlockSendsTheProgramThenFifteenParameters)
{
    MixerVyxClass &mix = open().Mix();
    MixerChannelBlock::Channel c;
    c.program = 300;
    c.values = { 1, 5, 1, 6, 110, 1, 1, 7, 40, 1, 1, -20, -10 };
    ASSERT_TRUE(mix.ChannelSet(4, MixerChannelBlock::ChannelGet(9, c), true));
    PumpEvents::settle();
    const QList<QByteArray> sysex = sim->received;
    const QStringList parameters = sentParameters();
    ASSERT_FALSE(sysex.isEmpty());
    EXPECT_EQ(hex(sysex.front()), "F0 07 0F 00 20 04 02 2C F7");  // program 300 on channel 4, first
    EXPECT_EQ(Declaration_Module::CUR_Prg[4], 300);
    EXPECT_EQ(parameters.size(), 15);
    EXPECT_EQ(mix.ChnV(4)->CommonValue(86), 110);  // beyond the strip's travel, kept
    EXPECT_EQ(mix.ChnV(4)->CommonValue(55), -10);
    EXPECT_EQ(mix.ChanBut(4)->xNum, QStringLiteral("300"));
    // The block the channel gives back holds what was applied.
    EXPECT_EQ(mix.ChannelGet(4).mid(6, 21), MixerChannelBlock::ChannelGet(4, c).mid(6, 21));
}

// "Initialize Channel 3": the sends, gain and pan of channel 2 go to 0 by the common road.
TEST_F(MixerWindowTest, InitializeSendsFourChangesPerChannel)
{
    MixerVyxClass &mix = open().Mix();
    New_ProgramModule::PRG_COM[2][86] = 50;
    sentParameters();
    choose(QStringLiteral("Initialize Channel 3"));
    mix.CommandMenuInit(10, -7);
    PumpEvents::settle();
    const QStringList sent = sentParameters();
    EXPECT_EQ(sent.size(), 4);
    EXPECT_EQ(New_ProgramModule::PRG_COM[2][86], 0);
    choose(QStringLiteral("Initialize All Channels "));
    mix.CommandMenuInit(10, -7);
    PumpEvents::settle();
    EXPECT_EQ(sentParameters().size(), 64);
}

// The read of all channels asks for each channel's common after the previous reply, sixteen in
// all; a reply while idle asks for nothing.
TEST_F(MixerWindowTest, ReceiveAllAsksChannelByChannel)
{
    MixerVyxClass &mix = open().Mix();
    choose(QStringLiteral("Receive All Channels"));
    mix.CommandMenuDump(10, -7);
    ASSERT_TRUE(
        PumpEvents::until([] { return !Mix_Module::Mix_Rec_ON && Mix_Module::Mix_Waiting < 0; }, 10000));
    std::string expected;
    for (int n = 0; n < 16; ++n)
        expected += std::string(expected.empty() ? "" : " | ") + "F0 07 0F 00 02 00 00 0"
            + "0123456789ABCDEF"[n] + " 00 00 00 F7";
    EXPECT_EQ(received(), expected);
    Mix_Module::ProgramCommonArrived(3);
    EXPECT_EQ(received(), "");

    // A reply that never comes ends the read with a message; nothing more is asked.
    commons->answers = false;
    Mix_Module::ReplyTimeoutMs = 50;
    Mix_Module::Start_Request_Mixer();
    ASSERT_TRUE(PumpEvents::until([this] { return !ui.messages.isEmpty(); }, 5000));
    Mix_Module::ReplyTimeoutMs = 3000;
    EXPECT_FALSE(Mix_Module::Mix_Rec_ON);
    EXPECT_EQ(received(), "F0 07 0F 00 02 00 00 00 00 00 00 F7");
}

// The Aux 2 chain name of strip 9 opens the chain selector for channel 9's Aux 2 chain.
TEST_F(MixerWindowTest, ChainNameOpensTheSelector)
{
    MixerVyxClass &mix = open().Mix();
    qint64 context = -1, channel = -1;
    FXSelect::ShowMe = [&](qint64 ctx, qint64 ch, qint64, qint64) {
        context = ctx;
        channel = ch;
    };
    const MixerStrip::Control &aux2 = MixerStrip::kStrip[7];
    QTest::mouseClick(mix.ChnV(9), Qt::LeftButton, {}, QPoint(aux2.left + 10, aux2.top + 5));
    EXPECT_EQ(context, 502);
    EXPECT_EQ(channel, 9);
}

// Copy one channel and paste it to another; save all channels to a .vmix and load it back.
TEST_F(MixerWindowTest, CopyPasteAndLibraryFiles)
{
    MixerVyxClass &mix = open().Mix();
    Declaration_Module::CUR_Prg[2] = 12;
    New_ProgramModule::PRG_COM[2][58] = -30;
    choose(QStringLiteral("Paste to Channel 9"));
    mix.CommandMenuPaste(0, 0);  // nothing copied yet
    EXPECT_EQ(received(), "");
    choose(QStringLiteral("Copy Channel 3  Program 3"));
    mix.CommandMenuCopy(0, 0);
    EXPECT_EQ(Mix_Module::COPY_MIXER_CH.size(), 100);
    choose(QStringLiteral("Paste to Channel 9"));
    mix.CommandMenuPaste(0, 0);
    PumpEvents::settle();
    EXPECT_EQ(Declaration_Module::CUR_Prg[8], 12);
    EXPECT_EQ(New_ProgramModule::PRG_COM[8][58], -30);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mine.vmix"));
    ASSERT_TRUE(Mix_Module::Save_Single_Mixer(mix.PackMixer(0), false, path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    EXPECT_EQ(saved.size(), 1630);
    New_ProgramModule::PRG_COM[8][58] = 0;
    ASSERT_TRUE(Mix_Module::LoadTo_Single_Mixer(false, path));
    EXPECT_TRUE(mix.LoadMix(saved, 0));
    PumpEvents::settle();
    EXPECT_EQ(New_ProgramModule::PRG_COM[8][58], -30);
    EXPECT_FALSE(Mix_Module::LoadTo_Single_Mixer(false, dir.filePath(QStringLiteral("none.vmix"))));
    EXPECT_FALSE(mix.LoadMix(saved.left(1000), 0));
    EXPECT_EQ(ui.messages.size(), 1u) << ui.messages.join(QLatin1Char('|')).toStdString();
}

// Each activation reads the master block and all channels again, except once after the mixer's
// own windows (LoadON: nothing) and after a program editor (DISREC: the master block only).
TEST_F(MixerWindowTest, ActivationsReadAgainAsTheSwitchesAllow)
{
    MixerPWindow &w = open();
    QWidget other;
    auto comeBack = [&] {
        other.show();
        other.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
        received();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        PumpEvents::until([] { return !Mix_Module::Mix_Rec_ON && Mix_Module::Mix_Waiting < 0; }, 5000);
        return received();
    };
    const std::string master = "F0 07 0F 00 04 00 00 00 03 00 00 F7";
    w.LoadON = true;
    EXPECT_EQ(comeBack(), "");
    w.DISREC = true;
    EXPECT_EQ(comeBack(), master);
    EXPECT_EQ(
        comeBack().substr(0, master.size() + 3 + 35), master + " | F0 07 0F 00 02 00 00 00 00 00 00 F7");
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(WindowFlags::MixerP_Win, 0);
}
