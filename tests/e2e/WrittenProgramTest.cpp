#include <QDir>
#include <QMap>
#include <QPointer>

#include "HexBytes.h"
#include "MusicianWork.h"
#include "NoInstrument.h"
#include "PumpEvents.h"
#include "app/App.h"
#include "app/Folders.h"
#include "app/Global_Module.h"
#include "app/Intr.h"
#include "dialogs/RenWin.h"
#include "dialogs/WriteDialog.h"
#include "mainwindow/BrowserLists.h"
#include "midi/MIDI_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/CommandModule.h"
#include "program/PrgCOMM.h"
#include "protocol/Sent_Module.h"

namespace {

VyxClass &store()
{
    return *Vyx_Program_Setup_Module::VyxOBJ();
}

QString programName(int id)
{
    return QString::fromLatin1(store().Program(id).Name()).trimmed();
}

}  // namespace

class WrittenProgram : public MusicianWork
{
protected:
    // Edit > Write: the ID typed, the name typed, Write pressed. True when the dialog closed.
    bool writeFromTheEditMenu(int id, const QString &name)
    {
        bool closed = false;
        whenShown<WritePRGDialog>(&WritePRG, [&](WritePRGDialog &d) {
            typeIdAndName(d, id, name);
            QTest::mouseClick(d.WriteB(), Qt::LeftButton);
            pumpUntil([&] { return !d.isVisible(); }, 500);
            closed = !d.isVisible();
            if (d.isVisible())
                QTest::mouseClick(d.CancelB(), Qt::LeftButton);
        });
        EXPECT_TRUE(app->MenuCommand(QStringLiteral("EditWrite")));
        settle();
        return closed;
    }

    QList<int> writeIntoEachBankKind();

    // The program window in front, where Edit > Write is on.
    void activateTheProgramWindow()
    {
        PrgCOMMWindow *common = PrgCOMMOpen();
        ASSERT_NE(common, nullptr);
        QApplication::setActiveWindow(common);
        settle();
        EXPECT_TRUE(app->MenuItem(QStringLiteral("EditWrite"))->isEnabled());
    }

    // A click on the display's first line, the name typed over the one the field shows, Return.
    // Returns the name the field showed.
    QString renameOverTheDisplay(const QString &name)
    {
        QTest::mouseClick(browser().LCD, Qt::LeftButton, {}, QPoint(100, 10));
        RenWinWindow &field = RenWin();
        EXPECT_TRUE(field.isVisible());
        const QString shown = field.RenText->text();
        field.RenText->selectAll();
        QTest::keyClick(field.RenText, Qt::Key_Backspace);
        QTest::keyClicks(field.RenText, name);
        QTest::keyClick(field.RenText, Qt::Key_Return);
        EXPECT_FALSE(field.isVisible());
        return shown;
    }

    // Quit, and start again on the data folder this run left.
    void restart()
    {
        reopenEditor();
        ASSERT_TRUE(startUpThroughTheSplash());
    }
};

// A bank of each kind the write dialog offers: a base bank, the organ bank, a user bank.
constexpr int kIds[] = { 3, 7 * 128 + 3, 8 * 128 + 3 };  // BS1: 003, Qrn: 003, U-A: 003

// Writes "My Test" into each bank kind through Edit > Write; true for each the dialog took (it
// closed and the store holds the program by that name).
QList<int> WrittenProgram::writeIntoEachBankKind()
{
    QList<int> written;
    for (const int id : kIds) {
        SCOPED_TRACE(id);
        ui.messages.clear();
        if (writeFromTheEditMenu(id, QStringLiteral("My Test")) && programName(id) == QStringLiteral("My Test")) {
            written << id;
            EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
        }
    }
    return written;
}

// On line, before any program has been picked: the instrument stores its own edit buffer, the
// editor reads it back, and every written program is there after a restart.
TEST_F(WrittenProgram, WrittenOnLineBeforeAnyProgramIsPickedItSurvivesARestart)
{
    QDir(Folders::data()).removeRecursively();
    ASSERT_TRUE(startUpThroughTheSplash());
    ASSERT_TRUE(pumpUntil([] { return Global_Module::offline; }));
    mainWindow();
    const QList<int> written = writeIntoEachBankKind();
    EXPECT_EQ(written.size(), qsizetype(std::size(kIds)));

    ui.messages.clear();
    restart();
    ASSERT_FALSE(HasFatalFailure());
    for (const int id : written)
        EXPECT_EQ(programName(id), QStringLiteral("My Test")) << id;
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// With no instrument on the ports the editor's own store takes the write.
using WrittenProgramOffLine = NoInstrument<WrittenProgram>;

// Off line on a fresh start, before any program has been picked, the edit buffer holds no whole
// program: a write of it is refused at once with the reason, the dialog stays open and the store
// keeps what it had. Once the buffer holds a program, what is written into every bank kind is
// there after a restart.
TEST_F(WrittenProgramOffLine, WrittenBeforeAnyProgramIsPickedItIsRefusedAtOnceOrSurvivesARestart)
{
    QDir(Folders::data()).removeRecursively();
    ASSERT_TRUE(startUpThroughTheSplash());
    ASSERT_FALSE(MIDI_Module::HasOutput());
    mainWindow();
    settle();
    // Nothing has been made current: the display shows no program that the buffer does not hold.
    EXPECT_TRUE(browser().LCD->Caption[0].isEmpty()) << browser().LCD->Caption[0].toStdString();

    for (const int id : kIds) {
        SCOPED_TRACE(id);
        const QByteArray before = store().Program(id).DATA;
        ui.messages.clear();
        EXPECT_FALSE(writeFromTheEditMenu(id, QStringLiteral("My Test")));
        EXPECT_EQ(store().Program(id).DATA, before);
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_TRUE(ui.messages.first().startsWith(
            QStringLiteral("Program %1 could not be written, as it would not read back: ").arg(id)))
            << ui.messages.first().toStdString();
    }

    // The channel's buffer holds a whole program, as picking factory program 1 leaves it.
    ASSERT_TRUE(store().Program(1).OK());
    Program_Banks_Module::EditBuffer(0).CopyFrom_Obj(store().Program(1));
    const QList<int> written = writeIntoEachBankKind();
    EXPECT_EQ(written.size(), qsizetype(std::size(kIds)));
    QMap<int, QByteArray> images;
    for (const int id : written)
        images[id] = store().Program(id).DATA;

    ui.messages.clear();
    restart();
    ASSERT_FALSE(HasFatalFailure());
    for (const int id : written) {
        EXPECT_EQ(programName(id), QStringLiteral("My Test")) << id;
        EXPECT_EQ(store().Program(id).DATA, images[id]) << id;
    }
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// Off line, program 1 picked and written from the program window (Edit > Write) to BS1: 003 as
// "P1 Keep": the channel plays program 3 and the display says so, and Edit > Write and Rename are
// off again in the main window. The rename field over the display starts from "P1 Keep" and
// renames program 3; program 1 keeps its name, and the display its text until program 3 is chosen
// again.
TEST_F(WrittenProgramOffLine, TheDisplayShowsAndRenamesTheProgramJustWritten)
{
    QDir(Folders::data()).removeRecursively();
    ASSERT_TRUE(startUpThroughTheSplash());
    ASSERT_FALSE(MIDI_Module::HasOutput());
    mainWindow();
    settle();
    const QString first = programName(1);
    ASSERT_FALSE(first.isEmpty());
    QmsGridControl &grid = *browser().PRGGrid;
    ASSERT_EQ(grid.RowValue(0), 1);
    doubleClickRow(grid, 0);
    settle();
    ASSERT_EQ(Declaration_Module::CUR_Prg[0], 1);
    EXPECT_EQ(browser().LCD->Caption[0], QStringLiteral("BS1: 001   ") + first);
    activateTheProgramWindow();
    ASSERT_FALSE(HasFatalFailure());
    ui.messages.clear();
    EXPECT_TRUE(writeFromTheEditMenu(3, QStringLiteral("P1 Keep")));
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
    EXPECT_EQ(programName(3), QStringLiteral("P1 Keep"));
    EXPECT_EQ(Declaration_Module::CUR_Prg[0], 3);
    EXPECT_EQ(browser().LCD->Caption[0], QStringLiteral("BS1: 003   P1 Keep"));
    EXPECT_EQ(browser().LCD->nameCap, QStringLiteral("P1 Keep"));

    QApplication::setActiveWindow(&HMAIN());
    settle();
    EXPECT_FALSE(app->MenuItem(QStringLiteral("EditWrite"))->isEnabled());
    EXPECT_FALSE(app->MenuItem(QStringLiteral("EditRename"))->isEnabled());
    EXPECT_EQ(renameOverTheDisplay(QStringLiteral("Sine Renamed")), QStringLiteral("P1 Keep"));
    EXPECT_TRUE(pumpUntil([] { return programName(3) == QStringLiteral("Sine Renamed"); }));
    EXPECT_EQ(programName(1), first);
    EXPECT_EQ(browser().LCD->Caption[0], QStringLiteral("BS1: 003   P1 Keep"));
    CommandModule::Select_Program(0, 3, false);
    settle();
    EXPECT_EQ(browser().LCD->Caption[0], QStringLiteral("BS1: 003   Sine Renamed"));
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// On line, the display names the program the channel plays, as it was when chosen: MIDI > Receive
// Data > Programs over the current program, Edit > Write from the program window to ID 10 and a
// rename over the display change the store and the grid, and the display shows what they stored
// once the program is chosen again. The write makes 10 the channel's program, and the display
// shows what was written.
TEST_F(WrittenProgram, TheDisplayShowsWhatWasStoredOnceTheProgramIsChosenAgain)
{
    ASSERT_TRUE(goOnLine());
    mainWindow();
    settleLine();

    constexpr int kFirst = 1025, kLast = 1152;  // User A
    click(browser().FrameBanks->BBank[8]);
    settleLine();
    ASSERT_EQ(Declaration_Module::CUR_Prg[0], kFirst);
    const QString chosen = browser().LCD->Caption[0];
    for (int id = kFirst; id <= kLast; ++id)
        objectReads->objects[{ ObjectKinds::kProgram, id }]
            = { QByteArray("Got ") + QByteArray::number(id), QByteArray(400, char(id % 128)) };
    ASSERT_TRUE(receiveProgramsThroughTheMenu(kFirst, kLast));
    ASSERT_TRUE(pumpUntil([] { return BrowserLists::ProgramExists(kLast); }));
    settleLine();
    EXPECT_EQ(browser().LCD->Caption[0], chosen);
    EXPECT_EQ(browser().PRGGrid->GetCaption(kFirst, 1).trimmed(), QStringLiteral("Got 1025"));
    CommandModule::Select_Program(0, kFirst, false);
    settleLine();
    EXPECT_EQ(browser().LCD->Caption[0].trimmed(), QStringLiteral("U-A: 001   Got 1025"));

    editProgramOnChannelTwo();
    ASSERT_FALSE(HasFatalFailure());
    constexpr int kChannel = 1;
    QByteArray image = parameters->common[kChannel];
    for (int l = 0; l < 4; ++l)
        image += parameters->layers[kChannel][size_t(l)];
    objectWrites->programBuffers[kChannel] = image;
    activateTheProgramWindow();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(writeFromTheEditMenu(10, QStringLiteral("Written Here")));
    ASSERT_TRUE(pumpUntil([] { return programName(10) == QStringLiteral("Written Here"); }));
    settleLine();
    // The program change that makes 10 the channel's program shows the program just written.
    EXPECT_EQ(Declaration_Module::CUR_Prg[kChannel], 10);
    EXPECT_EQ(browser().LCD->Caption[0].trimmed(), QStringLiteral("BS1: 010   Written Here"));
    EXPECT_EQ(browser().LCD->Caption[3], QStringLiteral("Layers: 4"));

    mainWindow();
    sim->writes.clear();
    EXPECT_EQ(renameOverTheDisplay(QStringLiteral("Renamed Ten")), QStringLiteral("Written Here"));
    ASSERT_TRUE(pumpUntil([] { return programName(10) == QStringLiteral("Renamed Ten"); }));
    EXPECT_EQ(browser().LCD->Caption[0].trimmed(), QStringLiteral("BS1: 010   Written Here"));
    CommandModule::Select_Program(kChannel, 10, false);
    settleLine();
    EXPECT_EQ(browser().LCD->Caption[0].trimmed(), QStringLiteral("BS1: 010   Renamed Ten"));
    ASSERT_FALSE(sim->writes.isEmpty());
    EXPECT_TRUE(sim->writes.first().startsWith(bytes("F0 07 0F 00 02 00 0A 20 00 00 01")))
        << hex(sim->writes.first());
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}
