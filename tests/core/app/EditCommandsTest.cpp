/*
 * Runs the edit-menu commands and compares the window requests and model calls they cause,
 * recorded as text. FRM_FunctionSet takes a context and fills the menu labels; FRM_Function then
 * carries out a letter for that context. The outcome depends on the mode, the current ids and the
 * clipboards, which are shared state, so SetUp gives each test the same start. The ids chosen
 * there come back in the expected calls.
 */
#include <gtest/gtest.h>

#include "RecordingWindowRequests.h"
#include "StoreFill.h"
#include "TestOpenViews.h"
#include "app/Declaration_Module.h"
#include "app/ViewRegistry.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/CommandModule.h"
#include "objects/Copy_Module.h"
#include "setup/New_SetupModule.h"
#include "shell/Win_Manage_Module.h"

namespace {

using namespace Win_Manage_Module;
using Declaration_Module::Vyx_Mode;

// Makes 20 bytes, 8 for the letters and blank and 12 zero bytes. QByteArray counts the zeros, so
// expected labels must contain them.
const QByteArray kName20 = QByteArray("Warm Pad") + QByteArray(12, '\0');

// Records the model operations the routing calls; the names come from the editor's own model.
class RecordingModel final : public EditorModelCalls
{
public:
    void PasteProgramToChannel(const QByteArray &e, qint64 ch) override
    {
        calls << QStringLiteral("PasteProgram %1 %2").arg(QString(e.left(8))).arg(ch);
    }
    // The pasted data is left out of the record, so these entries prove the type and id but not
    // the content.
    void PasteStoredObject(qint64 t, qint64 id, const QByteArray &) override
    {
        calls << QStringLiteral("PasteStored %1 %2").arg(t).arg(id);
    }
    void Paste_Layer_Fun_One(qint64 ch, qint64 l, qint64 m, const QByteArray &d) override
    {
        calls << QStringLiteral("PasteLayer %1 %2 %3 %4").arg(ch).arg(l).arg(m).arg(QString(d));
    }
    void Paste_Zone_Fun_One(qint64 z, qint64 m, qint64 v, const QByteArray &d) override
    {
        calls << QStringLiteral("PasteZone %1 %2 %3 %4").arg(z).arg(m).arg(v).arg(QString(d));
    }
    // Leaves no entry in calls; the returned text has to be looked for in Copy_Alg.
    QByteArray CopyCurrentLayerAlgorithm() override { return QByteArray("Alg**Data>0000..."); }
    void PasteAlgorithm(const QByteArray &c) override
    {
        calls << QStringLiteral("PasteAlg %1").arg(QString(c));
    }
    void Select_Program(qint64 ch, qint64 id, bool f) override
    {
        calls << QStringLiteral("Select_Program %1 %2 %3").arg(ch).arg(id).arg(f);
    }

    QStringList &calls;
    explicit RecordingModel(QStringList &into)
        : calls(into)
    {
    }
};

class EditCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Reset();
        Vyx_Program_Setup_Module::InitializeVyxClass();
        // The browsers' current program and setup are stored ones.
        StoreFill::Fill(*Vyx_Program_Setup_Module::VyxOBJ(), { 77, 300 });
        Program_Banks_Module::EditBuffer(2).Rename("Warm Pad");
        Program_Banks_Module::EditBuffer(2).ProgramCatM = 6;
        Program_Banks_Module::VyxSET->Rename("Split");
        Declaration_Module::CUR_CHANNEL = 2;
        Declaration_Module::CUR_LAYER = 4;
        Declaration_Module::CUR_Zone = 5;
        Declaration_Module::CUR_SetNo = 77;
        TestViews().Set(OpenViews::LAYR, false);
        TestViews().Set(OpenViews::VinfoP, false);
        CommandModule::Loaded_PN = true;
        Copy_Module::Copy_Program = {QByteArray()};
        Copy_Module::Copy_Setup = {QByteArray()};
        Copy_Module::Copy_Layer.clear();
        Copy_Module::Copy_Zone.clear();
        Copy_Module::Copy_Alg.clear();
        Declaration_Module::CUR_Prg.fill(0);
        Declaration_Module::CUR_Prg[2] = 300;
        ViewRegistry::Register<ModelCalls>(recording);
        // The pasted zone keeps the channel of the zone it lands on.
        New_SetupModule::STP_PAR[5][3] = 12;
    }
    void TearDown() override
    {
        // The recorder is destroyed with the fixture, so it has to leave the registry before that.
        // When a test has withdrawn it already, this runs a second time.
        ViewRegistry::Withdraw<ModelCalls>(recording);
        New_SetupModule::STP_PAR = {};
    }

    // Sets the mode before the context, as the labels depend on it, and empties both records after
    // that, so the result holds just what the letter caused. Window requests come first and model
    // calls after them; the order between the two kinds is lost.
    QStringList route(qint64 context, qint64 mode, const char *letter)
    {
        Vyx_Mode = mode;
        FRM_FunctionSet(context);
        windows.calls.clear();
        model.clear();
        FRM_Function(letter);
        return windows.calls + model;
    }

    RecordingWindowRequests windows;
    QStringList model;
    RecordingModel recording { model };
};

}  // namespace

TEST_F(EditCommands, LabelsFollowTheContextTheModeAndTheClipboards)
{
    struct Case { qint64 context; qint64 mode; QByteArray copy, paste, write, rename; };
    // Four bytes of data follow the name; the labels must show the first 20 bytes alone.
    Copy_Module::Copy_Program = {kName20 + "data"};
    // The layer name is filled up to 20 bytes, 7 characters and 13 spaces, and ends where the
    // opening marker begins. The paste label keeps the spaces.
    Copy_Module::Copy_Layer = QByteArray("Layer A") + QByteArray(13, ' ') + "D_a_t_a-->x<--D_a_t_a";
    const Case cases[] = {
        { 1, 1, "Copy Setup ", "", "", "" },
        { 1, 0, "Copy Program ", "Paste/Write: " + kName20, "", "" },
        { 1, 2, "", "", "", "" },
        { 100, 0, "Copy Program ", "Paste " + kName20, "Write Program", "" },
        { 102, 1, "Copy Program ", "Paste " + kName20, "Write Program", "" },
        { 101, 0, "Copy Layer", "Paste Layer Layer A             ", "Write Program", "" },
        { 103, 0, "Copy Alg ", "", "Write Alg", "" },
        { 200, 1, "Copy Zone", "", "Write Setup", "" },
        { 300, 0, "", "", "", "" },
        { 0, 0, "", "", "", "" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "context " << c.context << " mode " << c.mode);
        Vyx_Mode = c.mode;
        // The count runs on through the loop, so each row compares with its own start. A context
        // without labels, such as 300, still reports one change.
        const int changes = windows.editMenuChanges;
        FRM_FunctionSet(c.context);
        EXPECT_EQ(FRMcur, c.context);
        EXPECT_EQ(FRM_Copy, c.copy);
        EXPECT_EQ(FRM_Paste, c.paste);
        EXPECT_EQ(FRM_Write, c.write);
        EXPECT_EQ(FRM_Rename, c.rename);
        EXPECT_EQ(windows.editMenuChanges, changes + 1);
    }
    // The row for 101 had no rename label because the layer window was closed. With it open,
    // setting the context again brings the label.
    TestViews().Set(OpenViews::LAYR, true);
    Copy_Module::Copy_Alg = "alg";
    FRM_FunctionSet(101);
    EXPECT_EQ(FRM_Rename, "Rename Layer");
    FRM_FunctionSet(103);
    EXPECT_EQ(FRM_Paste, "Paste Alg");
}

TEST_F(EditCommands, LettersRouteByContextAndMode)
{
    Copy_Module::Copy_Program = {kName20 + "prog"};
    Copy_Module::Copy_Setup = {"setup entry"};
    // The entry is a 20-byte name, an opening marker, the data and a closing marker. The paste
    // must deliver just "layerdata".
    Copy_Module::Copy_Layer = QByteArray(20, 'L') + "D_a_t_a-->layerdata<--D_a_t_a";
    Copy_Module::Copy_Zone = QByteArray(20, 'Z') + "D_a_t_a-->zonedata<--D_a_t_a";
    Copy_Module::Copy_Alg = "algclip";
    struct Case { qint64 context; qint64 mode; const char *letter; QStringList calls; };
    // In context 1 the mode chooses the object: 0 works on program 300 and 1 on setup 77. Paste
    // there names a stored id, while context 102 pastes into channel 2. "PasteZone 5 1 12
    // zonedata" carries the current zone 5 and the 12 that SetUp put in STP_PAR[5][3].
    const Case cases[] = {
        {1, 0, "c", {"M_BAR_PN.ShowRecR 2008 -1 0 0 300"}},
        {1, 0, "p", {"PasteStored 138 300"}},
        {1, 0, "w", {"WritePRG.ShowMe 300 2 'Warm Pad' 6"}},   // the program dialog, not the setup one
        {1, 0, "r", {"RenameProgramHere"}},
        {1, 1, "c", {"M_BAR_PN.ShowRecR 2009 -1 0 0 77"}},
        {1, 1, "p", {"PasteStored 155 77"}},
        {1, 1, "w", {"WriteSTP.ShowMe 77 11 'Split' 0"}},
        {1, 1, "r", {"RenameSetupHere"}},
        {1, 2, "c", {}},
        {100, 0, "c", {"M_BAR_PN.ShowRecR 1201 205 2 0 0"}},
        {102, 0, "p", {"PasteProgram Warm Pad 2"}},
        {100, 0, "w", {"WritePRG.ShowMe 300 2 'Warm Pad' 6"}},
        {100, 0, "r", {}},
        {101, 0, "c", {"M_BAR_PN.ShowRecR 1011 206 2 4 0"}},
        {101, 0, "p", {"PasteLayer 2 4 1 layerdata"}},
        {101, 0, "r", {}},   // the layer window is closed
        {103, 0, "p", {"PasteAlg algclip"}},
        {103, 0, "w", {"WriteAlg.ShowMe 0"}},
        {200, 1, "c", {"M_BAR_PN.ShowRecR 1012 2006 0 5 0"}},
        {200, 1, "p", {"PasteZone 5 1 12 zonedata"}},
        {200, 1, "w", {"WriteSTP.ShowMe 77 11 'Split' 0"}},
        {300, 0, "c", {}},
        {0, 0, "w", {}},
        {100, 0, "u", {}},
        {101, 0, "d", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "context " << c.context << " mode " << c.mode << " " << c.letter);
        EXPECT_EQ(route(c.context, c.mode, c.letter), c.calls);
    }
}

// The browsers' Rename item stays off; a rename that reaches the routing goes to the browser only
// while a stored object is current there, and does nothing for an empty place.
TEST_F(EditCommands, BrowsersRenameOnlyAStoredObject)
{
    // SetUp filled the places 77 and 300; 301 and 78 are empty. Each mode looks at its own id, so
    // in mode 1 a stored program 300 does not help when the setup is 78.
    struct Case
    {
        qint64 mode;
        int program;
        int setup;
        QStringList calls;
    };
    const Case cases[] = {
        { 0, 300, 77, { "RenameProgramHere" } },
        { 0, 301, 77, {} },
        { 0, 0, 77, {} },
        { 1, 300, 77, { "RenameSetupHere" } },
        { 1, 300, 78, {} },
        { 1, 300, 0, {} },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(
            testing::Message() << "mode " << c.mode << " program " << c.program << " setup " << c.setup);
        Declaration_Module::CUR_Prg[2] = c.program;
        Declaration_Module::CUR_SetNo = c.setup;
        Vyx_Mode = c.mode;
        FRM_FunctionSet(kContextMain);
        EXPECT_EQ(FRM_Rename, "");
        EXPECT_EQ(route(kContextMain, c.mode, "r"), c.calls);
    }
}

TEST_F(EditCommands, AlgorithmCopyFillsTheAlgorithmClipboard)
{
    route(103, 0, "c");
    EXPECT_EQ(Copy_Module::Copy_Alg, "Alg**Data>0000...");
}

TEST_F(EditCommands, EmptyClipboardsPasteNothing)
{
    for (qint64 context : {1, 100, 101, 103, 200}) {
        SCOPED_TRACE(context);
        EXPECT_TRUE(route(context, context == 200 ? 1 : 0, "p").isEmpty());
    }
}

TEST_F(EditCommands, WriteProgramOnlyInProgramAndSetupModeAndNeverForIdZero)
{
    // In mode 2 nothing happens and the 0 may stay. In mode 1 the id becomes 1, both in CUR_Prg
    // and in the dialog request.
    Declaration_Module::CUR_Prg[2] = 0;
    Vyx_Mode = 2;
    Write_Program();
    EXPECT_TRUE(windows.calls.isEmpty());
    Vyx_Mode = 1;
    Write_Program();
    EXPECT_EQ(Declaration_Module::CUR_Prg[2], 1);
    EXPECT_EQ(windows.calls, QStringList{"WritePRG.ShowMe 1 2 'Warm Pad' 6"});
}

TEST_F(EditCommands, ProgramInfoSelectsAProgramFirstAndReopensTheWindow)
{
    // Forces Program_Info to select a program for channel 2 and set the flag itself. The window is
    // open as well, so a close request must come before the one that shows id 300.
    CommandModule::Loaded_PN = false;
    TestViews().Set(OpenViews::VinfoP, true);
    Program_Info();
    EXPECT_TRUE(CommandModule::Loaded_PN);
    EXPECT_EQ(model, QStringList{"Select_Program 2 1 0"});
    EXPECT_EQ(windows.calls, (QStringList{"VinfoP.Close", "VinfoP.ShowMeObj 300"}));

    windows.calls.clear();
    Declaration_Module::CUR_Prg[2] = 0;
    Program_Info();
    EXPECT_TRUE(windows.calls.isEmpty());
}

TEST_F(EditCommands, BankActionsNeedAPositiveIdAndAKnownAction)
{
    // With a filled clipboard, the empty records below cannot be explained by having nothing to
    // paste.
    Copy_Module::Copy_Program = {"p"};
    for (qint64 id : {0, -3})
        for (qint64 action : {1, 2, 3})
            Editor_ROM_Functions(138, action, id);
    for (qint64 action : {0, 4})
        Editor_ROM_Functions(138, action, 5);
    Editor_ROM_Functions(149, 1, 5);
    EXPECT_TRUE(windows.calls.isEmpty());
    EXPECT_TRUE(model.isEmpty());
    // The dialog gets the id passed in, 5, and not the current setup 77, though the name is that
    // of the current setup.
    Editor_ROM_Functions(149, 3, 5);
    EXPECT_EQ(windows.calls, QStringList{"WriteSTP.ShowMe 5 11 'Split' 0"});
}

TEST_F(EditCommands, TheModelsExistingPartsAreBoundByDefault)
{
    // Start-up installed the editor's own model calls; the test's recording stands in for them.
    ViewRegistry::Withdraw<ModelCalls>(recording);
    EXPECT_EQ(ViewRegistry::Find<ModelCalls>(), &EditorModelCalls::Instance());
    EditorModelCalls &calls = EditorModelCalls::Instance();
    EXPECT_EQ(calls.ProgramName(), "Warm Pad");
    EXPECT_EQ(calls.ProgramCatM(), 6);
    EXPECT_EQ(calls.SetupName(), "Split");
}

TEST_F(EditCommands, AChannelOutsideTheSixteenEndsTheCommandUntouched)
{
    // CUR_Prg has 17 entries, so index 16 lies inside that array and its bounds alone would not
    // stop the command. The entry must still be 0 afterwards: the step that turns id 0 into 1 may
    // not take effect for this channel.
    Declaration_Module::CUR_CHANNEL = 16;
    EXPECT_THROW(Write_Program(), std::out_of_range);
    EXPECT_TRUE(windows.calls.isEmpty());
    EXPECT_EQ(Declaration_Module::CUR_Prg[16], 0);
}
