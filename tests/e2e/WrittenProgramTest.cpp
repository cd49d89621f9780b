#include <QDir>
#include <QMap>
#include <QPointer>

#include "MusicianWork.h"
#include "PumpEvents.h"
#include "app/App.h"
#include "app/Folders.h"
#include "app/Global_Module.h"
#include "app/Intr.h"
#include "dialogs/WriteDialog.h"
#include "midi/MIDI_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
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
class WrittenProgramOffLine : public WrittenProgram
{
protected:
    QPair<QString, QString> plugInInstrument() override
    {
        backend = &VirtualMidiBackend::install();
        peer = &backend->addPeer(QStringLiteral("Something else"));
        return { kInstrument, kInstrument };
    }
};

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
