#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "algorithm/AlgControl.h"
#include "algorithm/Alg_Fun_Module.h"
#include "algorithm/PopMenuAlgFun.h"
#include "app/Declaration_Module.h"
#include "app/HeldEdits.h"
#include "controls/PopupMenu.h"
#include "model/ModToVP_module.h"
#include "controls/SingleWindows.h"

namespace {

// Block 2 of a layer whose four blocks run one-stage functions, the first layer current and the
// layer window closed; the user answers the real pop-up menu with the mouse or the keyboard.
class FunctionMenu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PopupMenu::Runner = nullptr;
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
        Declaration_Module::GONOT = true;  // no instrument to send to
        for (int b = 0; b < 4; ++b)
            ModToVP_module::BlockBox(b) = {};
        ModToVP_module::Mod_B_Box[0][14] = 70;
        diagram.ALGTYPECONFIG(15, 70, 98, 19);
    }
    void TearDown() override
    {
        Alg_Fun_Module::NewAlgCnt();
        Declaration_Module::GONOT = false;
        HeldEdits::Forget();
    }

    // Once the menu is up: records what it offers and whether the layer window is kept from
    // asking, then lets `answer` act on it.
    void whenShown(std::function<void(QMenu &)> answer)
    {
        QTimer::singleShot(0, [this, answer] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            noDumpWhileShown = Alg_Fun_Module::NoDump;
            for (QAction *a : menu->actions())
                offered << (a->isSeparator() ? QStringLiteral("-") : a->text());
            answer(*menu);
        });
    }
    static QAction *named(QMenu &menu, const QString &text)
    {
        for (QAction *a : menu.actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }

    AlgControl &diagram = Alg_Fun_Module::NewAlgCnt();
    QStringList offered;
    bool noDumpWhileShown = false;
};

}  // namespace

TEST_F(FunctionMenu, AClickedFunctionBecomesTheBlocksFunction)
{
    whenShown([](QMenu &menu) {
        QAction *lopass = named(menu, QStringLiteral("LOPASS"));
        ASSERT_NE(lopass, nullptr);
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(lopass).center());
    });
    Alg_Fun_Module::PopMenuAlgFun(1, 50, 50);

    EXPECT_EQ(offered.mid(0, 4), (QStringList { "NONE", "-", "LOPASS", "HIPASS" }));
    EXPECT_TRUE(noDumpWhileShown);
    EXPECT_FALSE(Alg_Fun_Module::NoDump);
    EXPECT_EQ(ModToVP_module::Mod_B_Box[0][14], 15);
    EXPECT_EQ(diagram.Caption[1], "LOPASS");
    EXPECT_EQ(Alg_Fun_Module::DSPType[1][0], "LP Freq");
}

TEST_F(FunctionMenu, AClosedMenuChangesNothing)
{
    whenShown([](QMenu &menu) { QTest::keyClick(&menu, Qt::Key_Escape); });
    Alg_Fun_Module::PopMenuAlgFun(1, 50, 50);

    EXPECT_FALSE(offered.isEmpty());
    EXPECT_FALSE(Alg_Fun_Module::NoDump);
    EXPECT_EQ(ModToVP_module::Mod_B_Box[0][14], 70);
    EXPECT_EQ(diagram.Caption[1], "SINE");
    EXPECT_EQ(Alg_Fun_Module::DSPType[1][0], "Sin Pch");  // not the rows of the last id tried
}
