#include "MusicianWork.h"
#include "WindowWalk.h"
#include "listmode/Speech_Module.h"
#include "listmode/VIMS.h"
#include "listmode/VIMSMenus.h"
#include "listmode/VIMS_Module.h"
#include "listmode/VIMValueList.h"
#include "program/ProgramControlTables.h"
#include "sim/SimParameters.h"
#include "sim/SimProgramStore.h"
#include "sim/SimSummaries.h"

namespace {

// The spoken list-mode window as a musician who cannot see the screen meets it: opened by its
// menu command, then walked with Tab and the arrow keys alone.
class ListModeWindowSession : public MusicianWork
{
protected:
    void SetUp() override
    {
        MusicianWork::SetUp();
        if (!IsSkipped())
            summaries = std::make_unique<SimSummaries>(*sim, *parameters);
    }
    void TearDown() override
    {
        if (!IsSkipped())
            VIMSWindow().close();
        summaries.reset();
        MusicianWork::TearDown();
    }
    // Program 5 with `layers` layers in `channel`, then the list-mode window opened afresh by its
    // menu command and in front (a window an earlier session left open keeps its focus and lists).
    void openOnProgram(int channel, int layers)
    {
        constexpr int kId = 5;
        programs->programs[kId] = SimProgramStore::factoryProgram(kId, layers);
        ASSERT_TRUE(goOnLine());
        mainWindow();
        ASSERT_TRUE(selectProgram(channel, kId));
        ASSERT_TRUE(
            pumpUntil([&] { return Program_Banks_Module::EditBuffer(channel).ProgramLayerNo == layers; }));
        settle();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<VIMS *>(w))
                w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(app->MenuCommand(QStringLiteral("VyxforVIM")));
        VIMS &window = VIMSWindow();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    static void key(Qt::Key k, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            QWidget *focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            QTest::keyClick(focus, k);
        }
    }
    static QString selectedText(VIMSListClass &list)
    {
        const int row = list.Selected();
        return row < 0 ? QString() : list.item(row)->text();
    }

    std::unique_ptr<SimSummaries> summaries;
};

}  // namespace

// From "Program Mode" to the first layer's "Pan 1" by keys: the program's content, its first
// layer, "Edit Layer", the first group, the first parameter, its value list. The next value goes
// to the instrument as one parameter message, lands in the edit buffer and is heard.
TEST_F(ListModeWindowSession, ALayerParameterReachedByKeysIsChangedAndHeard)
{
    constexpr int kChannel = 0;
    ASSERT_NO_FATAL_FAILURE(openOnProgram(kChannel, 4));
    VIMS &window = VIMSWindow();
    // What the window's Program Mode key does.
    VIMS_Module::VIMC->CHANGE_MODE(QStringLiteral("Program Mode"));
    settle();
    EXPECT_EQ(QApplication::focusWidget(), window.XList(1));
    EXPECT_EQ(selectedText(*window.XList(1)), QStringLiteral("Select Channel"));
    key(Qt::Key_Down, 2);
    ASSERT_EQ(selectedText(*window.XList(1)), QStringLiteral("Edit Program"));
    VIMSListClass &content = *window.XList(2);
    ASSERT_TRUE(pumpUntil([&] { return !content.Rows().value(4).isEmpty(); }, 5000));
    settle();

    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &content);
    key(Qt::Key_Down, 4);
    ASSERT_TRUE(selectedText(content).startsWith(QStringLiteral("Layer 1 ")));
    EXPECT_EQ(Declaration_Module::CUR_LAYER, 0);
    key(Qt::Key_Tab);
    key(Qt::Key_Down);
    ASSERT_EQ(selectedText(*window.XList(3)), QStringLiteral("Edit Layer"));
    key(Qt::Key_Tab);
    ASSERT_EQ(selectedText(*window.XList(4)), QStringLiteral("OUTPUT"));
    key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window.ParList());
    ASSERT_EQ(selectedText(*window.ParList()), QStringLiteral("Pan 1"));
    settle();

    // The parameter is bound and shown in the value list with the value the edit buffer holds;
    // nothing was sent for showing it.
    QmSVirPRGCont *pan = New_ProgramModule::QMSLAY[79].get();
    ASSERT_NE(pan, nullptr);
    EXPECT_EQ(New_ProgramModule::QMSACT, pan);
    VIMValueList &values = *window.VIMValL();
    ASSERT_FALSE(values.isHidden());
    const qint64 before = pan->mValue;
    EXPECT_EQ(values.Combo.List().row(values.currentRow()).value, before);
    EXPECT_EQ(Speech_Module::SpeakText, "Pan 1 " + Speech_Module::Filter_Talk(values.Text().toUtf8()));

    sim->received.clear();
    key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &values);
    const bool last = values.currentRow() == values.count() - 1;
    key(last ? Qt::Key_Up : Qt::Key_Down);
    const qint64 after = values.Combo.List().row(values.currentRow()).value;
    ASSERT_NE(after, before);
    pumpUntil([&] { return lastValueSent(sim->received) == after; }, 5000);
    settle();
    EXPECT_EQ(pan->mValue, after);
    EXPECT_TRUE(onlyParameterControllers(sim->received, kChannel));
    // One parameter message: its value pair closes with controller 119 once.
    EXPECT_EQ(std::count_if(sim->received.begin(), sim->received.end(),
                  [](const QByteArray &m) { return m.size() == 3 && uchar(m[1]) == 119; }),
        1);
    EXPECT_EQ(lastValueSent(sim->received), after);
    EXPECT_EQ(parameters->unknown, 0);
    EXPECT_EQ(parameters->layers[kChannel][0], layerImage(kChannel, 0));
    EXPECT_EQ(Speech_Module::SpeakText, values.Text().toUtf8());
    screenshot(window, QStringLiteral("VyxforVIM_Pan1"));
}

// F5 opens "Program Mode"; walking down to a "Program FX" parameter speaks its value, and another
// value from the chooser reaches the instrument as one parameter message.
TEST_F(ListModeWindowSession, F5LeadsToAProgramFXParameterWhoseNewValueIsSentOnce)
{
    constexpr int kChannel = 0;
    ASSERT_NO_FATAL_FAILURE(openOnProgram(kChannel, 2));
    VIMS &window = VIMSWindow();
    QTest::keyClick(&window, Qt::Key_F5);
    settle();
    ASSERT_EQ(QApplication::focusWidget(), window.XList(1));
    key(Qt::Key_Down, 2);
    ASSERT_EQ(selectedText(*window.XList(1)), QStringLiteral("Edit Program"));
    VIMSListClass &content = *window.XList(2);
    ASSERT_TRUE(pumpUntil([&] { return content.Rows().value(2) == QStringLiteral("Program FX"); }, 5000));
    settle();
    key(Qt::Key_Tab);
    key(Qt::Key_Down, 2);
    ASSERT_EQ(selectedText(content), QStringLiteral("Program FX"));
    key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window.ParList());
    key(Qt::Key_Down, 3);
    ASSERT_EQ(selectedText(*window.ParList()), QStringLiteral("AUX 1 Gain"));
    settle();

    VIMValueList &values = *window.VIMValL();
    ASSERT_FALSE(values.isHidden());
    ASSERT_GT(values.count(), 1);
    EXPECT_EQ(Speech_Module::SpeakText, "AUX 1 Gain " + Speech_Module::Filter_Talk(values.Text().toUtf8()));

    QmSVirPRGCont *control = New_ProgramModule::QMSACT;
    ASSERT_NE(control, nullptr);
    const qint64 before = control->mValue;
    sim->received.clear();
    key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &values);
    key(values.currentRow() == values.count() - 1 ? Qt::Key_Up : Qt::Key_Down);
    const qint64 after = control->mValue;
    ASSERT_NE(after, before);
    pumpUntil([&] { return lastValueSent(sim->received) == after; }, 5000);
    settle();
    EXPECT_TRUE(onlyParameterControllers(sim->received, kChannel));
    EXPECT_EQ(std::count_if(sim->received.begin(), sim->received.end(),
                  [](const QByteArray &m) { return m.size() == 3 && uchar(m[1]) == 119; }),
        1);
    EXPECT_EQ(lastValueSent(sim->received), after);
    EXPECT_EQ(parameters->unknown, 0);
    VyxProgClass copy = Program_Banks_Module::EditBuffer(kChannel);
    copy.CollectCommon();
    EXPECT_EQ(parameters->common[kChannel], copy.DAT_C);
    EXPECT_EQ(Speech_Module::SpeakText, values.Text().toUtf8());
    screenshot(window, QStringLiteral("VyxforVIM_F5_AUX 1 Gain"));

    // The Menus menu of "Program Mode" opens the spoken action list of the current program.
    QAction *programMenu = window.Menus().Item(QStringLiteral("MenusProgramMenu"));
    ASSERT_NE(programMenu, nullptr);
    EXPECT_TRUE(programMenu->isVisible());
    WindowWalk walk([](QWidget &w, const QString &name) { screenshot(w, name); });
    const WindowWalk::Opened opened
        = walk.open(QStringLiteral("Vyx for VIM_Menus_Program Menu"), [&] { programMenu->trigger(); });
    EXPECT_EQ(opened.windows, QStringList { QStringLiteral("Vyx for VIM_Menus_Program Menu") });
    EXPECT_TRUE(opened.placeholders.isEmpty()) << opened.placeholders.join(" | ").toStdString();
}
