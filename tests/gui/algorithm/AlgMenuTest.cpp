/*
 * Drives the algorithm edit, MIDI and file menus through a scripted picker, which chooses an item
 * for each menu opened and records the captions it offered. The tests then compare those captions,
 * the shared algorithm clipboard, the transfer dialog that came up and the messages sent to the
 * recording user interface. Picks have to be set before the menu call, because its effects are
 * checked as soon as it returns.
 */
#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include "RecordingUserInterface.h"
#include "algorithm/Alg_Menu_Module.h"
#include "gui/dialogs/RangeDialogWatch.h"
#include "gui/params/MenuPicker.h"
#include "model/Program_Banks_Module.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/Copy_Module.h"
#include "model/ModToVP_module.h"

namespace {

using namespace Alg_Menu_Module;

class AlgMenus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Vyx_Program_Setup_Module::InitializeVyxClass();
        // The clipboard is global and decides which items the edit menu offers, so a clip left by
        // another test would change the captions.
        Copy_Module::Copy_Alg.clear();
    }
    void TearDown() override { Copy_Module::Copy_Alg.clear(); }

    MenuPicker picker;
    RecordingUserInterface ui;
};

}  // namespace

TEST_F(AlgMenus, EditMenuOffersThePastesOnlyAfterACopy)
{
    // Before a copy: the copy and an item without caption, which does nothing.
    picker.picks = { [](QMenu &m) { return MenuPicker::at(m, 1); } };
    PopAlgEdit(2, 4, 100, 200);
    ASSERT_EQ(picker.shown.size(), 1u);
    EXPECT_EQ(picker.shown[0], (QStringList { "Copy Algorithm", "" }));
    EXPECT_TRUE(Copy_Module::Copy_Alg.isEmpty());

    // The copy takes the menu's layer; then both pastes are offered.
    ModToVP_module::Mod_B_Box[4][0] = -3;
    picker.picks.push_back([](QMenu &m) { return MenuPicker::byData(m, kCopyAlgorithm); });
    PopAlgEdit(2, 4, 100, 200);
    EXPECT_EQ(Copy_Module::Copy_Alg.size(), 137);
    // The layer value -3 is stored as one byte, 256 - 3 = 253; without the cast, a signed char
    // would compare as -3.
    EXPECT_EQ(uchar(Copy_Module::Copy_Alg[67 + 15]), 253);
    // The previous menu listed its items before the copy was made, so only a further opening can
    // show the pastes.
    PopAlgEdit(2, 4, 100, 200);
    EXPECT_EQ(picker.shown.back(),
        (QStringList { "Copy Algorithm", "Paste Algorithm", "Paste Algorithm with MOD settings" }));
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(AlgMenus, MidiMenuOpensTheTransferDialogsForAlgorithms)
{
    struct Case
    {
        int tag;
        const char *dialog;
        qint64 kind;
    };
    const Case cases[] = {
        { kReceiveFactoryBank, "M_REC", 200 },
        { kReceiveUserBank, "M_REC", 200 },
        { kSendBank, "M_TRN", 200 },
    };
    for (const Case &c : cases) {
        // Both receive cases expect the same results, so only the tag tells which one failed.
        SCOPED_TRACE(c.tag);
        picker.picks = { [&c](QMenu &m) { return MenuPicker::byData(m, c.tag); } };
        // The list grows with each menu opened; uncleared, shown[0] would still be the first
        // case's menu.
        picker.shown.clear();
        RangeDialogSeen seen;
        // Set up before the menu call, since the dialog comes and goes within it.
        closeRangeDialogSoon(seen);
        PopAlgMidi(7, 9, 10, 20);
        EXPECT_EQ(picker.shown[0],
            (QStringList {
                "Receive Algorithm Factory Bank", "Receive Algorithm User Bank", "Send Algorithm Bank" }));
        // Both receive items open the same range of algorithms.
        EXPECT_EQ(seen.dialog, QString::fromLatin1(c.dialog));
        EXPECT_EQ(seen.code, c.kind);
        EXPECT_EQ(seen.from, QStringLiteral("1"));
        EXPECT_EQ(seen.to, QStringLiteral("2560"));
    }
}

TEST_F(AlgMenus, DismissingAMenuDoesNothing)
{
    // A recognisable clip, so that either a copy or a clear would show.
    Copy_Module::Copy_Alg = "clip";
    picker.picks = { nullptr, nullptr, nullptr };
    RangeDialogSeen seen;
    closeRangeDialogSoon(seen);
    PopAlgFile(0, 0, 0, 0);
    PopAlgMidi(0, 0, 0, 0);
    PopAlgEdit(0, 0, 0, 0);
    ASSERT_EQ(picker.shown.size(), 3u);
    EXPECT_EQ(picker.shown[0], (QStringList { "Save Algorithm Bank As...", "Load Algorithm Bank" }));
    // Lets pending events run first, so a dialog opened late could still be noticed.
    QCoreApplication::processEvents();
    EXPECT_TRUE(seen.dialog.isEmpty());
    EXPECT_EQ(Copy_Module::Copy_Alg, "clip");
    EXPECT_TRUE(ui.messages.isEmpty());
}
