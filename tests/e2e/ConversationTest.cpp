#include <QSignalSpy>

#include "EditorSession.h"
#include "HexBytes.h"
#include "app/Declaration_Module.h"
#include "app/Global_Module.h"
#include "app/Notify.h"
#include "mainwindow/HMAIN.h"
#include "midi/MIDI_Module.h"
#include "model/MIDI_codec_Module.h"
#include "model/MasterClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "protocol/NRPN_Module.h"

namespace {

QByteArray pattern(int size, int seed)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 13 + seed) % 128);
    return b;
}

QByteArray layerImage(VyxProgClass &buffer, int layer)
{
    LayerIntClass copy = buffer.LAY_X.at(size_t(layer));
    return copy.Collect_Layer(layer);
}

}  // namespace

// The editor finds the instrument on the ports of last time, asks who it is, goes on line on the
// answer and asks for the master MIDI settings, which land in its master buffer.
TEST_F(EditorSession, StartUpFindsTheInstrumentGoesOnLineAndReadsTheMasterMidiSettings)
{
    const QByteArray masterBlock = pattern(100, 5);
    editBuffers->master[{0, 0}] = MIDI_codec_Module::Data_Pack(masterBlock);
    QSignalSpy online(&NOTIFY(), &Notify::midiOnLine);

    ASSERT_TRUE(peer->isListenedTo());
    EXPECT_FALSE(Global_Module::offline);
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(pumpUntil([&] { return Vyx_Program_Setup_Module::VyxMASTER()->DAT_M == masterBlock; }));

    const QByteArray identity = bytes("F0 7E 7F 06 01 F7");
    const QByteArray askMaster = bytes("F0 07 0F 00 04 00 00 00 00 00 00 F7");
    ASSERT_TRUE(sim->received.contains(identity));
    ASSERT_TRUE(sim->received.contains(askMaster));
    EXPECT_LT(sim->received.indexOf(identity), sim->received.indexOf(askMaster));
    ASSERT_EQ(online.size(), 1);
    EXPECT_EQ(online.first().first().toString(), " Halvorne VyxK OS Software version: 1.02");
    EXPECT_EQ(MIDI_Module::MIDI_OUT_STRING, kInstrument);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// A model the editor does not work with is told to the user, and then the editor quits; it never
// counted as connected.
TEST_F(EditorSession, StartUpWithARefusedModelSaysWhyAndQuits)
{
    sim->model = 0x0A;
    HMAIN().showMe();
    ASSERT_TRUE(pumpUntil([&] { return !ui.messages.isEmpty(); }));
    EXPECT_EQ(ui.messages, QStringList{"This vesion will not work correctly with the VyxLE."});
    EXPECT_EQ(ui.quits, 1);
    EXPECT_FALSE(Global_Module::offline);
}

// Program 1024 on channel 2: the program change command goes out, the instrument takes the stored
// program into that channel, and the editor's buffer of channel 2 ends up with its common block
// and every layer, byte for byte.
TEST_F(EditorSession, ProgramOnChannelTwoFillsItsEditBufferWithCommonAndEveryLayer)
{
    const SimProgramStore::Program program = SimProgramStore::factoryProgram(1024, 3);
    programs->programs[1024] = program;
    ASSERT_TRUE(goOnLine());

    ASSERT_TRUE(selectProgram(1, 1024));

    // The instrument's side.
    EXPECT_TRUE(sim->received.contains(bytes("F0 07 0F 00 20 01 08 00 F7")));
    EXPECT_EQ(programs->changes, (QList<QPair<int, int>>{{1, 1024}}));
    EXPECT_EQ(parameters->common[1], program.common);
    EXPECT_EQ(requestsFor(1, 0), 1);
    EXPECT_EQ(requestsFor(1, 1), 3);
    // The editor's side.
    VyxProgClass &buffer = Program_Banks_Module::EditBuffer(1);
    EXPECT_EQ(Declaration_Module::CUR_Prg[1], 1024);
    EXPECT_EQ(buffer.pName, program.name);
    EXPECT_EQ(buffer.DAT_C, program.common);
    EXPECT_EQ(buffer.ProgramLayerNo, 3);
    for (int l = 0; l < 3; ++l)
        EXPECT_EQ(layerImage(buffer, l), program.layers[l]) << "layer " << l;
    EXPECT_EQ(buffer.DAT_I, program.info.mid(4));
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// A layer parameter and a program-common parameter leave as controller messages 110-114, 118 and
// 119 on the channel, and the instrument's edit buffer ends up as the editor's.
TEST_F(EditorSession, ParameterChangesLeaveAsControllersAndChangeTheInstrumentsBuffer)
{
    programs->programs[1024] = SimProgramStore::factoryProgram(1024, 3);
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(1, 1024));
    VyxProgClass &buffer = Program_Banks_Module::EditBuffer(1);
    sim->received.clear();

    buffer.LAY_X[2].SetValue(76, -11);  // level of layer 3
    ASSERT_TRUE(NRPN_Module::Send_NRPN_Layer(1, 2, 76, -11));
    buffer.CMN_E[38] = 20;  // portamento rate
    ASSERT_TRUE(NRPN_Module::Send_NRPN_Prg(1, 0, 38, 20));
    settle();

    // On the wire: controllers only, on channel 2, ending each change with its value
    // (-11 + 8192 = 63 * 128 + 117, then 20 + 8192 = 64 * 128 + 20).
    ASSERT_FALSE(sim->received.isEmpty());
    for (const QByteArray &m : sim->received) {
        ASSERT_EQ(m.size(), 3) << m.toHex(' ').toStdString();
        EXPECT_EQ(uchar(m[0]), 0xB1);
        EXPECT_TRUE(QList<int>({110, 111, 112, 113, 114, 118, 119}).contains(uchar(m[1]))) << int(uchar(m[1]));
    }
    const QList<QByteArray> values = [&] {
        QList<QByteArray> v;
        for (const QByteArray &m : sim->received)
            if (uchar(m[1]) >= 118)
                v.append(m);
        return v;
    }();
    EXPECT_EQ(values, (QList<QByteArray>{bytes("B1 76 3F"), bytes("B1 77 75"), bytes("B1 76 40"), bytes("B1 77 14")}));

    // The instrument's buffer now holds the editor's values.
    EXPECT_EQ(parameters->applied, 2);
    EXPECT_EQ(parameters->unknown, 0);
    EXPECT_EQ(parameters->layerValue(1, 2, 76), -11);
    EXPECT_EQ(parameters->layers[1][2], layerImage(buffer, 2));
    EXPECT_EQ(uchar(parameters->common[1][38]), 20);
}
