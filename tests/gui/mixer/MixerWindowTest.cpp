#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "EditorMenuBarCheck.h"
#include "HexBytes.h"
#include "PaintSpy.h"
#include "PumpEvents.h"
#include "Screenshots.h"
#include "app/Declaration_Module.h"
#include "app/UserInterface.h"
#include "controls/Button_Class.h"
#include "controls/MixCatClass.h"
#include "controls/PBarClass.h"
#include "controls/PopupMenu.h"
#include "controls/SingleWindows.h"
#include "controls/Visual_Par_Module.h"
#include "controls/WindowMenuBar.h"
#include "core/objects/ProgramImages.h"
#include "core/protocol/EditProtocolFixture.h"
#include "fx/FXSelect.h"
#include "gui/controls/ControlTestSupport.h"
#include "gui/controls/PointerEvents.h"
#include "keymaps/KeyZoneClass.h"
#include "master/MasterDomainHandler.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "mixer/ChanButClass.h"
#include "mixer/MixComp.h"
#include "mixer/Mix_Files.h"
#include "mixer/Mix_Module.h"
#include "mixer/MixerChannelBlock.h"
#include "mixer/MixerStrip.h"
#include "mixer/MixerVyxClass.h"
#include "mixer/MixerWindow.h"
#include "mixer/QmsBut.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/VyxProgClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/SliderGroupClass.h"
#include "objects/ZoneKeyClass.h"
#include "objects/ZoneVelClass.h"
#include "params/HSlider.h"
#include "params/JustCont.h"
#include "params/ParControlRow.h"
#include "params/ParamDomainHandler.h"
#include "params/ParamPageCanvas.h"
#include "params/ParameterANY.h"
#include "params/ParameterLAY.h"
#include "params/ProgramControlTables.h"
#include "params/QmSVirPRGCont.h"
#include "params/SMSlidVClass.h"
#include "params/Win_Key_Down.h"
#include "performance/CCSliders.h"
#include "performance/ParameterP.h"
#include "program/LAYR.h"
#include "program/ParameterLAYM.h"
#include "program/PrgCOMM.h"
#include "program/ProgramCommonHandlers.h"
#include "program/ProgramCommonValues.h"
#include "protocol/NRPN_Module.h"
#include "setup/ParameterSTP.h"
#include "setup/SetupProgramChoice.h"
#include "shell/Win_Manage_Module.h"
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
        // The program-common controls' menus, as the editor installs them.
        New_ProgramModule::InstallProgramCommonHandlers();
    }
    void TearDown() override
    {
        ParamDomains::Clear();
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

// The mixer carries the editor's menu bar over its 984 x 688 contents, and its keys work there.
TEST_F(MixerWindowTest, CarriesTheEditorMenuBar)
{
    EXPECT_TRUE(CarriesTheEditorMenuBar(open(), QSize(984, 688)));
}

// The form: the window's sizes, the sixteen columns and the toolbar; a picture for a person.
TEST_F(MixerWindowTest, FormLaysOutSixteenColumnsUnderTheToolbar)
{
    MixerPWindow &w = open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Channel Mixer"));
    EXPECT_EQ(WindowMenuBar::ContentsSize(w), QSize(984, 688));
    EXPECT_EQ(w.maximumSize(), QSize(1126, 688 + WindowMenuBar::Height(w)));
    EXPECT_TRUE(WindowOpen<MixerPWindow>());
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
    // The toolbar's two frames are 270 x 30 at 8, 7 and 214 x 30 at 288, 7.
    const QImage face = mix.grab().toImage();
    const QRgb frame = qRgb(0x77, 0x77, 0x77);
    for (const QRect r : { QRect(8, 7, 270, 30), QRect(288, 7, 214, 30) }) {
        SCOPED_TRACE(r.left());
        const int midX = r.left() + r.width() / 2, midY = r.top() + r.height() / 2;
        EXPECT_EQ(face.pixel(r.right(), midY), frame);
        EXPECT_NE(face.pixel(r.right() + 1, midY), frame);
        EXPECT_EQ(face.pixel(midX, r.bottom()), frame);
        EXPECT_NE(face.pixel(midX, r.bottom() + 1), frame);
        EXPECT_EQ(face.pixel(r.left(), midY), frame);
        EXPECT_EQ(face.pixel(midX, r.top()), frame);
    }
    QDir().mkpath(ScreenshotDir());
    w.grab().save((ScreenshotDir() + QStringLiteral("/MixerP.png")));
}

// The progress mark moves 6 pixels a channel in #00E1E1 over #0080C0; EFFECT, EQ+COMP and CONTROLS
// are the only controls the keyboard reaches, in that order.
TEST_F(MixerWindowTest, ProgressMarkAndTheFocusOfThePushButtons)
{
    MixerPWindow &w = open();
    MixerVyxClass &mix = w.Mix();
    PBarClass &bar = *mix.pbAR();
    EXPECT_EQ(bar.geometry(), QRect(507, 19, 137, 6));
    EXPECT_EQ(bar.Multip, 6);
    EXPECT_EQ(bar.Forecolor, QColor(0x00, 0xE1, 0xE1));
    EXPECT_EQ(bar.BAckColor, QColor(0x00, 0x80, 0xC0));
    bar.SetValue(5);
    EXPECT_EQ(bar.markRect().x(), 30);

    QList<QWidget *> focusable;
    for (QWidget *c : mix.findChildren<QWidget *>())
        if (c->focusPolicy() != Qt::NoFocus)
            focusable << c;
    EXPECT_EQ(focusable.size(), 3);
    const Button_Class *order[] = { mix.ButFX(), mix.ButEQ(), mix.ButCN() };
    for (const Button_Class *b : order)
        EXPECT_TRUE(b->focusPolicy() & Qt::TabFocus) << b->Caption.toStdString();
    mix.ButFX()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(mix.ButFX(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), mix.ButEQ());
    QTest::keyClick(mix.ButEQ(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), mix.ButCN());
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
// A click released on a strip's FX chain name opens the selector for that channel, layer 0 and
// chain 0, whatever chain the channel holds; a press alone, or a release away from the name, opens
// nothing.
TEST_F(MixerWindowTest, ChainNameOpensTheSelectorOnTheRelease)
{
    MixerVyxClass &mix = open().Mix();
    New_ProgramModule::PRG_COM[9][108] = 7;
    QList<QList<qint64>> opened;
    struct Restore
    {
        decltype(FXSelect::ShowMe) saved = FXSelect::ShowMe;
        ~Restore() { FXSelect::ShowMe = saved; }
    } restore;
    FXSelect::ShowMe = [&](qint64 ctx, qint64 ch, qint64 layer, qint64 chain) {
        opened << QList<qint64> { ctx, ch, layer, chain };
    };
    const MixerStrip::Control &aux2 = MixerStrip::kStrip[7];
    const QPoint on(aux2.left + 10, aux2.top + 5);
    PointerEvents::Press(*mix.ChnV(9), on);
    EXPECT_TRUE(opened.isEmpty());
    PointerEvents::Release(*mix.ChnV(9), on);
    EXPECT_EQ(opened, (QList<QList<qint64>> { { 502, 9, 0, 0 } }));

    opened.clear();
    PointerEvents::Press(*mix.ChnV(9), on);
    PointerEvents::Release(*mix.ChnV(9), QPoint(aux2.left + 10, aux2.top + aux2.height + 30));
    EXPECT_TRUE(opened.isEmpty());

    const MixerStrip::Control &aux1 = MixerStrip::kStrip[3];
    QTest::mouseClick(mix.ChnV(0), Qt::LeftButton, {}, QPoint(aux1.left + 10, aux1.top + 5));
    EXPECT_EQ(opened, (QList<QList<qint64>> { { 501, 0, 0, 0 } }));

    // Any button alike, and only strictly inside the name: on its top row nothing is pressed.
    opened.clear();
    const MixerStrip::Control &insert = MixerStrip::kStrip[1];
    QTest::mouseClick(mix.ChnV(4), Qt::RightButton, {}, QPoint(insert.left + 10, insert.top + 5));
    QTest::mouseClick(mix.ChnV(4), Qt::LeftButton, {}, QPoint(insert.left + 10, insert.top));
    EXPECT_EQ(opened, (QList<QList<qint64>> { { 503, 4, 0, 0 } }));
}

// A strip names the chain its channel's program holds, as the program's own window does: an
// insert chain of 3000 (a program's chains reach 5120) shows chain 3000's name, not that of chain
// 2560 at the end of the strip's range.
TEST_F(MixerWindowTest, AChainNameIsTheNameOfTheChainTheProgramHolds)
{
    MixerVyxClass &mix = open().Mix();
    VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
    const auto chain = [&store](int id, const char *name) {
        store.FXXChain(id).PUT(QByteArray(300, '\0'), QByteArray(name).leftJustified(20, '\0'));
    };
    chain(3000, "Far Hall");
    chain(12, "Far Hall");
    chain(2560, "Edge");
    const MixerStrip::Control &insert = MixerStrip::kStrip[1];
    MixComp *strip = mix.ChnV(2);
    const auto shown = [&](qint64 id) {
        New_ProgramModule::PRG_COM[2][84] = id;
        return ControlTestSupport::Rendered(*strip).copy(
            insert.left, insert.top, insert.width, insert.height);
    };
    const QImage far = shown(3000);
    EXPECT_EQ(far, shown(12));
    EXPECT_NE(far, shown(2560));
}

// A click toggles the LED or a button only when both its press and its release fall strictly
// inside the control: the LED (30, 3, 14 x 8) answers for x 31-43 and y 4-10 alone.
TEST_F(MixerWindowTest, AClickTogglesOnlyStrictlyInsideTheControl)
{
    MixerVyxClass &mix = open().Mix();
    MixComp *strip = mix.ChnV(2);
    const QPoint inside(35, 6);
    const struct
    {
        QPoint press, release;
        bool toggles;
    } clicks[] = {
        { { 31, 4 }, { 43, 10 }, true }, { inside, { 30, 6 }, false }, { inside, { 44, 6 }, false },
        { inside, { 35, 3 }, false }, { inside, { 35, 11 }, false }, { { 30, 6 }, inside, false },
        { { 35, 3 }, inside, false }, { inside, { 12, 55 }, false },  // on another control
    };
    for (const auto &c : clicks) {
        SCOPED_TRACE(testing::Message() << "press " << c.press.x() << ", " << c.press.y() << " release "
                                        << c.release.x() << ", " << c.release.y());
        const qint64 before = strip->CommonValue(100);
        PointerEvents::Press(*strip, c.press);
        PointerEvents::Release(*strip, c.release);
        PumpEvents::settle();
        EXPECT_EQ(strip->CommonValue(100), c.toggles ? 1 - before : before);
    }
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
    // A record cut short applies its whole channels and names those it lost.
    EXPECT_TRUE(mix.LoadMix(saved.left(1000), 0));
    EXPECT_EQ(ui.messages,
        QStringList {
            QStringLiteral("This mixer library is cut short: channels 11 to 16 were not loaded.") });

    // A file that holds no record 0 at all (a foreign file, or a library of record number 1)
    // changes nothing, sends nothing and shows nothing.
    PumpEvents::settle();
    received();
    QByteArray record1 = saved;
    record1.replace(0, 15, "<VyxMixerCh0001");
    record1.replace(1615, 15, ">VyxMixerCh0001");
    for (const QByteArray &text : { QByteArray("not a mixer library"), record1 }) {
        EXPECT_FALSE(mix.LoadMix(text, 0));
        PumpEvents::settle();
        EXPECT_EQ(received(), "");
        EXPECT_EQ(Declaration_Module::CUR_Prg[8], 12);
        EXPECT_EQ(New_ProgramModule::PRG_COM[8][58], -30);
    }
    EXPECT_EQ(ui.messages.size(), 1u) << ui.messages.join(QLatin1Char('|')).toStdString();
}

// A block of program 0 still changes the program, to 0 in program mode, and shows its values on
// the strip without sending any parameter message: 100 zero bytes on channel 7, and a channel
// copied while its program was still 0 (as every channel starts) pasted onto channel 9.
TEST_F(MixerWindowTest, ABlockOfProgramZeroChangesTheProgramAndShowsItsValuesSendingNoneOfThem)
{
    MixerVyxClass &mix = open().Mix();
    Declaration_Module::CUR_Prg[7] = 25;
    New_ProgramModule::PRG_COM[7][58] = -30;
    New_ProgramModule::PRG_COM[7][55] = 12;
    ASSERT_TRUE(mix.ChannelSet(7, QByteArray(100, '\0'), true));
    PumpEvents::settle();
    QList<QByteArray> sysex = sim->received;
    ASSERT_FALSE(sysex.isEmpty());
    EXPECT_EQ(hex(sysex.front()), "F0 07 0F 00 20 07 00 00 F7");  // program 0 on channel 7
    EXPECT_EQ(sentParameters(), QStringList());
    EXPECT_EQ(Declaration_Module::CUR_Prg[7], 0);
    EXPECT_EQ(mix.ChnV(7)->ShownValue(58), 0);
    EXPECT_EQ(mix.ChnV(7)->ShownValue(55), 0);

    Declaration_Module::CUR_Prg[2] = 0;
    New_ProgramModule::PRG_COM[2][58] = -30;
    Declaration_Module::CUR_Prg[8] = 40;
    PopupMenu::Runner = [](QMenu &menu, const QPoint &) -> QAction * {
        for (QAction *a : menu.actions())
            if (a->text().startsWith(QStringLiteral("Copy Channel 3  ")))
                return a;
        return nullptr;
    };
    mix.CommandMenuCopy(0, 0);
    ASSERT_EQ(Mix_Module::COPY_MIXER_CH.size(), 100);
    choose(QStringLiteral("Paste to Channel 9"));
    mix.CommandMenuPaste(0, 0);
    PumpEvents::settle();
    sysex = sim->received;
    ASSERT_FALSE(sysex.isEmpty());
    EXPECT_EQ(hex(sysex.front()), "F0 07 0F 00 20 08 00 00 F7");
    EXPECT_EQ(sentParameters(), QStringList());
    EXPECT_EQ(Declaration_Module::CUR_Prg[8], 0);
    EXPECT_EQ(mix.ChnV(8)->ShownValue(58), -30);
}

// The values a block of program 0 puts on a strip stay there: the program-common window's texts,
// its page values and the edit buffer keep the channel's own, and the mixer copies what the strip
// shows. A send the buffer then changes shows in the buffer's unit; the channel's common block
// shown again gives the strip the buffer's values.
TEST_F(MixerWindowTest, ABlockOfProgramZeroShowsOnTheStripAloneUntilTheBufferChanges)
{
    MixerVyxClass &mix = open().Mix();
    VyxProgClass &buffer = Program_Banks_Module::EditBuffer(6);
    for (const auto &[p, v] : { std::pair { 176, 0 }, { 86, 100 }, { 58, -30 } }) {
        buffer.CMN_E[size_t(p)] = v;
        New_ProgramModule::PRG_COM_SET(6, p, v);
    }
    MixerChannelBlock::Channel c;
    c.sendType1 = 1;
    c.values[4] = 50;
    c.values[11] = 20;
    ASSERT_TRUE(mix.ChannelSet(6, MixerChannelBlock::ChannelGet(6, c), true));
    EXPECT_EQ(sentParameters(), QStringList());
    const MixComp &strip = *mix.ChnV(6);
    EXPECT_EQ(strip.Caption(4), QStringLiteral("50 %"));
    EXPECT_EQ(strip.Caption(11), QStringLiteral("20"));
    EXPECT_EQ(New_ProgramModule::QMSCOM[86]->ValueText(6, 0), QByteArray("4 dB"));
    EXPECT_EQ(New_ProgramModule::QMSCOM[176]->ValueText(6, 0), QByteArray("dB"));
    EXPECT_EQ(New_ProgramModule::QMSCOM[58]->ValueText(6, 0), QByteArray("-30"));
    EXPECT_EQ(buffer.CMN_E[176], 0);
    EXPECT_EQ(buffer.CMN_E[86], 100);
    const QByteArray copied = mix.ChannelGet(6);
    EXPECT_EQ(hex(copied.mid(9, 1) + copied.mid(17, 1) + copied.mid(25, 1)), "01 32 14");

    ASSERT_TRUE(ParamDomain::Find(701)->Change(ParamAt { .channel = 6 }, 86, 108));
    EXPECT_EQ(sentParameters().size(), 1);
    EXPECT_EQ(strip.Caption(4), QStringLiteral("12 dB"));
    EXPECT_EQ(strip.Caption(11), QStringLiteral("20"));
    mix.UpChannel(6);
    EXPECT_EQ(strip.Caption(11), QStringLiteral("-30"));
    EXPECT_EQ(hex(mix.ChannelGet(6).mid(25, 1)), "E2");
}

// "Send Channel 7" sends what the strip shows, its send levels with their units.
TEST_F(MixerWindowTest, SendChannelSendsTheStripsValuesTheSendsIncluded)
{
    MixerVyxClass &mix = open().Mix();
    VyxProgClass &buffer = Program_Banks_Module::EditBuffer(6);
    for (const auto &[p, v] : { std::pair { 177, 1 }, { 87, 40 } }) {
        buffer.CMN_E[size_t(p)] = v;
        New_ProgramModule::PRG_COM_SET(6, p, v);
    }
    sentParameters();
    choose(QStringLiteral("Send Channel 7"));
    mix.CommandMenuDump(10, -7);
    const QStringList sent = sentParameters();
    EXPECT_EQ(sent.size(), 15) << sent.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(buffer.CMN_E[177], 1);
    EXPECT_EQ(buffer.CMN_E[87], 40);
    EXPECT_EQ(mix.ChnV(6)->Caption(8), QStringLiteral("40 %"));
}

// A library text cut after 15 + 5 x 100 + 20 bytes applies channels 0-4 and stops at channel 5.
TEST_F(MixerWindowTest, ACutLibraryAppliesItsWholeChannelsAndNamesTheRest)
{
    MixerVyxClass &mix = open().Mix();
    std::array<MixerChannelBlock::Channel, 16> channels {};
    for (MixerChannelBlock::Channel &c : channels) {
        c.program = 5;
        c.values[11] = -20;  // output pan
    }
    const QByteArray text = MixerChannelBlock::PackMixer(0, channels).left(15 + 5 * 100 + 20);
    for (int ch : { 4, 5 }) {
        Declaration_Module::CUR_Prg[size_t(ch)] = 9;
        New_ProgramModule::PRG_COM[size_t(ch)][58] = 3;
    }
    EXPECT_TRUE(mix.LoadMix(text, 0));
    PumpEvents::settle();
    EXPECT_EQ(Declaration_Module::CUR_Prg[4], 5);
    EXPECT_EQ(New_ProgramModule::PRG_COM[4][58], -20);
    EXPECT_EQ(Declaration_Module::CUR_Prg[5], 9);
    EXPECT_EQ(New_ProgramModule::PRG_COM[5][58], 3);
    EXPECT_EQ(ui.messages,
        QStringList { QStringLiteral("This mixer library is cut short: channels 6 to 16 were not loaded.") });

    // Sixteen whole blocks with a damaged closing tag: every channel is applied, and nothing is said.
    ui.messages.clear();
    QByteArray whole = MixerChannelBlock::PackMixer(0, channels);
    whole.replace(1615, 15, "xxxxxxxxxxxxxxx");
    EXPECT_TRUE(mix.LoadMix(whole, 0));
    PumpEvents::settle();
    EXPECT_EQ(Declaration_Module::CUR_Prg[15], 5);
    EXPECT_EQ(New_ProgramModule::PRG_COM[15][58], -20);
    EXPECT_TRUE(ui.messages.isEmpty());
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
    EXPECT_FALSE(WindowOpen<MixerPWindow>());
}

// A program-common parameter message as it goes out with its whole address: DOM 1, LAY 0, SEG,
// INS, PAG, then the value plus 8192 as its high and low seven bits, each a controller change
// on the channel.
std::string commonMessage(int channel, int seg, int ins, int pag, int value)
{
    const int v = value + 8192;
    const int data[][2] = { { 110, 1 }, { 111, 0 }, { 112, seg }, { 113, ins }, { 114, pag },
        { 118, v / 128 }, { 119, v % 128 } };
    QByteArray out;
    for (const auto &[controller, byte] : data) {
        out.append(char(0xB0 + channel));
        out.append(char(controller));
        out.append(char(byte));
    }
    return hex(out);
}

// The strip has no wheel and no key handling: a turn over a knob or the slider, either way and
// with either wheel preference, changes and sends nothing, and the pointer resting on a strip
// control leaves the keys' target as it was. A knob drags up and right, one value a pixel
// counted from the press, whatever the knob preference; the slider follows the pointer's height.
TEST_F(MixerWindowTest, StripTakesNoWheelAndDragsAValueAPixel)
{
    MixerVyxClass &mix = open().Mix();
    const auto preferences = Win_Manage_Module::Pref_Control;
    MixComp *strip = mix.ChnV(3);
    const auto centre = [](int control) {
        const MixerStrip::Control &k = MixerStrip::kStrip[size_t(control)];
        return QPoint(k.left + k.width / 2, k.top + k.height / 2);
    };
    const auto sent = [this] {
        PumpEvents::settle();
        QByteArray out;
        for (const QByteArray &m : std::exchange(sim->received, {}))
            out += m;
        return hex(out);
    };
    for (int control : { 4, 8, 11, 12 })
        for (qint64 preference : { 1, -1 })
            for (int delta : { 120, -120 }) {
                const MixerStrip::Control &k = MixerStrip::kStrip[size_t(control)];
                SCOPED_TRACE(testing::Message()
                    << "control " << control << " preference " << preference << " delta " << delta);
                Win_Manage_Module::Pref_Control[0] = preference;
                ASSERT_TRUE(strip->SendParameter(k.parameter, 10));
                sentParameters();
                New_ProgramModule::ACT_READY = true;
                PointerEvents::Hover(*strip, centre(control));
                const QPoint inWindow = strip->mapTo(strip->window(), centre(control));
                QTest::mouseMove(strip->window()->windowHandle(), inWindow);
                EXPECT_TRUE(New_ProgramModule::ACT_READY);
                // As the window system hands it on: to the window, which finds the strip under it.
                QWheelEvent e(inWindow, strip->window()->mapToGlobal(inWindow), {}, QPoint(0, delta),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(strip->window()->windowHandle(), &e);
                EXPECT_EQ(strip->CommonValue(k.parameter), 10);
                EXPECT_EQ(sent(), "");
            }

    struct Drag
    {
        const char *name;
        int control;
        qint64 from;
        QPoint press;  // from the control's centre
        std::vector<QPoint> moves;  // from the control's top-left corner for the slider, else from the press
        std::string out;
    };
    const Drag drags[] = {
        { "send 1 up 10 and right 3", 4, 40, {}, { { 3, -10 } }, commonMessage(3, 5, 0, 2, 53) },
        { "send 1 down 50", 4, 40, {}, { { 0, 50 } }, commonMessage(3, 5, 0, 2, 0) },
        { "send 1 right 5", 4, 40, {}, { { 5, 0 } }, commonMessage(3, 5, 0, 2, 45) },
        { "pan up 20", 11, 0, {}, { { 0, -20 } }, commonMessage(3, 1, 0, 22, 20) },
        { "send 2 down 50, then further", 8, 40, {}, { { 0, 50 }, { 0, 60 } }, commonMessage(3, 5, 0, 3, 0) },
        { "pan down 40 and left 24, then back", 11, 0, {}, { { -24, 40 }, { 0, 0 } },
            commonMessage(3, 1, 0, 22, -64) + " B3 72 16 B3 76 40 B3 77 00" },
        { "gain 10 below the top, then 137", 12, 0, { 0, -18 }, { { 9, 10 }, { 9, 137 } },
            commonMessage(3, 1, 0, 20, 24) + " B3 72 14 B3 76 3F B3 77 20" },
        // The whole 156 rows of the slider take a press: one 5 rows above its foot drags too.
        { "gain pressed at its foot, then 10 below the top", 12, 0, { 0, 156 / 2 - 5 }, { { 9, 10 } },
            commonMessage(3, 1, 0, 20, 24) },
    };
    // Every button drags alike, and a knob takes a press anywhere strictly inside its rectangle
    // (2, top, 54 x 44): at strip x 3 and x 55 as well as at its centre.
    const struct
    {
        const char *name;
        int control;
        QPoint press;  // in the strip
        Qt::MouseButton button;
        QPoint move;  // from the press
        qint64 after;
    } more[] = {
        { "send 1 with the right button", 4, centre(4), Qt::RightButton, { 0, -10 }, 50 },
        { "pan with the middle button", 11, centre(11), Qt::MiddleButton, { 7, 0 }, 7 },
        { "gain with the right button", 12, centre(12), Qt::RightButton, { 0, 0 }, 24 },
        { "send 2 pressed at x 3", 8, { 3, MixerStrip::kStrip[8].top + 20 }, Qt::LeftButton, { 0, -5 }, 45 },
        { "send 2 pressed at x 55", 8, { 55, MixerStrip::kStrip[8].top + 20 }, Qt::LeftButton, { 4, 0 }, 44 },
        { "pan pressed on its top row", 11, { 30, MixerStrip::kStrip[11].top }, Qt::LeftButton, { 0, -5 },
            0 },
    };
    for (const auto &m : more) {
        SCOPED_TRACE(m.name);
        const MixerStrip::Control &k = MixerStrip::kStrip[size_t(m.control)];
        ASSERT_TRUE(strip->SendParameter(k.parameter, m.control >= 11 ? 0 : 40));
        sent();
        PointerEvents::Press(*strip, m.press, m.button);
        // The gain follows the pointer's height: 10 below the slider's top is its top value.
        const QPoint to = m.control == 12 ? QPoint(k.left + 9, k.top + 10) : m.press + m.move;
        PointerEvents::Send(*strip, QEvent::MouseMove, to, Qt::NoButton, m.button);
        PointerEvents::Send(*strip, QEvent::MouseButtonRelease, to, m.button, Qt::NoButton);
        PumpEvents::settle();
        EXPECT_EQ(strip->CommonValue(k.parameter), m.after);
    }

    for (qint64 mode : { 0, 1, 7 })  // vertical, circular, none the preferences window offers
        for (const Drag &d : drags) {
            const MixerStrip::Control &k = MixerStrip::kStrip[size_t(d.control)];
            SCOPED_TRACE(testing::Message() << d.name << ", knob preference " << mode);
            Win_Manage_Module::Pref_Control[2] = mode;
            ASSERT_TRUE(strip->SendParameter(k.parameter, d.from));
            sent();
            NRPN_Module::NRPN_1 = 0;  // the next message carries its whole address
            const QPoint press = centre(d.control) + d.press;
            const QPoint origin = d.control == 12 ? QPoint(k.left, k.top) : press;
            PointerEvents::Press(*strip, press);
            EXPECT_EQ(sent(), "");  // a press changes nothing
            for (const QPoint &m : d.moves)
                PointerEvents::DragTo(*strip, origin + m);
            PointerEvents::Release(*strip, origin + d.moves.back());
            EXPECT_EQ(sent(), d.out);
        }
    Win_Manage_Module::Pref_Control = preferences;
    for (int parameter : { 86, 87, 58, 55 })
        strip->SendParameter(parameter, 0);  // the edit buffer as the tests after this one expect it
}

// Opening the mixer reads every channel's program common. That closes the program-common and
// layer windows only when some channel, whichever it is, holds an organ program, as any organ
// program shown does; programs of layers leave them open.
TEST_F(MixerWindowTest, OpeningClosesTheProgramWindowsOnlyForAnOrganProgram)
{
    New_ProgramModule::Initialize_QMSLAY();
    MasterDomainHandler::Install();  // the editor's closing of the windows the core names
    for (const bool organ : { false, true }) {
        SCOPED_TRACE(organ);
        commons->organ[5] = organ;
        PrgCOMM().show();
        LAYR().show();
        open();
        EXPECT_EQ(WindowOpen<PrgCOMMWindow>(), !organ);
        EXPECT_EQ(WindowOpen<LAYRWindow>(), !organ);
        MixerP().close();
        PumpEvents::settle();
    }
}

// The pointer crossing a strip, over its controls and between them, leaves the keys with the
// control last hovered in another window: an arrow key the window hands on still steps it.
TEST_F(MixerWindowTest, AStripLeavesTheKeysWithTheControlLastHovered)
{
    MixComp *strip = open().Mix().ChnV(3);
    static constexpr ParamPlace kGain[]
        = { { .number = 55, .left = 5, .top = 5, .width = 60, .height = 80 } };
    ParamPageCanvas page(701, kGain);
    page.SetContext(2, 0);
    page.resize(100, 100);
    page.show();
    PointerEvents::Hover(page, QPoint(35, 45));
    QmSVirPRGCont *gain = page.Control(55);
    ASSERT_EQ(New_ProgramModule::QMSACT, gain);
    ASSERT_TRUE(New_ProgramModule::ACT_READY);

    const MixerStrip::Control &send = MixerStrip::kStrip[4];
    for (const QPoint at : { QPoint(1, 1), QPoint(send.left + 10, send.top + 10), QPoint(30, 360) }) {
        SCOPED_TRACE(testing::Message() << at.x() << "," << at.y());
        QTest::mouseMove(strip->window()->windowHandle(), strip->mapTo(strip->window(), at));
        EXPECT_EQ(New_ProgramModule::QMSACT, gain);
        EXPECT_TRUE(New_ProgramModule::ACT_READY);
    }
    sentParameters();
    const qint64 before = Program_Banks_Module::VyxEDIT[2]->CMN_E[55];
    Win_Manage_Module::Win_Key_Down(nullptr, 2, 0, QByteArray(1, 30));  // up
    EXPECT_EQ(Program_Banks_Module::VyxEDIT[2]->CMN_E[55], before + 1);
    PumpEvents::settle();
    QByteArray out;
    for (const QByteArray &m : std::exchange(sim->received, {}))
        out += m;
    EXPECT_EQ(hex(out), commonMessage(2, 1, 0, 20, int(before + 1)));
}

// A dragged value goes out and comes back through the mixer's own refresh: after each drag step
// the strip paints again the knob or slider and the number under it, which is the value sent
// (pan of strip 0 dragged to -20 shows "-20"). A value turned on another page of the same
// channel (the wheel on a pan knob) shows on the strip the same way.
TEST_F(MixerWindowTest, TheNumberUnderAKnobOrTheSliderFollowsEachDragStepAndAWheelTurn)
{
    MixerVyxClass &mix = open().Mix();
    MixComp *strip = mix.ChnV(0);
    PaintSpy spy(*strip);
    const auto caption = [](int control) {
        const MixerStrip::Control &k = MixerStrip::kStrip[size_t(control)];
        return QRect(2, k.kind == MixerStrip::kSlider ? k.top + k.height + 1 : k.top + 46, 54, 11);
    };
    // Whether the last paints covered the control's number.
    const auto numberPainted = [&](int control) {
        PumpEvents::settle();
        const bool covered = (QRegion(caption(control)) - spy.region).isEmpty();
        spy.clear();
        return covered;
    };
    const struct
    {
        const char *name;
        int control;
        qint64 from;
        QPoint press;  // in the strip
        std::vector<QPoint> steps;  // the pointer's places while it drags
        std::vector<qint64> shown;  // the value after each step
        std::vector<std::string> texts;
    } drags[] = {
        { "pan down 20", 11, 0, { 29, 323 }, { { 29, 333 }, { 29, 343 } }, { -10, -20 }, { "-10", "-20" } },
        { "send 1 up 5 and right 2", 4, 40, { 29, 113 }, { { 31, 108 } }, { 47 }, { "-49 dB" } },
        { "gain to its top, then lower", 12, 0, { 27, 451 }, { { 27, 383 }, { 27, 483 } }, { 24, -68 },
            { "24 dB", "-68 dB" } },
    };
    for (const auto &d : drags) {
        SCOPED_TRACE(d.name);
        const MixerStrip::Control &k = MixerStrip::kStrip[size_t(d.control)];
        ASSERT_TRUE(strip->SendParameter(k.parameter, d.from));
        sentParameters();
        PumpEvents::settle();
        spy.clear();
        PointerEvents::Press(*strip, d.press);
        for (size_t i = 0; i < d.steps.size(); ++i) {
            PointerEvents::DragTo(*strip, d.steps[i]);
            EXPECT_EQ(strip->CommonValue(k.parameter), d.shown[i]);
            EXPECT_EQ(MixerStrip::CaptionText(k.captionKind, d.shown[i]).toStdString(), d.texts[i]);
            EXPECT_TRUE(numberPainted(d.control)) << "step " << i;
        }
        PointerEvents::Release(*strip, d.steps.back());
        EXPECT_EQ(sentParameters().size(), d.steps.size());
    }

    // The pan of channel 0 turned with the wheel on a page of its own.
    static constexpr ParamPlace kPan[] = {
        { .number = 58, .left = 0, .top = 0, .width = 60, .height = 80 },
    };
    ParamPageCanvas page(701, kPan);
    page.SetContext(0, 0);
    page.resize(60, 80);
    page.show();
    ASSERT_TRUE(strip->SendParameter(58, 0));
    sentParameters();
    PumpEvents::settle();
    spy.clear();
    const auto preferences = Win_Manage_Module::Pref_Control;
    Win_Manage_Module::Pref_Control[0] = 1;
    PointerEvents::Hover(page, { 30, 40 });
    PointerEvents::Wheel(page, { 30, 40 }, 120);
    Win_Manage_Module::Pref_Control = preferences;
    EXPECT_EQ(std::abs(strip->CommonValue(58)), 1);  // one step, the way the preference turns it
    EXPECT_EQ(sentParameters().size(), 1);
    EXPECT_TRUE(numberPainted(11));
    strip->SendParameter(58, 0);
    strip->SendParameter(86, 0);
    strip->SendParameter(55, 0);
}

// Off line the mixer asks nothing and says nothing, however often it comes to the front: the
// strips and the program buttons show the channels' edit buffers as they stand.
TEST_F(MixerWindowTest, OffLineTheMixerShowsTheEditBuffersAndAsksNothing)
{
    MIDI_OSX_Module::MIDI_OUT_OSX_DEACTIVATE();
    ASSERT_FALSE(MIDI_Module::HasOutput());
    Mix_Module::ReplyTimeoutMs = 20;
    New_ProgramModule::PRG_COM[3][58] = 12;
    Program_Banks_Module::EditBuffer(3).Rename("Kept Here");
    Declaration_Module::CUR_Prg[3] = 77;
    MixerPWindow &w = open();
    QWidget other;
    for (int i = 0; i < 3; ++i) {
        other.show();
        other.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        QTest::qWait(60);
    }
    Mix_Module::ReplyTimeoutMs = 3000;
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
    EXPECT_FALSE(Mix_Module::Mix_Rec_ON);
    EXPECT_EQ(received(), "");
    EXPECT_EQ(w.Mix().ChnV(3)->CommonValue(58), 12);
    EXPECT_EQ(w.Mix().ChanBut(3)->xNum, QStringLiteral("77"));
    EXPECT_TRUE(w.Mix().ChanBut(3)->nCaption.contains(QStringLiteral("Kept Here")))
        << w.Mix().ChanBut(3)->nCaption.toStdString();
    // Asked for, the read says why it does nothing.
    choose(QStringLiteral("Receive All Channels"));
    w.Mix().CommandMenuDump(10, -7);
    EXPECT_EQ(ui.messages, QStringList { QStringLiteral("No instrument is connected.") });
    w.close();
    Program_Banks_Module::EditBuffer(3).Rename(QByteArray());
}

// An instrument that does not answer is told of once, however often the mixer comes to the front
// and reads again; the strips keep what they show.
TEST_F(MixerWindowTest, AnInstrumentThatDoesNotAnswerIsToldOfOnce)
{
    commons->answers = false;
    Mix_Module::ReplyTimeoutMs = 20;
    MixerPWindow &w = open();
    QWidget other;
    for (int i = 0; i < 3; ++i) {
        other.show();
        other.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        PumpEvents::until([] { return !Mix_Module::Mix_Rec_ON && Mix_Module::Mix_Waiting < 0; }, 2000);
    }
    Mix_Module::ReplyTimeoutMs = 3000;
    EXPECT_EQ(ui.messages,
        QStringList { QStringLiteral(
            "The instrument did not send the program of channel 1: the mixer was not read completely.") });
    w.close();
}

namespace {

// One drawn control of a family, made fresh for a turn: the widget the wheel turns, where, and
// the value it reports (or holds) after it.
struct WheelProbe
{
    std::unique_ptr<QWidget> host;
    QWidget *target = nullptr;
    QPoint at;
    qint64 before = 0;
    std::function<qint64()> value;
    // The envelope group sliders step with the turn alone: a notch down raises them whatever the
    // wheel preference says.
    bool followsPreference = true;
};

// The value a control last reported through a signal of one value, or where it started.
template <typename Control, typename Signal>
std::function<qint64()> lastReported(Control *c, Signal signal, qint64 start)
{
    auto last = std::make_shared<qint64>(start);
    QObject::connect(c, signal, c, [last](qint64 v) { *last = v; });
    return [last] { return *last; };
}

// A zone strip set to low..high, shown, with the pointer resting on the plate at `at` (the strip
// turns the end whose plate the pointer is on); it reports that end through `signal`.
template <typename Strip, typename Signal>
WheelProbe zoneStrip(QSize size, qint64 low, qint64 high, QPoint at, qint64 before, Signal signal)
{
    WheelProbe p;
    auto *z = new Strip;
    p.host.reset(z);
    z->resize(size);
    z->Set_Zone(low, high);
    z->show();
    p.target = z;
    p.at = at;
    PointerEvents::Hover(*z, p.at);
    p.before = before;
    p.value = lastReported(z, signal, before);
    return p;
}

// A canvas parameter control of `size`, set up by `setUp`, shown at `before`, with the pointer
// at `at`; it reports through ValueChanged.
template <typename Control>
std::function<WheelProbe()> canvasControl(
    QSize size, QPoint at, qint64 before, std::function<void(Control &)> setUp)
{
    return [=] {
        WheelProbe p;
        auto *s = new Control;
        p.host.reset(s);
        s->resize(size);
        setUp(*s);
        s->Init();
        s->show();
        s->SetValue(before);
        p.target = s;
        p.at = at;
        p.before = before;
        p.value = lastReported(s, &CanvasParameter::ValueChanged, before);
        return p;
    };
}

}  // namespace

// One wheel rule for every drawn control that takes the wheel (the mixer strips take none): each
// family steps up by one for a notch down with "Scroll Down to Increase values" and for a notch
// up with "Scroll Up to Increase values", and down by one the other way round. The envelope group
// sliders alone step up for a notch down and down for a notch up under either preference.
TEST_F(MixerWindowTest, EveryDrawnControlFamilyTurnsByTheOneWheelRule)
{
    Visual_Par_Module::LoadAllControlSupport();
    const auto preferences = Win_Manage_Module::Pref_Control;
    struct Family
    {
        const char *name;
        std::function<WheelProbe()> make;
    };
    const Family families[] = {
        { "horizontal slider",
            [] {
                WheelProbe p;
                auto *s = new HSlider;
                p.host.reset(s);
                s->setGeometry(0, 0, 130, 12);
                s->setMax(251);
                s->setMin(133);
                s->setValue(190);
                s->show();
                p.target = s;
                p.at = QPoint(10, 5);
                p.before = 190;
                p.value = [s] { return s->Value(); };
                return p;
            } },
        { "envelope slider",
            [] {
                WheelProbe p;
                auto *s = new SMSlidVClass;
                p.host.reset(s);
                s->CntType = 1;
                s->resize(424, 10);
                s->Min = 0;
                s->Max = 103;
                s->Index = 0;
                s->show();
                s->setValue(50);
                p.target = s;
                p.at = QPoint(50, 5);
                p.before = 50;
                p.value = [s] { return s->Value(); };
                p.followsPreference = false;
                return p;
            } },
        { "canvas slider",
            canvasControl<ParameterANY>({ 50, 174 }, { 25, 80 }, 64,
                [](ParameterANY &s) {
                    s.CntType = CanvasParameter::kSliderV;
                    s.Max = 127;
                    s.Index = 0;
                }) },
        { "canvas layer field",  // a plain value of the layer matrix's kind
            canvasControl<ParameterLAY>({ 171, 19 }, { 150, 9 }, 5,
                [](ParameterLAY &s) {
                    s.CntType = CanvasParameter::kText;
                    s.Align = 1;
                    s.ValueLabWidth = 170;
                    s.Domain = 1;
                    s.Max = 10;
                }) },
        { "layer overview master knob",
            canvasControl<ParameterLAYM>({ 132, 78 }, { 66, 40 }, 0,
                [](ParameterLAYM &s) {
                    s.CntType = CanvasParameter::kKnob;
                    s.Domain = 1;
                    s.Min = -96;
                    s.Max = 24;
                }) },
        { "setup per-key box",
            canvasControl<ParameterSTP>({ 80, 30 }, { 40, 20 }, 60,
                [](ParameterSTP &s) {
                    s.CntType = CanvasParameter::kValueBox;
                    s.ValueLabWidth = 40;
                    s.Max = 127;
                    s.Index = 0;
                }) },
        { "controller sliders window slider",
            [] {
                WheelProbe p;
                auto *w = new CCSlidersWindow;
                p.host.reset(w);
                w->NoDump = true;
                w->ShowMe();
                CCSlidersWindow::ParS *s = w->Slider(2);
                s->SetValue(64);
                p.target = s;
                p.at = QPoint(25, 80);
                p.before = 64;
                p.value = lastReported(s, &CanvasParameter::ValueChanged, 64);
                return p;
            } },
        { "parameter row",
            [] {
                WheelProbe p;
                auto *row = new ParControlRow;
                p.host.reset(row);
                row->setGeometry(0, 0, 944, 114);
                row->CntType = 3;
                row->ParamType = 3;
                row->Min = -1;
                row->Max = 120;
                row->NumbOfControls = 15;
                row->CWidth = 52;
                row->Cwspace = 59;
                row->ValueLabWidth = 50;
                row->ifAux = 13;
                row->HasBottom = row->HadTop = true;
                QObject::connect(row, &ParControlRow::MakeEraser, row, [row](qint64 w, qint64 h) {
                    row->LabP = QImage(int(w), int(h), QImage::Format_ARGB32);
                    row->LabP.fill(Qt::black);
                });
                row->Initialize();
                row->SetValue(4, 50);
                auto last = std::make_shared<qint64>(50);
                QObject::connect(row, &ParControlRow::ValueChanged, row, [last](qint64 i, qint64 v) {
                    if (i == 4)
                        *last = v;
                });
                row->show();
                p.target = row;
                p.at = QPoint(4 * 59 + 20, 50);
                p.before = 50;
                p.value = [last] { return *last; };
                return p;
            } },
        { "number selector",
            [] {
                WheelProbe p;
                auto *host = new QWidget;
                p.host.reset(host);
                auto *s = new JustCont(host);
                s->CommandType = 2;
                s->Align = 1;
                s->ValueLabWidth = 70;
                s->SliderSize = 100;
                s->setGeometry(10, 10, 70, 20);
                s->SetMinMax(0, 10);
                s->SetValue(5);
                host->show();
                p.target = s;
                p.at = QPoint(50, 10);
                p.before = 5;
                p.value = lastReported(s, &JustCont::ValueChanged, 5);
                return p;
            } },
        { "key zone strip",  // on the high key's plate
            [] {
                return zoneStrip<ZoneKeyClass>(
                    QSize(335, 18), 60, 100, QPoint(320, 5), 100, &ZoneKeyClass::ValueChangedR);
            } },
        { "velocity zone strip",  // on the low velocity's plate
            [] {
                return zoneStrip<ZoneVelClass>(
                    QSize(55, 150), 5, 90, QPoint(30, 140), 5, &ZoneVelClass::ValueChangedB);
            } },
        { "virtual piano modulation strip",
            [] {
                WheelProbe p;
                auto *s = new ParameterP(ParameterP::kModulation, 0, 127);
                p.host.reset(s);
                s->SetValue(50);
                s->show();
                p.target = s;
                p.at = QPoint(8, 40);
                p.before = 50;
                p.value = [s] { return s->Value; };
                return p;
            } },
        { "pattern step slider",  // the third step
            [] {
                WheelProbe p;
                auto *s = new SliderGroupClass;
                p.host.reset(s);
                s->ChangeCols(8);
                s->SetValue(2, 10);
                s->show();
                p.target = s;
                p.at = QPoint(2 * s->StepSize + 5, 100);
                p.before = 10;
                p.value = [s] { return s->Value[2]; };
                return p;
            } },
        { "key map range",  // the low key of the first row, in the left half
            [] {
                WheelProbe p;
                auto *z = new KeyZoneClass;
                p.host.reset(z);
                z->SetValueLR(0, 100, 20);
                z->show();
                p.target = z;
                p.at = QPoint(100, 45);
                PointerEvents::Hover(*z, p.at);  // the wheel turns the row the pointer rests on
                p.before = 20;
                p.value = [z] { return z->ValueL[0]; };
                return p;
            } },
    };
    struct Turn
    {
        qint64 preference;
        int qtDelta;  // positive away from the user (up)
        qint64 step;
    };
    const Turn turns[] = { { 1, -120, 1 }, { 1, 120, -1 }, { -1, 120, 1 }, { -1, -120, -1 } };
    for (const Family &f : families)
        for (const Turn &t : turns) {
            SCOPED_TRACE(
                testing::Message() << f.name << ", preference " << t.preference << ", delta " << t.qtDelta);
            Win_Manage_Module::Pref_Control[0] = t.preference;
            WheelProbe p = f.make();
            ASSERT_EQ(p.value(), p.before);
            QWheelEvent e(p.at, p.target->mapToGlobal(p.at), {}, QPoint(0, t.qtDelta), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(p.target, &e);
            const qint64 step = p.followsPreference ? t.step : (t.qtDelta < 0 ? 1 : -1);
            EXPECT_EQ(p.value(), p.before + step);
        }
    Win_Manage_Module::Pref_Control = preferences;
}

// A program chosen for a zone while the mixer is open shows on that zone's program button and
// category strip, and on no other; with the mixer closed nothing is asked of it.
TEST_F(MixerWindowTest, AProgramChosenForAZoneShowsOnItsColumn)
{
    StoreProgram(300, "Strings", 9);
    MixerPWindow &w = open();
    MixerVyxClass &mix = w.Mix();
    const QString before = mix.MixCat(4)->CatCap;
    Setup_Menu_Module::SelectPrgForSetup(3, 300);
    EXPECT_EQ(mix.ChanBut(3)->nCaption, QStringLiteral("Strings"));
    EXPECT_EQ(mix.ChanBut(3)->xNum, QStringLiteral("300"));
    EXPECT_EQ(mix.MixCat(3)->CatCap, Program_Banks_Module::CategoryPrg_M[9]);
    EXPECT_NE(mix.ChanBut(4)->nCaption, QStringLiteral("Strings"));
    EXPECT_EQ(mix.MixCat(4)->CatCap, before);
    w.close();
    PumpEvents::settle();
    Setup_Menu_Module::SelectPrgForSetup(3, 300);  // no mixer: nothing missing, nothing shown
}
