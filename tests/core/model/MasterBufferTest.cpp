#include <QSignalSpy>

#include "HexBytes.h"
#include "ModelFixture.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "listmode/VIMS_Module.h"
#include "listmode/VimClass.h"
#include "model/MIDI_codec_Module.h"
#include "model/MasterClass.h"
#include "model/Select_Prg_Program.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "shell/Win_Manage_Module.h"

using MIDI_codec_Module::Data_Pack;

class MasterBuffer : public ModelFixture
{
protected:
    MasterClass &master() { return *Vyx_Program_Setup_Module::VyxMASTER(); }
};

TEST_F(MasterBuffer, FXParameterStoreAndAddress)
{
    struct Case { int p; qint64 v; int at; const char *stored; const char *sent; };
    const Case cases[] = {
        { 50, -1, 50, "FF FF", "0 15 0 1 8 2 -1" },
        { 50, 7, 50, "00 07", "0 15 0 1 8 2 7" },
        { 162, 300, 162, "01 2C", "0 15 0 0 0 0 300" },
        { 191, -3, 190, "FF FD", "0 15 0 3 0 4 -3" },
        { 233, 5, 232, "00 05", "0 15 0 5 0 4 5" },
        { 5, 1, 5, "01", "0 15 0 1 3 0 1" },
        { 20, 9, 20, "09", nullptr },  // a byte without a parameter message: kept, never sent at 0 0 0
        { 282, 1, 282, "01", "0 15 0 0 0 8 1" },
        { 100, 4, 100, "00 04", "0 15 0 1 1 4 4" },
    };
    for (const Case &c : cases) {
        master().UpdFX(c.p, c.v);
        const QByteArray want = bytes(c.stored);
        EXPECT_EQ(hex(master().DAT_F.mid(c.at, want.size())), c.stored) << c.p;
        EXPECT_EQ(takeParameters(), c.sent ? QStringList { QString::fromLatin1(c.sent) } : QStringList {})
            << c.p;
    }
    // An EQ parameter without an address (even number) is stored and not sent.
    master().UpdFX(190, 2);
    EXPECT_TRUE(takeParameters().isEmpty());
    EXPECT_EQ(master().PackFX(), Data_Pack(master().DAT_F));
    master().UpdFX(600, 1);
    EXPECT_EQ(master().DAT_F.size(), 500);
}

TEST_F(MasterBuffer, MidiAndCommonParameters)
{
    master().UpdMM(42, 3);
    master().UpdMM(62, 4);
    master().UpdMM(70, 5);
    master().UpdMM(44, 1);
    master().UpdMM(1, 1);
    master().UpdMM(3, 1);
    EXPECT_EQ(takeParameters(), (QStringList{"0 14 0 1 0 0 3", "0 14 0 1 0 15 4", "0 14 0 0 0 22 5"}));
}

TEST_F(MasterBuffer, RepliesReplaceTheirBlocks)
{
    QSignalSpy edit(&NOTIFY(), &Notify::masterEditStateChanged);
    const QByteArray fxBlock = patternBlock(319, 4);
    master().SetFX(Data_Pack(fxBlock));
    EXPECT_EQ(master().DAT_F, fxBlock);
    EXPECT_EQ(master().FXData, Data_Pack(fxBlock));
    master().SetMM(Data_Pack(bytes("01 02 03")));
    EXPECT_EQ(hex(master().DAT_M), "01 02 03");

    QByteArray state(504, '\0');
    state.replace(2, 2, bytes("01 02"));
    state.replace(466, 4, bytes("00 00 01 02"));
    state.replace(470, 4, bytes("00 01 00 00"));
    state.replace(474, 4, bytes("FF FF FF FF"));
    state[502] = 9;
    const int setupBefore = Declaration_Module::CUR_SetNo;
    takeSysex();
    master().setEDIT(Data_Pack(state));
    EXPECT_EQ(edit.count(), 1);
    EXPECT_EQ(master().get_Ed_last_setup(), 258);
    EXPECT_EQ(master().get_Ed_ctl_keymap_display_mode(), 258);
    EXPECT_EQ(master().get_Ed_last_qa_bank(), -1);
    EXPECT_EQ(master().get_Ed_category_buttons_mode(), -1);
    EXPECT_EQ(master().get_Ed_show_rt_controllers(), 9);
    EXPECT_EQ(master().get_Ed_last_program_in_bank(3), 0);
    // In program mode reading the editor state never switches the instrument.
    EXPECT_EQ(Declaration_Module::CUR_SetNo, setupBefore);
    EXPECT_TRUE(vyx->takeReceived().isEmpty());
}

// In setup mode the editor state takes the instrument to the setup it names (258: bank 2, number
// 2) and asks for its base and summary, whatever number the field holds: 0 (the edit buffer's
// requests) and 3000 (past the store's setups) are selected alike.
TEST_F(MasterBuffer, EditorStateInSetupModeSelectsItsSetup)
{
    struct Case { const char *field; int id; QStringList sent; };
    const Case cases[] = {
        { "01 02", 258, { "F0 07 0F 00 11 02 02 F7", "F0 07 0F 00 0B 02 02 20 00 00 00 F7",
                            "F0 07 0F 00 0B 02 02 20 03 00 00 F7" } },
        { "00 00", 0, { "F0 07 0F 00 11 00 00 F7", "F0 07 0F 00 0B 00 00 00 00 00 00 F7",
                          "F0 07 0F 00 0B 00 00 00 03 00 00 F7" } },
        { "0B B8", 3000, { "F0 07 0F 00 11 17 38 F7", "F0 07 0F 00 0B 17 38 20 00 00 00 F7",
                             "F0 07 0F 00 0B 17 38 20 03 00 00 F7" } },
    };
    Declaration_Module::Vyx_Mode = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        QByteArray state(504, '\0');
        state.replace(2, 2, bytes(c.field));
        takeSysex();
        master().setEDIT(Data_Pack(state));
        QStringList sent;
        for (const QByteArray &m : takeSysex())
            sent << QString::fromStdString(hex(m));
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(Declaration_Module::CUR_SetNo, c.id);
    }
    Declaration_Module::Vyx_Mode = 0;
}

// A field or an FX parameter whose bytes run past the current end of its block fails there: the
// bytes stored before stay and nothing is sent. In setup mode an editor state too short to name a
// setup selects none.
TEST_F(MasterBuffer, AnAccessPastTheBlockKeepsWhatWasStoredAndSendsNothing)
{
    struct Case
    {
        const char *what;
        int length;  // of the FX block
        int p;
        qint64 v;
        int at;
        const char *stored;
    };
    const Case cases[] = {
        { "162 with its low byte past the end", 163, 162, 300, 161, "00 01" },
        { "a pair of 34-96 with its second byte past the end", 51, 50, -1, 49, "00 FF" },
        { "an EQ value with its own byte past the end", 191, 191, -3, 189, "00 FF" },
        { "a byte past the end", 20, 20, 9, 18, "00 00" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        master().DAT_F = QByteArray(c.length, '\0');
        master().UpdFX(c.p, c.v);
        EXPECT_EQ(master().DAT_F.size(), c.length);
        EXPECT_EQ(hex(master().DAT_F.mid(c.at, 2)), c.stored);
        EXPECT_TRUE(takeParameters().isEmpty());
    }

    // Before any editor-state reply the block holds 200 bytes: the fields from 466 on read nothing.
    EXPECT_EQ(master().DAT_E.size(), 200);
    EXPECT_EQ(master().get_Ed_last_setup(), 0);
    EXPECT_EQ(master().get_Ed_ctl_keymap_display_mode(), std::nullopt);
    EXPECT_EQ(master().get_Ed_show_rt_controllers(), std::nullopt);
    QByteArray state(470, '\0');
    state[466] = 1;  // the field's first byte decides it alone
    master().DAT_E = state;
    EXPECT_EQ(master().get_Ed_ctl_keymap_display_mode(), -1);
    state[466] = 0;
    master().DAT_E = state;
    EXPECT_EQ(master().get_Ed_ctl_keymap_display_mode(), 0);
    master().DAT_E = state.left(469);
    EXPECT_EQ(master().get_Ed_ctl_keymap_display_mode(), std::nullopt);

    Declaration_Module::Vyx_Mode = 1;
    const int setupBefore = Declaration_Module::CUR_SetNo;
    for (const char *reply : { "", "00", "00 00 01" }) {
        SCOPED_TRACE(reply);
        takeSysex();
        master().setEDIT(Data_Pack(bytes(reply)));
        ASSERT_LT(master().DAT_E.size(), 4);
        EXPECT_TRUE(takeSysex().isEmpty());
        EXPECT_EQ(Declaration_Module::CUR_SetNo, setupBefore);
    }
    Declaration_Module::Vyx_Mode = 0;
}

TEST_F(MasterBuffer, ChannelProgramReply)
{
    QByteArray v(128, '\0');
    for (int n = 0; n < 16; ++n)
        v[8 * n + 3] = char(n + 10);
    v[8 * 3 + 2] = 0x01;
    v[8 * 3 + 3] = 0x05;
    v[8 * 3 + 4] = char(0xC8);
    v[8 * 3 + 5] = char(0x80);
    v[8 * 3 + 6] = char(0xFF);
    v[8 * 4 + 5] = 0x7F;
    v[8 * 5 + 2] = char(0x7F);   // program 32522: the store has no slot for it
    v[8 * 6 + 2] = 0x0C;         // 3200, a board program
    v[8 * 6 + 3] = char(0x80);
    v[8 * 7 + 2] = 0x10;         // 4100, a program of the GM bank
    v[8 * 7 + 3] = 0x04;
    v[8 * 3 + 0] = v[8 * 3 + 1] = v[8 * 3 + 7] = char(0x55);
    Declaration_Module::CUR_CHANNEL = 3;
    Declaration_Module::Vyx_Mode = 0;
    Vyx_Program_Setup_Module::VyxOBJ()->Program(261).CopyFrom(NameField("Strings", 20));
    Vyx_Program_Setup_Module::VyxOBJ()->Program(4100).CopyFrom(NameField("GM Piano", 20));
    VIMS_Module::VIMC = std::make_unique<VimClass>();
    QSignalSpy changed(&NOTIFY(), &Notify::programSelected);
    master().VolpData = Data_Pack(v);
    master().UnpackVolp();
    EXPECT_EQ(Declaration_Module::CUR_Prg[3], 261);
    EXPECT_EQ(Declaration_Module::CUR_Prg[0], 10);
    EXPECT_EQ(Declaration_Module::CUR_Prg[5], 1);
    EXPECT_EQ(Declaration_Module::CUR_Prg[6], 3200);
    EXPECT_EQ(Declaration_Module::CUR_Prg[7], 4100);
    // The spoken list mode names every channel by its program's bank, number and name.
    EXPECT_EQ(VIMS_Module::VIMC->ChanName[3], QStringLiteral("CKS: 005   Strings"));
    EXPECT_EQ(VIMS_Module::VIMC->ChanName[7],
        Vyx_Program_Setup_Module::BANKNOPROGNO(4100) + QStringLiteral("GM Piano"));
    VIMS_Module::VIMC.reset();
    EXPECT_EQ(master().MasterEnable[3], 200);
    EXPECT_EQ(master().MasterPan[3], -128);
    EXPECT_EQ(master().MasterVolume[3], -1);
    EXPECT_EQ(master().MasterPan[4], 127);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(1).toInt(), 261);

    EXPECT_EQ(MasterClass::ChannelCaption(3), QStringLiteral("04:  CKS: 005   Strings"));

    // In setup mode a changed program selects nothing.
    Declaration_Module::Vyx_Mode = 1;
    v[8 * 3 + 3] = 0x06;
    master().VolpData = Data_Pack(v);
    master().UnpackVolp();
    EXPECT_EQ(changed.count(), 1);
    Declaration_Module::Vyx_Mode = 0;

    // A short reply reads zeros for the channels it does not reach.
    master().VolpData = Data_Pack(v.left(20));
    master().UnpackVolp();
    EXPECT_EQ(Declaration_Module::CUR_Prg[0], 10);
    EXPECT_EQ(Declaration_Module::CUR_Prg[15], 0);
}

// The first report makes the instrument's program current, also when it is the one the editor
// started with; a later report that leaves it unchanged selects nothing.
TEST_F(MasterBuffer, TheFirstReportMakesTheChannelsProgramCurrent)
{
    QByteArray v(128, '\0');
    v[3] = 0x01;  // channel 1 plays program 1
    Declaration_Module::CUR_CHANNEL = 0;
    Declaration_Module::CUR_Prg[0] = 1;
    Declaration_Module::Vyx_Mode = 0;
    Vyx_Program_Setup_Module::Loaded_PN = false;
    QSignalSpy shown(&NOTIFY(), &Notify::channelProgramShown);
    master().VolpData = Data_Pack(v);
    master().UnpackVolp();
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(1).toInt(), 1);
    EXPECT_TRUE(Vyx_Program_Setup_Module::Loaded_PN);
    master().UnpackVolp();
    EXPECT_EQ(shown.count(), 1);
}
