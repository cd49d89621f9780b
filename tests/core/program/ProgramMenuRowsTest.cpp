#include <QScopeGuard>
#include <QSignalSpy>
#include <utility>

#include "app/Notify.h"
#include "core/protocol/EditProtocolFixture.h"
#include "librarian/Lib_Prg_Module.h"
#include "model/MIDI_codec_Module.h"
#include "model/ObjProgramClass.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/Copy_Module.h"
#include "program/Program_Menu_Module.h"
#include "protocol/M_REC_SM_Module.h"
#include "protocol/SpoolClass.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "shell/Win_Manage_Module.h"
#include "app/Declaration_Module.h"

using namespace Program_Menu_Module;

namespace {

using Rows = QList<MenuRow>;

// A common payload as the instrument sends it: the name, then the packed block (byte 132 marks
// an organ program).
QByteArray commonPayload(const char *name, bool organ = false, char fill = 0)
{
    QByteArray block(VyxProgClass::kCommonSize, fill);
    block[132] = organ ? char(VyxProgClass::kOrganMark) : 0;
    return QByteArray(name).leftJustified(20, '\0', true) + MIDI_codec_Module::Data_Pack(block);
}

class ProgramMenus : public EditProtocolFixture
{
protected:
    void SetUp() override
    {
        EditProtocolFixture::SetUp();
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
        Copy_Module::Reset();
    }
    void TearDown() override
    {
        Copy_Module::Reset();
        EditProtocolFixture::TearDown();
    }
};

}  // namespace

TEST(ProgramMenuRows, FileMenus)
{
    EXPECT_EQ(FileRows("  Grand Piano  "),
        (Rows { { "Save Program : Grand Piano As...", 1 }, { "Load Program ", 2 }, { "-", 0 },
            { "Initial Program ", 3 } }));
    EXPECT_EQ(QrnFileRows(" Drawbars "),
        (Rows { { "Save Qrn Program: Drawbars", 1 }, { "Load Qrn Program ", 2 } }));
}

TEST(ProgramMenuRows, EditMenuFollowsTheClipboards)
{
    const QByteArray strings = QByteArray("Strings").leftJustified(20, ' ') + char(3) + "record";
    const QByteArray common = QByteArray("Brass").leftJustified(20, '\0') + "block";
    struct Case
    {
        const char *what;
        QByteArray program, common;
        Rows rows;
    };
    const Case cases[] = {
        { "both empty", {}, {},
            { { "Copy Program", 3 }, { "", 0 }, { "-", 0 }, { "Copy Program Common", 1 }, { "", 0 },
                { "Add to Program Library", 10 } } },
        { "a program", strings, {},
            { { "Copy Program", 3 }, { "Paste Strings             ", 4 }, { "-", 0 },
                { "Copy Program Common", 1 }, { "", 0 }, { "Add to Program Library", 10 } } },
        { "a common block", {}, common,
            { { "Copy Program", 3 }, { "", 0 }, { "-", 0 }, { "Copy Program Common", 1 },
                { "Paste 'Brass' Common", 2 }, { "Add to Program Library", 10 } } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(EditRows(c.program, c.common), c.rows);
    }
    // A name of 7 characters shows with 13 blanks.
    EXPECT_EQ(EditRows(strings, {})[1].text, QStringLiteral("Paste Strings") + QString(13, ' '));
}

// The organ Edit menu offers only an organ program copied from an edit buffer for pasting; an
// organ program copied from the stored banks is a stored image, which is not offered.
TEST_F(ProgramMenus, OrganEditMenuPastesOrganProgramsOnly)
{
    const Rows empty { { "Copy Qrn Program", 3 }, { "", 0 }, { "Add to Program Library", 10 } };
    EXPECT_EQ(QrnEditRows({}), empty);

    edit(0).Unpack_Common(commonPayload("Piano"));
    edit(1).Unpack_Common(commonPayload("Tonewheel", true));
    EXPECT_EQ(QrnEditRows(Copy_Module::Format_Program_Fun(0, 0)), empty);
    const QByteArray organ = Copy_Module::Format_Program_Fun(1, 0);
    EXPECT_EQ(QrnEditRows(organ)[1], (MenuRow { "Paste Tonewheel           ", 4 }));

    // From the stored banks, as a stored image.
    ObjProgramClass &stored = Vyx_Program_Setup_Module::VyxOBJ()->Program(12);
    stored.CopyFrom(edit(1).Render_Obj());
    EXPECT_EQ(QrnEditRows(Copy_Module::Format_Program_Fun(0, 12)), empty);
    // The program window's Edit menu offers it all the same.
    EXPECT_EQ(EditRows(Copy_Module::Format_Program_Fun(0, 12), {})[1].tag, 4);
}

// Pasting the common block keeps the target's name and layer count and goes as one message,
// which the editor's own buffer takes back.
TEST_F(ProgramMenus, PasteCommonKeepsNameAndLayerCount)
{
    edit(2).Unpack_Common(commonPayload("Source", false, 5));
    CopyProgramCommon(2);
    EXPECT_EQ(CommonClipName(Copy_Module::Copy_ProgCom), "Source");
    EXPECT_EQ(EditRows({}, Copy_Module::Copy_ProgCom)[4].text, "Paste 'Source' Common");

    edit(4).Unpack_Common(commonPayload("Target"));
    edit(4).ProgramLayerNo = 3;
    takeSysex();
    PasteEditProg(4);
    const QList<QByteArray> sent = takeSysex();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(uchar(sent[0][7]), 4);
    EXPECT_EQ(edit(4).ProgramName(), "Target");
    EXPECT_EQ(edit(4).ProgramLayerNo, 3);
    EXPECT_EQ(edit(4).CMN_E[55], edit(2).CMN_E[55]);

    Copy_Module::Copy_ProgCom.clear();
    PasteEditProg(4);
    EXPECT_TRUE(takeSysex().isEmpty());
}

// A program copied from the stored banks pastes as that program, not as an empty one; an
// unreadable entry sends nothing.
TEST_F(ProgramMenus, PasteProgramReadsEitherClipboardForm)
{
    edit(1).Unpack_Common(commonPayload("Banked", false, 7));
    Vyx_Program_Setup_Module::VyxOBJ()->Program(40).CopyFrom(edit(1).Render_Obj());
    Copy_Module::Copy_Program_Fun(0, 40, true);
    VyxProgClass read;
    ASSERT_TRUE(ReadProgramClip(Copy_Module::Copy_Program.front(), read));
    EXPECT_EQ(read.ProgramName(), "Banked");
    EXPECT_EQ(read.DAT_C, edit(1).DAT_C);

    Copy_Module::Copy_Program_Fun(1, 0, true);
    VyxProgClass fromBuffer;
    ASSERT_TRUE(ReadProgramClip(Copy_Module::Copy_Program.front(), fromBuffer));
    EXPECT_EQ(fromBuffer.DAT_C, edit(1).DAT_C);

    Copy_Module::Copy_Program = { QByteArray("Broken").leftJustified(21, ' ') + "no record here" };
    takeSysex();
    PasteProgram(0);
    EXPECT_TRUE(takeSysex().isEmpty());
    EXPECT_EQ(Diagnostics::lines().filter("no readable program").size(), 1);
}

// Add to Program Library: the channel's program, as just read again, at the end of its main
// category, as often as it is added.
TEST_F(ProgramMenus, AddToLibraryAppendsTheProgramToItsCategory)
{
    Lib_Prg_Module::LIB_PRG = {};
    Lib_Prg_Module::LIB_PRG_SIZE = {};
    Lib_Prg_Module::LIB_PRG_On = false;
    edit(3).Unpack_Common(commonPayload("Lib Me", false, 2));
    const M_REC_SM_Module::Request addLib { .FunctionX = "AddLib", .RecType = 205, .ChanX = 3 };
    M_REC_SM_Module::Actions(addLib);
    M_REC_SM_Module::Actions(addLib);
    EXPECT_TRUE(Lib_Prg_Module::LIB_PRG_On);
    ASSERT_EQ(Lib_Prg_Module::LIB_PRG_SIZE[2], 2);
    EXPECT_EQ(Lib_Prg_Module::LIB_PRG[2][1].Name(), "Lib Me");
    EXPECT_EQ(Lib_Prg_Module::LIB_PRG[2][1].CatM(), 2);
    // A channel without a program adds nothing.
    M_REC_SM_Module::Actions({ .FunctionX = "AddLib", .RecType = 205, .ChanX = 16 });
    EXPECT_EQ(Lib_Prg_Module::LIB_PRG_SIZE[2], 2);
    Lib_Prg_Module::LIB_PRG = {};
    Lib_Prg_Module::LIB_PRG_SIZE = {};
    Lib_Prg_Module::LIB_PRG_On = false;
}

// Edit > Paste in the program and organ windows sends the copied program into the current
// channel's edit buffer, as the pop-up's paste does; an empty clipboard sends nothing.
TEST_F(ProgramMenus, EditMenuPasteSendsTheCopiedProgramToTheCurrentChannel)
{
    using namespace Win_Manage_Module;
    // Nothing answers here: each program sent would wait out the whole reply time per message.
    const int replyTime = std::exchange(SpoolClass::ReplyTimeout_ms, 20);
    const auto restore = qScopeGuard([replyTime] { SpoolClass::ReplyTimeout_ms = replyTime; });
    edit(1).Unpack_Common(commonPayload("Copied", false, 5));
    Copy_Module::Copy_Program_Fun(1, 0, true);
    takeSysex();
    PasteProgram(2);
    const auto byThePopUp = takeSysex();
    ASSERT_FALSE(byThePopUp.isEmpty());

    Declaration_Module::CUR_CHANNEL = 2;
    for (const int context : { kContextProgram, kContextOrgan }) {
        SCOPED_TRACE(context);
        FRM_FunctionSet(context);
        FRM_Function("p");
        EXPECT_EQ(takeSysex(), byThePopUp);
    }

    Copy_Module::Reset();
    FRM_FunctionSet(kContextProgram);
    FRM_Function("p");
    EXPECT_TRUE(takeSysex().isEmpty());
}
