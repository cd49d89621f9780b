#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include "RecordingUserInterface.h"
#include "algorithm/Alg_Menu_Module.h"
#include "app/StandInWindow.h"
#include "gui/params/MenuPicker.h"
#include "model/Program_Banks_Module.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/Copy_Module.h"
#include "vpt/ModToVP_module.h"

namespace {

using namespace Alg_Menu_Module;

// Closes the modal dialog a choice opens, as soon as it runs.
void closeModalDialogsSoon()
{
    QTimer::singleShot(0, [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isModal() && w->isVisible())
                w->close();
    });
}

class AlgMenus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Vyx_Program_Setup_Module::InitializeVyxClass();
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
    EXPECT_EQ(uchar(Copy_Module::Copy_Alg[67 + 15]), 253);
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
        qint64 bank;
        qint64 flag;
    };
    const Case cases[] = {
        { kReceiveFactoryBank, "M_REC", 200, 0, 1 },
        { kReceiveUserBank, "M_REC", 200, 8, 1 },
        { kSendBank, "M_TRN", 200, -1, -1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tag);
        StandInWindow::Named(QStringLiteral("M_REC")).setProperty("RecType", 0);
        StandInWindow::Named(QStringLiteral("M_TRN")).setProperty("TrnType", 0);
        picker.picks = { [&c](QMenu &m) { return MenuPicker::byData(m, c.tag); } };
        picker.shown.clear();
        closeModalDialogsSoon();
        PopAlgMidi(7, 9, 10, 20);
        EXPECT_EQ(picker.shown[0],
            (QStringList {
                "Receive Algorithm Factory Bank", "Receive Algorithm User Bank", "Send Algorithm Bank" }));
        const StandInWindow &dialog = StandInWindow::Named(QString::fromLatin1(c.dialog));
        EXPECT_EQ(dialog.property(c.bank < 0 ? "TrnType" : "RecType").toLongLong(), c.kind);
        if (c.bank >= 0) {
            EXPECT_EQ(dialog.property("Bank").toLongLong(), c.bank);
            EXPECT_EQ(dialog.property("Flag").toLongLong(), c.flag);
        }
    }
}

TEST_F(AlgMenus, DismissingAMenuDoesNothing)
{
    Copy_Module::Copy_Alg = "clip";
    picker.picks = { nullptr, nullptr, nullptr };
    StandInWindow::Named(QStringLiteral("M_REC")).setProperty("RecType", 0);
    PopAlgFile(0, 0, 0, 0);
    PopAlgMidi(0, 0, 0, 0);
    PopAlgEdit(0, 0, 0, 0);
    ASSERT_EQ(picker.shown.size(), 3u);
    EXPECT_EQ(picker.shown[0], (QStringList { "Save Algorithm Bank As...", "Load Algorithm Bank" }));
    EXPECT_EQ(StandInWindow::Named(QStringLiteral("M_REC")).property("RecType").toInt(), 0);
    EXPECT_EQ(Copy_Module::Copy_Alg, "clip");
    EXPECT_TRUE(ui.messages.isEmpty());
}
