#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "../params/FreshPageModel.h"
#include "HexBytes.h"
#include "app/Declaration_Module.h"
#include "controls/PopupMenu.h"
#include "core/protocol/EditProtocolFixture.h"
#include "objects/Copy_Module.h"
#include "program/Program_Menu_Module.h"
#include "program/Program_Menu_Module_Menus.h"
#include "sim/SimInstrument.h"

using namespace Program_Menu_Module;

namespace {

class ProgramMenusGui : public EditProtocolFixture
{
protected:
    void SetUp() override
    {
        FreshPageModel();
        EditProtocolFixture::SetUp();
        Copy_Module::Reset();
        PrgCOMM_NoDump = QrnWin_NoDump = false;
    }
    void TearDown() override
    {
        PopupMenu::Runner = nullptr;
        Copy_Module::Reset();
        EditProtocolFixture::TearDown();
    }
    // The user picks the row with that text; the rows the menu offered are kept.
    void pick(const QString &text)
    {
        PopupMenu::Runner = [this, text](QMenu &menu, const QPoint &at) -> QAction * {
            offered.clear();
            shownAt = at;
            QAction *chosen = nullptr;
            for (QAction *a : menu.actions()) {
                offered << (a->isSeparator() ? QStringLiteral("-") : a->text());
                if (!a->isSeparator() && a->text() == text)
                    chosen = a;
            }
            noDumpWhileUp = PrgCOMM_NoDump || QrnWin_NoDump;
            return chosen;
        };
    }
    QStringList offered;
    QPoint shownAt;
    bool noDumpWhileUp = false;
};

}  // namespace

// "Initial Program " selects program 999 on the current channel: bank 7, number 103.
TEST_F(ProgramMenusGui, InitialProgramReachesTheInstrument)
{
    SimInstrument sim(*vyx);
    Declaration_Module::CUR_CHANNEL = 5;
    pick(QStringLiteral("Initial Program "));
    PopProgComFile(5, 100, 200);
    EXPECT_EQ(shownAt, QPoint(100, 200));
    EXPECT_EQ(offered.size(), 4);
    EXPECT_TRUE(noDumpWhileUp);
    EXPECT_TRUE(PrgCOMM_NoDump);  // kept for the window's return from the menu
    ASSERT_FALSE(sim.received.isEmpty());
    EXPECT_EQ(hex(sim.received.front()), "F0 07 0F 00 20 05 07 67 F7");
    EXPECT_EQ(Declaration_Module::CUR_Prg[5], 999);
    Declaration_Module::CUR_CHANNEL = 0;
}

// A menu closed without a choice leaves its window's flag set: the window's next activation skips
// its request once.
TEST_F(ProgramMenusGui, DismissedFileMenusKeepTheirFlag)
{
    pick(QString());
    PopProgComFile(0, 0, 0);
    EXPECT_TRUE(noDumpWhileUp);
    EXPECT_TRUE(PrgCOMM_NoDump);
    EXPECT_FALSE(QrnWin_NoDump);
    PrgCOMM_NoDump = false;
    PopProgComQrnFile(0, 0, 0);
    EXPECT_EQ(offered, (QStringList { "Save Qrn Program: ", "Load Qrn Program " }));
    EXPECT_TRUE(noDumpWhileUp);
    EXPECT_TRUE(QrnWin_NoDump);
    EXPECT_FALSE(PrgCOMM_NoDump);
    QrnWin_NoDump = false;
    // The Edit menus leave the flags alone.
    PopProgComQrnEdit(0, 0, 0);
    EXPECT_EQ(offered, (QStringList { "Copy Qrn Program", "", "Add to Program Library" }));
    EXPECT_FALSE(noDumpWhileUp);
}
