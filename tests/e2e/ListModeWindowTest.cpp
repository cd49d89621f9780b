#include <optional>

#include "MusicianWork.h"
#include "RecordingSpeaker.h"
#include "SentMessages.h"
#include "StoreFill.h"
#include "WindowWalk.h"
#include "listmode/Speech_Module.h"
#include "listmode/VIMS.h"
#include "listmode/VIMSMenus.h"
#include "listmode/VIMS_Module.h"
#include "listmode/VIMValueCombo.h"
#include "listmode/VIMValueList.h"
#include "mainwindow/SetupBankCon.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "params/ProgramControlTables.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/Off_Line_Module.h"
#include "shell/Win_Manage_Module.h"
#include "sim/SimParameters.h"
#include "sim/SimProgramStore.h"
#include "sim/SimSetup.h"
#include "sim/SimSummaries.h"

namespace {

// The spoken list-mode window as a musician who cannot see the screen meets it: opened by its
// menu command, then walked with Tab and the arrow keys alone, with speech on and a speech engine
// that writes down what it says.
class ListModeWindowSession : public MusicianWork
{
protected:
    void SetUp() override
    {
        MusicianWork::SetUp();
        if (IsSkipped())
            return;
        summaries = std::make_unique<SimSummaries>(*sim, *parameters);
        speaker.emplace();
        Win_Manage_Module::Pref_Control[3] = 0;  // the value list, as on a first run
    }
    void TearDown() override
    {
        if (!IsSkipped())
            VIMSWindow().close();
        speaker.reset();
        summaries.reset();
        Win_Manage_Module::Pref_Control[3] = 0;
        MusicianWork::TearDown();
    }
    // Program 5 with `layers` layers in `channel`, then the list-mode window opened afresh.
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
        ASSERT_NO_FATAL_FAILURE(openWindow());
    }
    // Setup mode with the browser's first setup picked, whose three zones play programs 5-7.
    void openOnSetup(SimSetup &setup)
    {
        StoreFill::NamedPrograms(*Vyx_Program_Setup_Module::VyxOBJ());
        for (int z = 0; z < 3; ++z)
            setup.zones[size_t(z)] = SimSetup::Zone(z + 1, 36, 96, 5 + z);
        ASSERT_TRUE(goOnLine());
        ASSERT_TRUE(pickFirstSetup());
        ASSERT_NO_FATAL_FAILURE(openWindow());
    }
    // The list-mode window opened afresh by its menu command and in front (a window an earlier
    // session left open keeps its focus and lists).
    void openWindow()
    {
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
    // From "Program Mode" to the first layer's "Pan 1" by keys alone: F5, the program's content,
    // its first layer, "Edit Layer", the first group, the first parameter, which ends chosen and
    // focused in the parameter list.
    void walkToPan1()
    {
        VIMS &window = VIMSWindow();
        QTest::keyClick(&window, Qt::Key_F5);
        settle();
        EXPECT_TRUE(heard(QStringLiteral("Select Channel")));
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
    }
    static QString selectedText(VIMSListClass &list)
    {
        const int row = list.Selected();
        return row < 0 ? QString() : list.item(row)->text();
    }
    // The speech engine was given the text to say, as the speech timer hands over what was queued
    // last (blanks at the ends trimmed).
    bool heard(const QString &text)
    {
        return pumpUntil(
            [&] { return !speaker->said.isEmpty() && speaker->said.last() == text.trimmed(); }, 2000);
    }
    QString lastHeard() const { return speaker->said.isEmpty() ? QString() : speaker->said.last(); }
    // The messages of a class of requests the instrument received since a count of messages.
    int requestsSince(qsizetype count, Off_Line_Module::RequestClass what) const
    {
        int n = 0;
        for (const QByteArray &m : sim->received.mid(count))
            n += Off_Line_Module::Sort_Request(m).what == what ? 1 : 0;
        return n;
    }

    std::unique_ptr<SimSummaries> summaries;
    std::optional<RecordingSpeaker> speaker;
    ParameterReader wire;  // reads the parameter messages back
};

}  // namespace

// From "Program Mode" to the first layer's "Pan 1" by keys alone: F5, the program's content, its
// first layer, "Edit Layer", the first group, the first parameter, its value list. The next value
// goes to the instrument as one parameter message, lands in the edit buffer and is heard.
TEST_F(ListModeWindowSession, ALayerParameterReachedByKeysIsChangedAndHeard)
{
    constexpr int kChannel = 0;
    ASSERT_NO_FATAL_FAILURE(openOnProgram(kChannel, 4));
    ASSERT_NO_FATAL_FAILURE(walkToPan1());
    VIMS &window = VIMSWindow();

    // The parameter is bound and shown in the value list with the value the edit buffer holds;
    // nothing was sent for showing it.
    QmSVirPRGCont *pan = New_ProgramModule::QMSLAY[79].get();
    ASSERT_NE(pan, nullptr);
    EXPECT_EQ(New_ProgramModule::QMSACT, pan);
    VIMValueList &values = *window.VIMValL();
    ASSERT_FALSE(values.isHidden());
    const qint64 before = pan->mValue;
    EXPECT_EQ(values.Combo.List().row(values.currentRow()).value, before);
    // The list chose its first row as it gained the focus, and the row is queued again after the
    // choice queued the name and value: the name is what is heard.
    EXPECT_EQ(Speech_Module::SpeakText, "Pan 1");
    EXPECT_TRUE(heard(QStringLiteral("Pan 1"))) << lastHeard().toStdString();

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
    EXPECT_TRUE(heard(values.Text())) << lastHeard().toStdString();
    screenshot(window, QStringLiteral("VyxforVIM_Pan1"));
}

// With the combo as chooser (Ctrl+C), a row picked with the arrow key goes to the instrument twice,
// once for the chosen row and once for the text it puts in the field, and is heard; the whole text
// of the value held, put in the emptied field, goes out once more.
TEST_F(ListModeWindowSession, TheComboSendsAPickTwiceAndTheValueHeldAgain)
{
    constexpr int kChannel = 0;
    ASSERT_NO_FATAL_FAILURE(openOnProgram(kChannel, 4));
    ASSERT_NO_FATAL_FAILURE(walkToPan1());
    VIMS &window = VIMSWindow();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    settle();
    ASSERT_EQ(Win_Manage_Module::Pref_Control[3], 1);
    VIMValueCombo &combo = *window.VIMValC();
    ASSERT_FALSE(combo.isHidden());
    ASSERT_TRUE(combo.hasFocus());
    QmSVirPRGCont *pan = New_ProgramModule::QMSLAY[79].get();
    ASSERT_NE(pan, nullptr);
    const qint64 before = pan->mValue;
    ASSERT_EQ(combo.Combo.List().row(combo.currentIndex()).value, before);

    // A parameter message's value pair closes with controller 119.
    auto valuesClosed = [&] {
        return std::count_if(sim->received.begin(), sim->received.end(),
            [](const QByteArray &m) { return m.size() == 3 && uchar(m[1]) == 119; });
    };
    auto sentValues = [&] {
        settle();
        QStringList values;
        for (const QString &message : wire.read(sim->received))
            values << message.section(QLatin1Char(' '), -1);
        sim->received.clear();
        return values;
    };
    EXPECT_TRUE(sentValues().isEmpty()) << "showing the value sends nothing";
    key(combo.currentIndex() == combo.count() - 1 ? Qt::Key_Up : Qt::Key_Down);
    const qint64 after = pan->mValue;
    ASSERT_NE(after, before);
    EXPECT_EQ(combo.Combo.List().row(combo.currentIndex()).value, after);
    pumpUntil([&] { return valuesClosed() == 2; }, 5000);
    const QString sent = QString::number(after);
    EXPECT_EQ(sentValues(), (QStringList { sent, sent }));
    EXPECT_TRUE(heard(combo.currentText())) << lastHeard().toStdString();

    const QString held = combo.currentText();
    combo.setEditText(QString());
    combo.setEditText(held);
    pumpUntil([&] { return valuesClosed() == 1; }, 5000);
    EXPECT_EQ(sentValues(), QStringList { sent });
    EXPECT_EQ(parameters->unknown, 0);
    EXPECT_EQ(parameters->layers[kChannel][0], layerImage(kChannel, 0));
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
    EXPECT_TRUE(heard(QString::fromUtf8(Speech_Module::SpeakText))) << lastHeard().toStdString();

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
    EXPECT_TRUE(heard(values.Text())) << lastHeard().toStdString();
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

// F6 and the keys down to a zone's "Program Assign"; then Shift with "+" typed into the focused
// parameter list steps to the next zone: its row is chosen, the instrument is asked for that zone,
// the path below is chosen again, the chooser shows the next zone's value, and the parameter list,
// given the focus after its row is chosen, has the parameter's name heard last. Shift with "-" steps
// back; "+" without Shift does nothing.
TEST_F(ListModeWindowSession, ShiftPlusInAFocusedListStepsTheZone)
{
    SimSetup setup(*sim);
    ASSERT_NO_FATAL_FAILURE(openOnSetup(setup));
    // Every zone read, so the step to the next zone has its value to tell.
    for (int z = 0; z < 3; ++z)
        DumpReq_Module::ASK_SETUP_ZONE(0, z);
    ASSERT_TRUE(pumpUntil([] { return !Program_Banks_Module::VyxSET->DAT_Z[2].isEmpty(); }, 5000));
    settle();
    VIMS &window = VIMSWindow();
    QTest::keyClick(&window, Qt::Key_F6);
    settle();
    ASSERT_EQ(QApplication::focusWidget(), window.XList(1));
    key(Qt::Key_Down);
    ASSERT_EQ(selectedText(*window.XList(1)), QStringLiteral("Edit Setup"));
    VIMSListClass &content = *window.XList(2);
    ASSERT_TRUE(pumpUntil([&] { return !content.Rows().value(6).isEmpty(); }, 5000));
    settle();
    key(Qt::Key_Tab);
    key(Qt::Key_Down, 4);
    ASSERT_TRUE(selectedText(content).startsWith(QStringLiteral("Zone 1 ")));
    ASSERT_EQ(Declaration_Module::CUR_Zone, 0);
    key(Qt::Key_Tab);
    ASSERT_EQ(selectedText(*window.XList(3)), QStringLiteral("Edit Zone"));
    key(Qt::Key_Tab);
    ASSERT_EQ(selectedText(*window.XList(4)), QStringLiteral("Channel / Program"));
    key(Qt::Key_Tab);
    VIMSListClass &par = *window.ParList();
    ASSERT_EQ(QApplication::focusWidget(), &par);
    ASSERT_EQ(selectedText(par), QStringLiteral("Program Assign"));
    settle();
    VIMValueList &values = *window.VIMValL();
    const QString firstZone = values.Text();

    const qsizetype before = sim->received.size();
    QTest::keyClick(&par, '+');
    settle();
    EXPECT_EQ(Declaration_Module::CUR_Zone, 0);

    QTest::keyClick(&par, '+', Qt::ShiftModifier);
    settle();
    EXPECT_EQ(Declaration_Module::CUR_Zone, 1);
    EXPECT_EQ(content.Selected(), 5);
    EXPECT_TRUE(selectedText(content).startsWith(QStringLiteral("Zone 2 ")));
    // The path is chosen again from the zone groups' list on.
    EXPECT_EQ(selectedText(*window.XList(4)), QStringLiteral("Channel / Program"));
    EXPECT_EQ(selectedText(par), QStringLiteral("Program Assign"));
    EXPECT_EQ(QApplication::focusWidget(), &par);
    ASSERT_TRUE(
        pumpUntil([&] { return requestsSince(before, Off_Line_Module::RequestClass::SetupZone) > 0; }, 5000));
    settle();
    // Stepping asks for the zone and sends no value: only requests (12 bytes) leave.
    for (const QByteArray &m : sim->received.mid(before))
        EXPECT_TRUE(
            m.size() == 12 && Off_Line_Module::Sort_Request(m).what != Off_Line_Module::RequestClass::None)
            << m.toHex(' ').toStdString();
    EXPECT_NE(values.Text(), firstZone);
    EXPECT_TRUE(heard(QStringLiteral("Program Assign"))) << lastHeard().toStdString();

    QTest::keyClick(&par, '-', Qt::ShiftModifier);
    settle();
    EXPECT_EQ(Declaration_Module::CUR_Zone, 0);
    EXPECT_EQ(content.Selected(), 4);
    EXPECT_EQ(values.Text(), firstZone);
    EXPECT_TRUE(heard(QStringLiteral("Program Assign"))) << lastHeard().toStdString();
}
