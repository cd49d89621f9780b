#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "RecordingUserInterface.h"
#include "WhenShown.h"
#include "app/AppWindowRequests.h"
#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "app/WindowRequests.h"
#include "dialogs/WritePRG.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/VirtualMidiBackend.h"
#include "model/MIDI_codec_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/VyxProgClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/Copy_Module.h"
#include "protocol/IOClass.h"
#include "protocol/ObjectModule.h"
#include "protocol/SpoolClass.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "shell/Win_Manage_Module.h"

namespace {

// Edit > Copy, Paste and Write with no MIDI output: they work on the editor's own store at once.
class OffLineEdit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Vyx_Program_Setup_Module::InitializeVyxClass();
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
        Copy_Module::Reset();
        VirtualMidiBackend::install();  // no port at all
        MIDI_OSX_Module::Open_Ports();
        MacModule::MACX = true;  // as the start-up sets it everywhere but on Windows
        ASSERT_FALSE(MIDI_Module::HasOutput());
        if (!ObjectModule::I_O_I)
            ObjectModule::I_O_I = std::make_unique<IOClass>();
        WindowRequests::install(&AppWindowRequests::instance());
        SpoolClass::ReplyTimeout_ms = 0;  // anything that waited would wait for ever
        Declaration_Module::Vyx_Mode = 0;
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_Prg.fill(0);
        store().Program(5).CopyFrom(QByteArray("Stored").leftJustified(200, '\0'));
    }
    void TearDown() override
    {
        SpoolClass::ReplyTimeout_ms = SpoolClass::kReplyTimeout_ms;
        WindowRequests::install(nullptr);
        MidiBackend::install(std::make_unique<VirtualMidiBackend>());
    }
    static VyxClass &store() { return *Vyx_Program_Setup_Module::VyxOBJ(); }

    RecordingUserInterface ui;
};

}  // namespace

TEST_F(OffLineEdit, CopyPasteAndWriteWorkOnTheEditorsStore)
{
    using namespace Win_Manage_Module;
    // Copy in the browser: the stored program 5 goes to the clipboard.
    Declaration_Module::CUR_Prg[0] = 5;
    FRM_FunctionSet(kContextMain);
    FRM_Function("c");
    ASSERT_FALSE(Copy_Module::Copy_Program.isEmpty());
    EXPECT_TRUE(Copy_Module::Copy_Program.first().startsWith("Stored"));

    // Paste over program 7: the store takes it.
    Declaration_Module::CUR_Prg[0] = 7;
    FRM_FunctionSet(kContextMain);
    FRM_Function("p");
    EXPECT_EQ(store().Program(7).Name().trimmed(), QByteArray("Stored"));

    // Copy in the program editor: the channel's edit buffer goes to the clipboard.
    QByteArray common(VyxProgClass::kCommonSize, '\0');
    Program_Banks_Module::VyxEDIT[0]->Unpack_Common(
        QByteArray("Edited").leftJustified(20, '\0') + MIDI_codec_Module::Data_Pack(common));
    FRM_FunctionSet(kContextProgram);
    FRM_Function("c");
    EXPECT_TRUE(Copy_Module::Copy_Program.first().startsWith("Edited"));

    // Write the edited program as 9: the store holds it under the name typed.
    Declaration_Module::CUR_Prg[0] = 9;
    WhenShown<WritePRGDialog>(&WritePRG, [](WritePRGDialog &d) {
        d.NameText()->setText(QStringLiteral("Mine"));
        QTest::mouseClick(d.WriteB(), Qt::LeftButton);
    });
    FRM_Function("w");
    EXPECT_EQ(store().Program(9).Name().trimmed(), QByteArray("Mine"));
    EXPECT_EQ(Declaration_Module::CUR_Prg[0], 9);

    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}
