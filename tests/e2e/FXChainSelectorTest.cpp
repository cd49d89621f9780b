#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "EditorSession.h"
#include "app/Declaration_Module.h"
#include "controls/Button_Class.h"
#include "controls/GuiState.h"
#include "controls/PopupMenu.h"
#include "controls/QmsGridControl.h"
#include "core/model/FXChainFixtures.h"
#include "fx/FXSelect.h"
#include "fx/FXSelectWindow.h"
#include "fx/FX_Xat_selector.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/ObjectSelect_Module.h"
#include "params/ParamDomain.h"
#include "params/ProgramControlTables.h"
#include "params/QmSVirPRGCont.h"
#include "protocol/ObjectModule.h"
#include "setup/SetupControlTables.h"
#include "controls/SingleWindows.h"

namespace {

class FXChainSelector : public EditorSession
{
protected:
    void SetUp() override
    {
        EditorSession::SetUp();
        if (IsSkipped())
            return;
        programs->programs[1024] = SimProgramStore::factoryProgram(1024, 4);
        Declaration_Module::CUR_CHANNEL = 3;
        Declaration_Module::CUR_LAYER = 0;
        GuiState::Double_Click_ON = false;
        VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
        store.FXXChain(300).CopyFrom(FXChainFixtures::image("Big Hall", {}));
        store.FXXChain(310).CopyFrom(FXChainFixtures::image("Small Room", {}));
    }
    qint64 commonWord(int channel, int n) const
    {
        const QByteArray &c = parameters->common[size_t(channel)];
        return c.size() > n + 1 ? uchar(c[n]) * 256 + uchar(c[n + 1]) : -1;
    }
    static QPoint rowAt(qint64 row) { return QPoint(60, int(24 + 20 * row + 10)); }
};

}  // namespace

// From the program's Insert chain control of channel 4: a click on chain 300 sets the
// instrument's common 84 of that channel; "EDIT" opens the chain editor on the program's insert
// slot and the selector comes back when the editor closes; "Select None" writes 0 and closes.
TEST_F(FXChainSelector, ProgramInsertOnTheInstrument)
{
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(3, 1024));
    QmSVirPRGCont &insert = *New_ProgramModule::QMSCOM[84];
    insert.CEXE_Show_Menu(3, 0, 84, 0, 0, 0);
    ASSERT_TRUE(WindowOpen<FXSelectWindow>());
    FXSelectWindow &w = FXSelectW();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Program Chn: 4  Select FX Chain for Insert"));
    QTest::mouseClick(w.FXGrid(), Qt::LeftButton, {}, rowAt(0));
    ASSERT_TRUE(pumpUntil([this] { return commonWord(3, 84) == 300; }));

    bool editorShown = false;
    QTimer::singleShot(0, [&editorShown] {
        if (QWidget *editor = QApplication::activeModalWidget()) {
            editorShown = editor->objectName() == QLatin1String("FXWin");
            editor->close();
        }
    });
    QTest::mouseClick(w.ButEDIT(), Qt::LeftButton);
    EXPECT_TRUE(editorShown);
    EXPECT_EQ(ObjectModule::Cur_Chain, 34);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(WindowOpen<FXSelectWindow>());

    QTest::mouseClick(w.FXCatSel()->BFXselnone(), Qt::LeftButton);
    ASSERT_TRUE(pumpUntil([this] { return commonWord(3, 84) == 0; }));
    EXPECT_FALSE(WindowOpen<FXSelectWindow>());
}

// From a layer page's chain control and from the setup's Aux 1 override: each place takes the
// chain clicked.
TEST_F(FXChainSelector, LayerAndSetupPlaces)
{
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(3, 1024));
    QmSVirPRGCont &chain = *New_ProgramModule::QMSLAY[277];
    chain.CEXE_Show_Menu(3, 2, 277, 0, 0, 0);
    FXSelectWindow &w = FXSelectW();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Layer: 3  Select FX Chain for Insert"));
    QTest::mouseClick(w.FXGrid(), Qt::LeftButton, {}, rowAt(1));
    ASSERT_TRUE(pumpUntil([this] { return parameters->layerValue(3, 2, 277) == 310; }));
    w.close();

    // The setup's effects have arrived, so its override chains can be edited.
    Program_Banks_Module::VyxSET->Copy_FX(QByteArray(319, '\0'));
    QmSVirPRGCont &override = *New_SetupModule::STPPAR[3162];
    override.CEXE_Show_Menu(0, 0, 3162, 0, 0, 0);
    ASSERT_TRUE(WindowOpen<FXSelectWindow>());
    FXSelectWindow &s = FXSelectW();
    EXPECT_EQ(s.windowTitle(), QStringLiteral("Multi AUX 1 Override"));
    QTest::mouseClick(s.FXGrid(), Qt::LeftButton, {}, rowAt(0));
    EXPECT_EQ(Declaration_Module::Cur_FXChain, 300);
    EXPECT_EQ(ParamDomain::Find(713)->Value({}, 3162).value_or(-1), 300);
    s.close();
}

// The row menu: the contextual click first gives its row's chain to the place, and a paste stores
// and sends the copied chain, the window sends it to the same ID once more, and the place takes it.
TEST_F(FXChainSelector, PasteSendsTheChainTwice)
{
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(3, 1024));
    FXSelect::ShowMe(503, 3, 0, 0);
    FXSelectWindow &w = FXSelectW();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const auto choose = [](qint64 choice) {
        PopupMenu::Runner = [choice](QMenu &m, const QPoint &) -> QAction * {
            for (QAction *a : m.actions())
                if (!a->menu() && a->data().toLongLong() == choice)
                    return a;
            return nullptr;
        };
    };
    choose(ObjectSelect_Module::kCopy);
    QTest::mouseClick(w.FXGrid(), Qt::RightButton, {}, rowAt(0));
    ASSERT_TRUE(pumpUntil([this] { return commonWord(3, 84) == 300; }));
    choose(ObjectSelect_Module::kPaste);
    GuiState::Double_Click_ON = false;
    QTest::mouseClick(w.FXGrid(), Qt::RightButton, {}, rowAt(1));
    ASSERT_TRUE(pumpUntil([this] { return objectWrites->saves.value({ 156, 310 }) >= 2; }));
    ASSERT_TRUE(pumpUntil([this] { return commonWord(3, 84) == 310; }));
    settle();
    PopupMenu::Runner = nullptr;
    EXPECT_EQ(objectWrites->saves.value({ 156, 310 }), 2);
    EXPECT_EQ(SimObjectWrites::Commands(sim->received, 156, 310), QStringLiteral("06 01 21 06 01 21"));
    const QByteArray hall = FXChainFixtures::image("Big Hall", {}).mid(20);
    EXPECT_EQ(objectWrites->savedBodies.value({ 156, 310 }), (QList<QByteArray> { hall, hall }));
    EXPECT_EQ(Vyx_Program_Setup_Module::VyxOBJ()->FXXChain(310).Name(), QByteArray("Big Hall"));
    EXPECT_EQ(w.FXGrid()->GetCaption(310, 1), QStringLiteral("Big Hall"));
}
