/*
 * Checks the small services the rest of the program talks through: change signals, messages and
 * questions to the user, progress display, folders and the hex helpers of the tests. The recording
 * fakes install themselves as they are constructed and stop answering at the end of their scope,
 * so a test chooses by scope whether UI() reaches a fake or the log. The folder tests work on real
 * folders below VYX_HOME and beside the executable.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "HexBytes.h"
#include "RecordingProgressView.h"
#include "RecordingUserInterface.h"
#include "app/Diagnostics.h"
#include "app/Folders.h"
#include "app/Notify.h"

TEST(Notify, DeliversEachKindOfChangeToAConnectedReceiver)
{
    QString status;
    int channel = -1, layer = -1;
    // As the context object it ends both connections when it is destroyed. It is declared after
    // the variables the lambdas capture by reference, so it goes before them.
    QObject receiver;
    QObject::connect(&NOTIFY(), &Notify::statusText, &receiver, [&](const QString &t) { status = t; });
    QObject::connect(&NOTIFY(), &Notify::layerChanged, &receiver, [&](int c, int l) { channel = c, layer = l; });

    // Sender and receiver live in one thread, so the slots have run by the time emit returns and
    // no event loop is needed.
    emit NOTIFY().statusText(QStringLiteral("Connected"));
    emit NOTIFY().layerChanged(2, 31);

    EXPECT_EQ(status, QStringLiteral("Connected"));
    EXPECT_EQ(channel, 2);
    EXPECT_EQ(layer, 31);
}

TEST(UserInterface, RecordingFakeRecordsMessagesAndAnswersQuestionsInOrder)
{
    RecordingUserInterface fake;
    fake.answers = {true};
    UI().message(QStringLiteral("Cannot insert more layers!"));
    EXPECT_TRUE(UI().question(QStringLiteral("Are you sure you want to exit?")));
    EXPECT_FALSE(UI().question(QStringLiteral("again?")));  // answers ran dry: No
    EXPECT_EQ(fake.messages, QStringList{QStringLiteral("Cannot insert more layers!")});
    EXPECT_EQ(fake.questions.size(), 2);
}

TEST(UserInterface, WithoutAnInstalledInterfaceMessagesGoToTheLogAndQuestionsGetNo)
{
    // Starts from an empty log, so the two lines counted below are the message and the unanswered
    // question.
    Diagnostics::clear();
    UI().message(QStringLiteral("hello"));
    EXPECT_FALSE(UI().question(QStringLiteral("sure?")));
    EXPECT_EQ(Diagnostics::lines().size(), 2);
}

TEST(UserInterface, ThreeWayQuestionsLeaveTheirAnswerForTheAskers)
{
    {
        RecordingUserInterface fake;
        // Answers are used up in order: Message takes the 2 and Ask takes the 1.
        fake.choices = {2, 1};
        EXPECT_EQ(UI().Message(QStringLiteral("Transmit Multi Data?")), 2);
        EXPECT_EQ(UI().Ask(QStringLiteral("Delete Setup 1030?")), 1);
        // Message is recorded as true and Ask as false, which keeps the two kinds of question
        // apart.
        EXPECT_EQ(fake.threeWayWithNo, (QList<bool>{true, false}));
    }
    // With no one to answer, a Yes left from an earlier question is not acted on again.
    Diagnostics::clear();
    // The fake is gone here, so the result must be 0 and not the 1 the same question got before.
    EXPECT_EQ(UI().Ask(QStringLiteral("Delete Setup 1030?")), 0);
    EXPECT_EQ(Diagnostics::lines().size(), 1);
}

TEST(ProgressView, RecordingFakeKeepsTheLastState)
{
    RecordingProgressView view;
    // The calls go through the base type, the way code that knows nothing of the fake makes them.
    ProgressView &asView = view;
    asView.setMaximum(128);
    asView.setValue(64);
    asView.setStatusText(QStringLiteral("Receiving"));
    asView.closeAfter(500);
    EXPECT_EQ(view.maximum, 128);
    EXPECT_EQ(view.value, 64);
    EXPECT_EQ(view.texts, QStringList{QStringLiteral("Receiving")});
    EXPECT_EQ(view.closedAfter, 500);
}

TEST(Folders, LiveUnderVyxHomeAndAreCreatedWhenMissing)
{
    const QString home = qEnvironmentVariable("VYX_HOME");
    // An empty home would make the startsWith checks below true for any path.
    ASSERT_FALSE(home.isEmpty());
    const QString prefs = Folders::preferences();
    const QString data = Folders::data();
    EXPECT_TRUE(prefs.startsWith(home));
    EXPECT_TRUE(data.startsWith(home));
    EXPECT_TRUE(data.endsWith(QStringLiteral("VyxK Data")));
    // Both folders are removed first, so finding them later shows that ensure created them.
    QDir(prefs).removeRecursively();
    QDir(data).removeRecursively();

    ASSERT_TRUE(Folders::ensure());
    EXPECT_TRUE(QFileInfo(prefs).isDir());
    EXPECT_TRUE(QFileInfo(data).isDir());
    EXPECT_TRUE(QFileInfo(Folders::resources()).isDir());
}

// The factory files are read from "Resources" in the parent of the executable's folder; VYX_HOME
// moves only the folders the editor writes, so a "Resources" folder under it is not taken.
TEST(Folders, ResourcesLieInTheParentOfTheExecutablesFolderNotUnderVyxHome)
{
    QDir parent(QCoreApplication::applicationDirPath());
    ASSERT_TRUE(parent.cdUp());
    const QString bundled = parent.absoluteFilePath(QStringLiteral("Resources"));
    // The test creates and later deletes a folder at this very place, so it steps aside when one
    // is already there.
    if (QFileInfo::exists(bundled))
        GTEST_SKIP() << "a Resources folder of its own stands there";
    // The test home's folder for tests' own factory files, out of the way as the program has none.
    const QString inHome
        = QDir(qEnvironmentVariable("VYX_HOME")).absoluteFilePath(QStringLiteral("Resources"));
    // Lifts the tests' own override, which would otherwise hide the normal search.
    Folders::UseTestResources(QString());
    ASSERT_TRUE(QDir().mkpath(inHome));
    // Asked while only the folder under VYX_HOME exists, and again below once the bundled one
    // does; the second answer must be a fresh lookup, not a remembered one.
    const QString withoutBundle = Folders::resources();
    ASSERT_TRUE(QDir().mkpath(bundled));
    const QString withBundle = Folders::resources();
    QDir(bundled).removeRecursively();
    QDir(inHome).removeRecursively();
    // The override returns before the results are compared, so later tests have it even if a check
    // fails.
    Folders::UseTestResources(inHome);
    EXPECT_NE(withoutBundle, inHome);
    EXPECT_EQ(withBundle, bundled);
}

TEST(Folders, DoNotDependOnTheWorkingDirectory)
{
    const QString before = Folders::data();
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(QDir::tempPath());
    EXPECT_EQ(Folders::data(), before);
    EXPECT_TRUE(QDir::isAbsolutePath(Folders::preferences()));
    QDir::setCurrent(cwd);
}

TEST(HexBytes, RoundTrip)
{
    EXPECT_EQ(hex(bytes("F0 7E 7F 06 01 F7")), "F0 7E 7F 06 01 F7");
    EXPECT_EQ(bytes("").size(), 0);
}
