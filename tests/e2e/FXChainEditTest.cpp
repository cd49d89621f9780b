/*
 * Runs the shared chain-editing fixture over an EditorSession in two scenarios. One drives a full
 * edit through the fixture's steps, each leaving state the next one needs. The other opens the
 * editor on the layer's chain, collects a record for each window it reaches and judges the records
 * only after the editor has closed. Both need the instrument online and program 1024 selected on
 * the channel first.
 */
#include <QMenu>

#include "FXChainWork.h"
#include "WindowWalk.h"
#include "controls/PopupMenu.h"

namespace {

using FXChainEdit = FXChainWorkT<EditorSession>;

}  // namespace

TEST_F(FXChainEdit, ChooseEditWriteAndReadBackALayersChain)
{
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(kChannel, 1024));
    // The program's status window has closed: its sequence ends as the window's closing ends it.
    M_REC_SM_Module::Cancel();

    // The order matters: this leaves the selector open, the next step clicks its "EDIT" and
    // records what was sent and shown, and the last compares those records.
    ASSERT_TRUE(chooseChain300());
    ASSERT_TRUE(editAndWriteTheChain());
    checkTheWrittenChain();
}

// Every window the chain editor opens, reached the way a musician reaches it (the selector's
// "EDIT", then the editor's and a rack's buttons and the box menu's import row), is the real one
// and is photographed under its path.
TEST_F(FXChainEdit, EveryWindowOfTheChainEditorIsReal)
{
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(kChannel, 1024));
    M_REC_SM_Module::Cancel();

    WindowWalk walk([](QWidget &w, const QString &name) { ControlTestSupport::SaveScreenshot(w, name); });
    New_ProgramModule::QMSLAY[kChainField]->CEXE_Show_Menu(kChannel, kLayer, kChainField, 0, 0, 0);
    FXSelectWindow &selector = FXSelectW();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&selector));

    struct Walked
    {
        QString path;
        WindowWalk::Opened opened;
    };
    QList<Walked> walked;
    bool ran = false;
    // The click on "EDIT" further down returns only after the editor closes, so the walk runs from
    // this timer while that click is still in progress. That also keeps the locals captured by
    // reference alive.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
        FXWinWindow *w = FXWinIfOpen();
        // Preset 102 in box 1 comes from the fixture's edit buffer, so seeing it means the chain
        // has been read and not just that the window is up.
        if (!w || !w->isVisible() || w->FXRack[1]->FXPresetNo != 102)
            return;
        // Stopped before anything else, since events handled during the walk could otherwise fire
        // the timer again and start a second walk.
        poll->stop();
        poll->deleteLater();
        settle();
        walk.Keep(w);
        ControlTestSupport::SaveScreenshot(*w, QStringLiteral("FX Chain Selector_EDIT"));
        walked.append({ QStringLiteral("FX Chain Selector_EDIT"),
            { { QStringLiteral("FX Chain Selector_EDIT") }, { WindowWalk::placeholderIn(*w) }, {}, {}, {}, {} } });
        // An empty string means no placeholder was found; dropping it lets the final check simply
        // ask for an empty list.
        walked.last().opened.placeholders.removeAll(QString());

        const auto run = [&](const QString &path, const std::function<void()> &opener) {
            walked.append({ path, walk.open(path, opener) });
        };
        FXRackCon &rack = *w->FXRack[0];
        run(QStringLiteral("Effect Chain_Box 1_Select"),
            [&] { QTest::mouseClick(rack.ButC(0), Qt::LeftButton); });
        run(QStringLiteral("Effect Chain_Box 1_More"),
            [&] { QTest::mouseClick(rack.ButC(2), Qt::LeftButton); });
        // The box menu's import row opens the import window.
        PopupMenu::Runner = [](QMenu &menu, const QPoint &) -> QAction * {
            for (QAction *a : menu.actions())
                if (a->text().contains(QLatin1String("Paste FX Box from other FX Chains")))
                    return a;
            return nullptr;
        };
        run(QStringLiteral("Effect Chain_Box 1_Edit_Paste FX Box from other FX Chains"),
            [&] { QTest::mouseClick(rack.ButC(1), Qt::LeftButton); });
        // The runner is shared by every popup menu, so it must not outlive this step.
        PopupMenu::Runner = nullptr;
        for (const char *caption : { "Modulation", "ASR & LFO", "Functions", "Write" }) {
            Button_Class *button = WindowWalk::buttonOf(*w, QString::fromLatin1(caption));
            if (!button) {
                // A missing button still gets a record, with no windows, so the final check fails
                // under its caption.
                walked.append({ QString::fromLatin1(caption), {} });
                continue;
            }
            run(QStringLiteral("Effect Chain_") + QString::fromLatin1(caption),
                [button] { QTest::mouseClick(button, Qt::LeftButton); });
        }
        FX_Module::FXCHANGED = false;
        ran = true;
        w->close();
    });
    poll->start(5);
    QTest::mouseClick(selector.ButEDIT(), Qt::LeftButton);
    ASSERT_TRUE(ran);
    selector.close();
    settle();

    // One editor, three box windows and four captioned buttons: 1 + 3 + 4 = 8.
    ASSERT_EQ(walked.size(), 8);
    for (const Walked &step : walked) {
        SCOPED_TRACE(step.path.toStdString());
        EXPECT_FALSE(step.opened.windows.isEmpty()) << "no window opened";
        EXPECT_TRUE(step.opened.placeholders.isEmpty()) << step.opened.placeholders.join(" | ").toStdString();
    }
}
