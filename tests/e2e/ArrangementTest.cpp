#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "LibrarianWork.h"
#include "NextMenuChoice.h"
#include "WhenShown.h"
#include "controls/PopupMenu.h"
#include "core/model/ObjSetupTestImages.h"
#include "dialogs/WritePRG.h"
#include "dialogs/WriteSTP.h"
#include "librarian/ProgCont.h"
#include "librarian/ProgramLoader.h"
#include "librarian/SelectLoad.h"
#include "librarian/SetProgCont.h"
#include "librarian/SetupLoader.h"
#include "mainwindow/HMAIN.h"
#include "mainwindow/ProgBankCon.h"
#include "mainwindow/SetupBankCon.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "protocol/ObjectKinds.h"

namespace {

using namespace ObjectKinds;

class Arrangement : public LibrarianWorkT<EditorSession>
{
protected:
    void TearDown() override
    {
        PopupMenu::Runner = nullptr;
        delete ProgramLoaderWindow::Open();
        if (QWidget *w = setupLoaderIfOpen())
            delete w;
        LibrarianWorkT<EditorSession>::TearDown();
    }
    static QWidget *setupLoaderIfOpen()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *loader = qobject_cast<SetupLoaderWindow *>(w); loader && !loader->Closed())
                return loader;
        return nullptr;
    }

    // The new ID the arrangement's row of that kind label and current ID was given.
    static qint64 newIdOf(const DependencyList &rows, const QString &label, qint64 current)
    {
        for (const auto &row : rows.rows)
            if (row.cells[1].startsWith(label) && row.cells[2].toLongLong() == current)
                return row.cells[3].toLongLong();
        return -1;
    }
    // The rows of a dependency list as "kind|current ID|mark".
    static QStringList shownRows(const DependencyList &rows)
    {
        QStringList shown;
        for (const auto &row : rows.rows)
            shown << row.cells[1] + QLatin1Char('|') + row.cells[2] + QLatin1Char('|') + row.cells[5];
        return shown;
    }
    // The instrument holds program `id` of a set, the insert chain and the algorithm it uses.
    void instrumentHolds(VyxClass &set, int id, int chain, int alg)
    {
        const QByteArray program = set.Program(id).DATA;
        const QByteArray fx = set.FXXChain(chain).DATA;
        objectReads->objects[{ kProgram, id }] = { program.left(20), program.mid(20) };
        objectReads->objects[{ kFXChain, chain }] = { fx.left(20), fx.mid(20) };
        objectReads->objects[{ kAlgorithm, alg }] = { QByteArray(), set.Alg(alg).DATA };
    }

    // "Program Object Loader" from the program bank's file menu, on the program playing on
    // channel 1; returns the window once its list shows `rows` rows read from the instrument.
    ProgramLoaderWindow *openObjectLoader(int rows)
    {
        PickFromNextMenu(QStringLiteral("Program Object Loader"));
        HMAIN().BANKSPRG->BarButPClick(1, 0, 0);
        ProgramLoaderWindow *window = ProgramLoaderWindow::Open();
        if (!window || !window->isVisible() || !window->ArrPrgC()->HasArrangement())
            return nullptr;
        const DependencyList &list = window->ArrPrgC()->Rows();
        pumpUntil(
            [&] { return list.count() == rows && !shownRows(list).join(' ').contains(QLatin1Char('!')); });
        settle();
        return window;
    }
    // "Assign IDs to Empty Locations" from a window's options button.
    static void assignEmptyIds(Button_Class *options)
    {
        pickFromNextPopup(QStringLiteral("Assign IDs to Empty Locations"));
        QTest::mouseClick(options, Qt::LeftButton, {}, QPoint(5, 5));
    }
    // The window's Send button, confirmed in the write dialog with `destination`; true once the
    // instrument has stored the main object there and every save in flight has arrived.
    template <class Dialog> bool sendTo(Dialog &(*dialog)(), Button_Class *send, int kind, int destination)
    {
        sim->received.clear();
        WhenShown<Dialog>(dialog, [destination](Dialog &d) {
            d.EFT()->setText(QString::number(destination));
            QTest::mouseClick(d.WriteB(), Qt::LeftButton);
        });
        QTest::mouseClick(send, Qt::LeftButton, {}, QPoint(5, 5));
        const bool stored = pumpUntil([&] { return objectWrites->saved.contains({ kind, destination }); });
        settle();
        return stored;
    }
    static QString save(int kind, qint64 id) { return QStringLiteral("%1:%2").arg(kind).arg(id); }
};

}  // namespace

// The program playing on channel 1 arranged with what it uses from the bank's file menu ("Program
// Object Loader"): its FX chain and algorithm get IDs where the store holds none, and the
// arrangement is sent to a new user ID through the write dialog. The instrument stores the three
// objects at their new IDs with the program naming them; the objects at the old IDs stay.
TEST_F(Arrangement, AProgramArrangedWithItsDependenciesIsSentToNewIds)
{
    VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
    programs->programs[1100] = SimProgramStore::factoryProgram(1100, 2);
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(0, 1100));
    // The instrument holds the program and what it uses; the arrangement reads them from there.
    storeProgramWithUses(store, 1100, 300, 2000, "Arranged");
    instrumentHolds(store, 1100, 300, 2000);
    const QByteArray chain = store.FXXChain(300).DATA;
    const QByteArray algorithm = store.Alg(2000).DATA;

    ProgramLoaderWindow *window = openObjectLoader(2);
    ASSERT_NE(window, nullptr);
    ProgCont &c = *window->ArrPrgC();
    EXPECT_EQ(shownRows(c.Rows()), (QStringList { "INSRT|0300|USER", "Lr ALG 1|2000|USER" }));

    assignEmptyIds(window->ButtonO());
    const qint64 newChain = newIdOf(c.Rows(), SetupArrangeClass::kIns, 300);
    const qint64 newAlg = newIdOf(c.Rows(), SetupArrangeClass::kLrAlg, 2000);
    ASSERT_GT(newChain, 0);
    ASSERT_GT(newAlg, 0);
    EXPECT_FALSE(store.FXXChain(int(newChain)).OK());
    EXPECT_FALSE(store.Alg(int(newAlg)).OK());
    screenshot(*window, QStringLiteral("ProgramObjectLoader_assigned"));

    ASSERT_TRUE(sendTo(&WritePRG, window->ButtF(3), kProgram, 1500)) << ui.messages.join(" | ").toStdString();
    const QStringList heard = savesHeard();
    EXPECT_TRUE(heard.contains(save(kFXChain, newChain))) << heard.join(' ').toStdString();
    EXPECT_TRUE(heard.contains(save(kAlgorithm, newAlg))) << heard.join(' ').toStdString();
    EXPECT_TRUE(heard.contains(save(kProgram, 1500))) << heard.join(' ').toStdString();
    // What was read from the instrument carries its name padded with blanks.
    EXPECT_EQ(store.FXXChain(int(newChain)).DATA.mid(20), chain.mid(20));
    EXPECT_EQ(store.Alg(int(newAlg)).DATA, algorithm);
    const ObjProgramClass &sent = store.Program(1500);
    ASSERT_TRUE(sent.OK());
    EXPECT_TRUE(sent.DATA.endsWith(objectWrites->saved.value({ kProgram, 1500 }).body));
    EXPECT_TRUE(sent.Get_ObjDep_PrgFX().contains(newChain));
    EXPECT_EQ(sent.FUN_Alg_Layer_ID(0), newAlg);
    EXPECT_EQ(store.FXXChain(300).DATA.mid(20), chain.mid(20));
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// Three programs of the user bank arranged in turn, each selected and taken into the "Program
// Object Loader" from the bank's file menu, given IDs at empty places and sent to the next of
// three new program IDs. Each arrangement finds the places the one before it has just filled
// taken, so no program's chain or algorithm lands on another's; the instrument and the store hold
// every program at its new ID naming its own new chain and algorithm, and the originals stay.
TEST_F(Arrangement, TheProgramsOfABankArrangedInTurnGoToNewIdsWithoutTakingEachOthersPlaces)
{
    VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
    constexpr int kPrograms = 3;
    constexpr int kFirst = 1100;
    constexpr int kFirstNew = 1500;
    for (int i = 0; i < kPrograms; ++i)
        programs->programs[kFirst + i] = SimProgramStore::factoryProgram(kFirst + i, 2);
    ASSERT_TRUE(goOnLine());
    VyxClass source;
    for (int i = 0; i < kPrograms; ++i) {
        const QByteArray name = "Bank " + QByteArray::number(i + 1);
        storeProgramWithUses(source, kFirst + i, 300 + i, 2000 + i, name);
        storeProgramWithUses(store, kFirst + i, 300 + i, 2000 + i, name);
        instrumentHolds(source, kFirst + i, 300 + i, 2000 + i);
    }

    QList<qint64> newChains, newAlgs;
    for (int i = 0; i < kPrograms; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(selectProgram(0, kFirst + i));
        ProgramLoaderWindow *window = openObjectLoader(2);
        ASSERT_NE(window, nullptr);
        const DependencyList &rows = window->ArrPrgC()->Rows();
        EXPECT_EQ(shownRows(rows),
            (QStringList { QStringLiteral("INSRT|%1|USER").arg(300 + i, 4, 10, QLatin1Char('0')),
                QStringLiteral("Lr ALG 1|%1|USER").arg(2000 + i) }));
        assignEmptyIds(window->ButtonO());
        newChains << newIdOf(rows, SetupArrangeClass::kIns, 300 + i);
        newAlgs << newIdOf(rows, SetupArrangeClass::kLrAlg, 2000 + i);
        ASSERT_GT(newChains.last(), 0);
        ASSERT_GT(newAlgs.last(), 0);

        ASSERT_TRUE(sendTo(&WritePRG, window->ButtF(3), kProgram, kFirstNew + i))
            << ui.messages.join(" | ").toStdString();
        QStringList heard = savesHeard();
        heard.sort();
        QStringList expected { save(kProgram, kFirstNew + i), save(kFXChain, newChains.last()),
            save(kAlgorithm, newAlgs.last()) };
        expected.sort();
        EXPECT_EQ(heard, expected);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    EXPECT_EQ(QSet<qint64>(newChains.begin(), newChains.end()).size(), kPrograms);
    EXPECT_EQ(QSet<qint64>(newAlgs.begin(), newAlgs.end()).size(), kPrograms);
    for (int i = 0; i < kPrograms; ++i) {
        SCOPED_TRACE(i);
        const ObjProgramClass &sent = store.Program(kFirstNew + i);
        ASSERT_TRUE(sent.OK());
        EXPECT_EQ(sent.Name().trimmed(), source.Program(kFirst + i).Name());
        EXPECT_EQ(sent.Get_ObjDep_PrgFX().value(0), newChains[i]);
        EXPECT_EQ(sent.FUN_Alg_Layer_ID(0), newAlgs[i]);
        EXPECT_EQ(store.FXXChain(int(newChains[i])).DATA.mid(20), source.FXXChain(300 + i).DATA.mid(20));
        EXPECT_EQ(store.Alg(int(newAlgs[i])).DATA, source.Alg(2000 + i).DATA);
        EXPECT_EQ(store.Program(kFirst + i).FUN_Alg_Layer_ID(0), 2000 + i);
        EXPECT_EQ(store.FXXChain(300 + i).DATA.mid(20), source.FXXChain(300 + i).DATA.mid(20));
    }
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// A user setup whose two zones play user programs, saved as a setup arrangement from the menu of
// its row in the setup bank, loaded again with "Load/Write Setup from File" to work on
// ("Custom"), given IDs at empty places from the window's options and sent to a new setup ID
// through the write dialog. The instrument stores the setup, both programs and their chains and
// algorithms at the new IDs; the new setup's zones play the new programs and each program names
// its new chain and algorithm, while the setup and the objects at the old IDs stay as they were.
TEST_F(Arrangement, ASetupArrangedWithItsZoneProgramsIsSentToNewIds)
{
    VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
    ASSERT_TRUE(goOnLine());
    VyxClass source;
    storeProgramWithUses(source, 1100, 300, 2000, "Zone One");
    storeProgramWithUses(source, 1200, 301, 2001, "Zone Two");
    source.Setup(1030).CopyFrom(ObjSetupTestImages::setup(
        { ObjSetupTestImages::zone({ {}, 0, 1100 }), ObjSetupTestImages::zone({ {}, 0, 1200 }) }, "Duo"));
    const QByteArray setup = source.Setup(1030).DATA;
    objectReads->objects[{ kSetup, 1030 }] = { setup.left(20), setup.mid(20) };
    instrumentHolds(source, 1100, 300, 2000);
    instrumentHolds(source, 1200, 301, 2001);
    QmsGridControl &bank = *HMAIN().SetupBank->SpGrid;

    // Saved from the row's menu. The editor's store holds none of these objects: the window reads
    // the setup, its zone programs and then what they use from the instrument, and the file
    // carries them all.
    const QString path = files.filePath(QStringLiteral("duo.vstp"));
    ui.fileAnswer = path;
    PickFromNextMenu(QStringLiteral("Save (1030)"));
    emit bank.Pop(1030, 1, 5, 5);
    ASSERT_TRUE(QFile::exists(path)) << ui.messages.join(" | ").toStdString();
    EXPECT_EQ(setupLoaderIfOpen(), nullptr);
    EXPECT_EQ(store.Setup(1030).DATA.mid(20), setup.mid(20));

    bool askedToCustom = false;
    WhenModalShown<SelectLoadDialog>([&](SelectLoadDialog &d) {
        askedToCustom = d.windowTitle() == QLatin1String("Select Loading Mode")
            && d.StatO()->text() == QLatin1String("Duo     ( USER ID# 1030 )")
            && d.PushB(1)->text() == QLatin1String("Custom");
        QTest::mouseClick(d.PushB(1), Qt::LeftButton);
    });
    PickFromNextMenu(QStringLiteral("Load/Write Setup from File"));
    emit bank.Pop(1030, 1, 5, 5);
    EXPECT_TRUE(askedToCustom);
    auto *window = qobject_cast<SetupLoaderWindow *>(setupLoaderIfOpen());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    SetProgCont &c = *window->SetPrgC();
    ASSERT_TRUE(c.HasSetup());
    QStringList kinds;
    for (const auto &row : c.Rows().rows)
        kinds << row.cells[1] + QLatin1Char('|') + row.cells[2];
    EXPECT_EQ(kinds,
        (QStringList {
            "PROG_1|1100", "INSRT|0300", "Lr ALG 1|2000", "PROG_2|1200", "INSRT|0301", "Lr ALG 1|2001" }));
    EXPECT_FALSE(shownRows(c.Rows()).join(' ').contains(QLatin1Char('!')))
        << shownRows(c.Rows()).join(' ').toStdString();

    assignEmptyIds(window->ButtonO());
    const qint64 newPrograms[] = { newIdOf(c.Rows(), SetupArrangeClass::kProg, 1100),
        newIdOf(c.Rows(), SetupArrangeClass::kProg, 1200) };
    const qint64 newChains[] = { newIdOf(c.Rows(), SetupArrangeClass::kIns, 300),
        newIdOf(c.Rows(), SetupArrangeClass::kIns, 301) };
    const qint64 newAlgs[] = { newIdOf(c.Rows(), SetupArrangeClass::kLrAlg, 2000),
        newIdOf(c.Rows(), SetupArrangeClass::kLrAlg, 2001) };
    for (int z = 0; z < 2; ++z) {
        ASSERT_GT(newPrograms[z], 0) << z;
        ASSERT_GT(newChains[z], 0) << z;
        ASSERT_GT(newAlgs[z], 0) << z;
        EXPECT_FALSE(store.Program(int(newPrograms[z])).OK()) << z;
    }
    EXPECT_NE(newPrograms[0], newPrograms[1]);
    EXPECT_NE(newChains[0], newChains[1]);
    EXPECT_NE(newAlgs[0], newAlgs[1]);
    screenshot(*window, QStringLiteral("SetupBank_LoadSetupFromFile_Custom_assigned"));

    ASSERT_TRUE(sendTo(&WriteSTP, window->ButtF(3), kSetup, 1500)) << ui.messages.join(" | ").toStdString();
    QStringList heard = savesHeard();
    heard.sort();
    QStringList expected { save(kSetup, 1500) };
    for (int z = 0; z < 2; ++z)
        expected << save(kProgram, newPrograms[z]) << save(kFXChain, newChains[z])
                 << save(kAlgorithm, newAlgs[z]);
    expected.sort();
    EXPECT_EQ(heard, expected);

    const ObjSetupClass &sent = store.Setup(1500);
    ASSERT_TRUE(sent.OK());
    EXPECT_TRUE(sent.DATA.endsWith(objectWrites->saved.value({ kSetup, 1500 }).body));
    const int sources[][3] = { { 1100, 300, 2000 }, { 1200, 301, 2001 } };
    for (int z = 0; z < 2; ++z) {
        SCOPED_TRACE(z);
        EXPECT_EQ(sent.FUN_Zone_Program(z), newPrograms[z]);
        const ObjProgramClass &program = store.Program(int(newPrograms[z]));
        ASSERT_TRUE(program.OK());
        EXPECT_EQ(program.Get_ObjDep_PrgFX().value(0), newChains[z]);
        EXPECT_EQ(program.FUN_Alg_Layer_ID(0), newAlgs[z]);
        EXPECT_EQ(
            store.FXXChain(int(newChains[z])).DATA.mid(20), source.FXXChain(sources[z][1]).DATA.mid(20));
        EXPECT_EQ(store.Alg(int(newAlgs[z])).DATA, source.Alg(sources[z][2]).DATA);
        EXPECT_EQ(store.Program(sources[z][0]).FUN_Alg_Layer_ID(0), sources[z][2]);
    }
    EXPECT_EQ(store.Setup(1030).FUN_Zone_Program(0), 1100);
    EXPECT_EQ(store.Setup(1030).FUN_Zone_Program(1), 1200);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}
