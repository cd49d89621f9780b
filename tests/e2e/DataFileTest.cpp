#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "gui/protocol/RefusedSendCloser.h"
#include "LibrarianWork.h"
#include "WhenShown.h"
#include "app/MenuCommands.h"
#include "controls/Button_Class.h"
#include "controls/LCDClass.h"
#include "core/model/ObjSetupTestImages.h"
#include "dialogs/WritePRG.h"
#include "files/FileKinds.h"
#include "mainwindow/HMAIN.h"
#include "model/Loader_declar.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "protocol/ObjectKinds.h"

namespace {

using DataFile = LibrarianWorkT<EditorSession>;
using namespace ObjectKinds;

// The new ID "Assign IDs to Empty Locations" gave the dependency row of that kind label.
qint64 newIdOf(QTreeWidget *list, const QString &label)
{
    for (int r = 0; r < list->topLevelItemCount(); ++r)
        if (list->topLevelItem(r)->text(1).startsWith(label))
            return list->topLevelItem(r)->text(3).toLongLong();
    return -1;
}

// Clicks the row of the data window's object list whose first cell reads text; false for none.
bool clickListRow(QTreeView *list, const QString &text)
{
    for (int r = 0; r < list->model()->rowCount(); ++r) {
        const QModelIndex cell = list->model()->index(r, 0);
        if (cell.data().toString() != text)
            continue;
        list->scrollTo(cell);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(cell).center());
        return true;
    }
    return false;
}

// A whole-instrument file of user setups, programs and FX chains from a source set; `extra` goes
// into the program section after the records.
QByteArray dataFile(VyxClass &source, std::initializer_list<int> setups, std::initializer_list<int> programs,
    std::initializer_list<int> chains, const QByteArray &extra = {},
    std::initializer_list<int> algorithms = {})
{
    QByteArray text;
    const auto section = [&](int kind, std::initializer_list<int> ids, const QByteArray &more) {
        const FileKinds::Row &row = *FileKinds::Find(kind);
        text += FileKinds::BankOpener(row);
        for (int id : ids)
            text += FileKinds::Record(source, row, id);
        text += more + FileKinds::BankCloser(row);
    };
    section(kProgram, programs, extra);
    section(kSetup, setups, {});
    section(kFXChain, chains, {});
    section(kAlgorithm, algorithms, {});
    return text.leftJustified(600, ' ');
}

}  // namespace

// All data saved to a file from the File menu, the store changed, and the file's program brought
// back through "Object Loader" to a new ID: its FX chain and algorithm go to IDs the file leaves
// empty, the program that goes with them names those IDs, the instrument stores all three, and
// the editor's store takes them there and nowhere else.
TEST_F(DataFile, AProgramOfASavedFileGoesToANewIdWithItsChainAndAlgorithmRenumbered)
{
    ASSERT_TRUE(goOnLine());
    VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
    storeProgramWithUses(store, 1100, 300, 2000, "Round Trip");
    const QByteArray program = store.Program(1100).DATA;
    const QByteArray chain = store.FXXChain(300).DATA;
    const QByteArray algorithm = store.Alg(2000).DATA;

    const QString path = files.filePath(QStringLiteral("all.hvy"));
    ui.fileAnswer = path;
    ASSERT_TRUE(app->MenuCommand(QStringLiteral("FileSaveVyxas")));
    ASSERT_TRUE(QFile::exists(path));

    // The store moves on: the program is gone and chain 300 is another one now.
    store.Program(1100).DATA.clear();
    const QByteArray otherChain = QByteArray("Other").leftJustified(20, '\0') + QByteArray(120, '\x09');
    store.FXXChain(300).CopyFrom(otherChain);

    QStringList counts;
    WhenModalShown<SelectLoadALL>([&](SelectLoadALL &d) {
        for (int row : SelectLoadALL::kRows)
            counts << d.NObj(row)->text();
        QTest::mouseClick(d.PushB(1), Qt::LeftButton);  // "Custom"
    });
    ASSERT_TRUE(app->MenuCommand(QStringLiteral("FileLoadVyx")));
    Vyx_LoaderWin *w = Vyx_LoaderOpen();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->PathL()->text(), path);
    // The program, its chain and its algorithm are the file's user objects of their kinds.
    EXPECT_EQ(counts.value(1), "(1)");
    EXPECT_NE(counts.value(2), "(0)");
    EXPECT_EQ(counts.value(3), "(1)");

    w->SelectObj()->setCurrentIndex(1);
    ASSERT_TRUE(clickListRow(w->ListObj(), QStringLiteral("1100")));
    EXPECT_EQ(w->LCDp()->Caption[0], "Round Trip");
    ASSERT_TRUE(w->DependList()->isVisible());
    pickFromNextPopup(QStringLiteral("Assign IDs to Empty Locations"));
    QTest::mouseClick(w->ButtonO(), Qt::LeftButton);
    const qint64 newChain = newIdOf(w->DependList(), QStringLiteral("INSRT"));
    const qint64 newAlg = newIdOf(w->DependList(), QStringLiteral("Lr ALG"));
    ASSERT_GT(newChain, 0);
    ASSERT_GT(newAlg, 0);
    EXPECT_NE(newChain, 300);
    EXPECT_NE(newAlg, 2000);
    screenshot(*w, QStringLiteral("FileLoadVyx_Custom_Programs"));

    sim->received.clear();
    WhenShown<WritePRGDialog>(&WritePRG, [](WritePRGDialog &d) {
        d.EFT()->setText(QStringLiteral("1500"));
        QTest::mouseClick(d.WriteB(), Qt::LeftButton);
    });
    QTest::mouseClick(w->ButtonC(), Qt::LeftButton);
    ASSERT_TRUE(pumpUntil([&] {
        return objectWrites->saved.contains({ kProgram, 1500 });
    })) << ui.messages.join(" | ").toStdString();
    settle();

    // On the wire: the program at its new ID, the chain and the algorithm at theirs.
    const QStringList heard = savesHeard();
    EXPECT_EQ(heard.size(), 3) << heard.join(' ').toStdString();
    EXPECT_TRUE(heard.contains(QStringLiteral("%1:%2").arg(kFXChain).arg(newChain)));
    EXPECT_TRUE(heard.contains(QStringLiteral("%1:%2").arg(kAlgorithm).arg(newAlg)));
    EXPECT_TRUE(heard.contains(QStringLiteral("%1:1500").arg(kProgram)));

    // The instrument's and the editor's stores: the file's objects at the new IDs, the program
    // naming them; what the store held at the old IDs is untouched.
    EXPECT_EQ(store.FXXChain(int(newChain)).DATA, chain);
    EXPECT_EQ(store.Alg(int(newAlg)).DATA, algorithm);
    EXPECT_TRUE(chain.endsWith(objectWrites->saved.value({ kFXChain, int(newChain) }).body));
    const ObjProgramClass &sent = store.Program(1500);
    ASSERT_TRUE(sent.OK());
    EXPECT_TRUE(sent.DATA.endsWith(objectWrites->saved.value({ kProgram, 1500 }).body));
    EXPECT_EQ(sent.DATA.size(), program.size());
    EXPECT_TRUE(sent.Get_ObjDep_PrgFX().contains(newChain));
    EXPECT_FALSE(sent.Get_ObjDep_PrgFX().contains(300));
    EXPECT_EQ(sent.FUN_Alg_Layer_ID(0), newAlg);
    EXPECT_EQ(store.FXXChain(300).DATA, otherChain);
    EXPECT_TRUE(store.Program(1100).DATA.isEmpty());
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// Bad input on the data-file paths: a file too short to be one, a file with a damaged record, a
// save the instrument refuses and an instrument that falls silent in the middle of sending a
// file's objects. A file too short to be one is refused quietly; each of the others ends in a
// clear message. The editor's store keeps what the instrument did not take, and the editor goes
// on working.
TEST_F(DataFile, DamagedFilesRefusedSavesAndSilenceLeaveTheStoreAndTheEditorWorking)
{
    ASSERT_TRUE(goOnLine());
    VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
    VyxClass source;
    source.Program(1100).CopyFrom(ObjProgramTestImages::unlinked(1, "First"));
    source.Program(1200).CopyFrom(ObjProgramTestImages::unlinked(1, "Second"));
    source.Setup(1030).CopyFrom(ObjSetupTestImages::setup(
        { ObjSetupTestImages::zone({ {}, 0, 1100 }), ObjSetupTestImages::zone({ {}, 0, 1200 }) }));
    const QByteArray before = QByteArray("Kept").leftJustified(20, '\0') + QByteArray(300, '\x11');
    store.Program(1200).CopyFrom(before);
    const QString path = files.filePath(QStringLiteral("bad.hvy"));
    ui.fileAnswer = path;
    const auto write = [&](const QByteArray &text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };

    // Too short: refused before any dialog, with no window and no message.
    write(QByteArray(500, ' '));
    ASSERT_TRUE(app->MenuCommand(QStringLiteral("FileLoadVyx")));
    QApplication::processEvents();
    EXPECT_EQ(Vyx_LoaderOpen(), nullptr);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();

    // A damaged program record is named and left out; the rest of the file is read.
    const FileKinds::Row &programs = *FileKinds::Find(kProgram);
    write(dataFile(source, {}, { 1100 }, {},
        FileKinds::RecordOpener(programs) + "1300" + "tiny" + FileKinds::RecordCloser(programs) + "1300"));
    ui.messages.clear();
    QStringList counts;
    WhenModalShown<SelectLoadALL>([&](SelectLoadALL &d) {
        counts << d.NObj(1)->text();
        QTest::mouseClick(d.PushB(0), Qt::LeftButton);  // "Cancel"
    });
    ASSERT_TRUE(app->MenuCommand(QStringLiteral("FileLoadVyx")));
    QApplication::processEvents();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].contains("1300")) << ui.messages[0].toStdString();
    EXPECT_EQ(counts, QStringList { "(1)" });
    EXPECT_EQ(Vyx_LoaderOpen(), nullptr);
    EXPECT_FALSE(store.Program(1100).OK());

    // The instrument refuses the save: nothing is stored, and the send's window shows the refusal
    // until the user ends it.
    write(dataFile(source, {}, { 1100 }, {}));
    ui.messages.clear();
    objectWrites->refuseCommand = 0x21;
    sim->received.clear();
    RefusedSendCloser user;
    WhenModalShown<SelectLoadALL>([](SelectLoadALL &d) { QTest::mouseClick(d.PushB(3), Qt::LeftButton); });
    ASSERT_TRUE(app->MenuCommand(QStringLiteral("FileLoadVyx")));
    ASSERT_TRUE(pumpUntil([&] { return !user.shown.isEmpty(); }));
    settle();
    EXPECT_EQ(user.shown,
        QStringList { "The instrument refused the object ID# 1100. Sending stopped." });
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_FALSE(store.Program(1100).OK());
    EXPECT_TRUE(store.Program(1100).mDATA.isEmpty());
    EXPECT_TRUE(objectWrites->saved.isEmpty());
    objectWrites->refuseCommand = -1;

    // Silence after the setup's save: the send stops with its message; the setup the instrument
    // took is in the store, the programs it never answered for are not.
    write(dataFile(source, { 1030 }, { 1100, 1200 }, {}));
    ui.messages.clear();
    SpoolClass::ReplyTimeout_ms = 300;
    bool cutOff = true;
    sim->addHandler([this, &cutOff](const QByteArray &, SimInstrument &s) {
        if (cutOff && !objectWrites->saved.isEmpty())
            s.faults.silent = true;
        return false;
    });
    WhenModalShown<SelectLoadALL>([](SelectLoadALL &d) { QTest::mouseClick(d.PushB(3), Qt::LeftButton); });
    ASSERT_TRUE(app->MenuCommand(QStringLiteral("FileLoadVyx")));
    ASSERT_TRUE(pumpUntil([&] { return !ui.messages.isEmpty(); }, 10000));
    settle();
    EXPECT_EQ(ui.messages, QStringList { SpoolClass::noReplyText() });
    EXPECT_EQ(objectWrites->saved.keys(), (QList<QPair<int, int>> { { kSetup, 1030 } }));
    EXPECT_EQ(store.Setup(1030).mDATA, source.Setup(1030).DATA);
    EXPECT_TRUE(store.Program(1100).mDATA.isEmpty());
    EXPECT_TRUE(store.Program(1200).mDATA.isEmpty());
    EXPECT_EQ(store.Program(1200).DATA, before);

    // The editor still works: once the instrument answers again, the file goes through.
    cutOff = false;
    sim->faults.silent = false;
    objectWrites->saved.clear();
    ui.messages.clear();
    EXPECT_TRUE(HMAIN().isVisible());
    WhenModalShown<SelectLoadALL>([](SelectLoadALL &d) { QTest::mouseClick(d.PushB(3), Qt::LeftButton); });
    ASSERT_TRUE(app->MenuCommand(QStringLiteral("FileLoadVyx")));
    ASSERT_TRUE(pumpUntil([&] { return objectWrites->saved.size() == 3; }, 10000));
    settle();
    EXPECT_EQ(store.Program(1200).mDATA, source.Program(1200).DATA);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// A bank of the file's programs sent from the data window's menu "Send Programs with Dependent
// Objects": each program at its own ID followed by the FX chain and the algorithm it uses, and the
// editor's store holding each of them there once the instrument has taken it.
TEST_F(DataFile, TheFilesProgramsGoWithWhatTheyUseFromTheWindowsMenu)
{
    ASSERT_TRUE(goOnLine());
    VyxClass source;
    storeProgramWithUses(source, 1100, 300, 2000, "First");
    storeProgramWithUses(source, 1101, 301, 2001, "Second");
    const QString path = files.filePath(QStringLiteral("bank.hvy"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dataFile(source, {}, { 1100, 1101 }, { 300, 301 }, {}, { 2000, 2001 }));
    f.close();
    ui.fileAnswer = path;
    WhenModalShown<SelectLoadALL>([](SelectLoadALL &d) { QTest::mouseClick(d.PushB(1), Qt::LeftButton); });
    ASSERT_TRUE(app->MenuCommand(QStringLiteral("FileLoadVyx")));
    Vyx_LoaderWin *w = Vyx_LoaderOpen();
    ASSERT_NE(w, nullptr);

    sim->received.clear();
    QAction *send = nullptr;
    for (QAction *a : w->MenuBar()->findChildren<QAction *>())
        if (a->objectName() == QLatin1String("MIDISendAllProgram_wdo"))
            send = a;
    ASSERT_NE(send, nullptr);
    EXPECT_EQ(send->text(), QStringLiteral("Send Programs with Dependent Objects"));
    send->trigger();
    ASSERT_TRUE(pumpUntil([&] { return objectWrites->saved.size() == 6; }))
        << savesHeard().join(' ').toStdString() << ui.messages.join(" | ").toStdString();
    settle();
    EXPECT_EQ(
        savesHeard(), (QStringList { "138:1100", "156:300", "149:2000", "138:1101", "156:301", "149:2001" }));
    VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
    for (int id : { 1100, 1101 })
        EXPECT_EQ(store.Program(id).DATA, source.Program(id).DATA) << id;
    for (int id : { 300, 301 })
        EXPECT_EQ(store.FXXChain(id).DATA, source.FXXChain(id).DATA) << id;
    for (int id : { 2000, 2001 })
        EXPECT_EQ(store.Alg(id).DATA, source.Alg(id).DATA) << id;
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}
