#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "LibrarianWork.h"
#include "WhenShown.h"
#include "dialogs/WritePRG.h"
#include "librarian/ProgCont.h"
#include "librarian/ProgramLoader.h"
#include "mainwindow/HMAIN.h"
#include "mainwindow/ProgBankCon.h"
#include "params/PopupMenu.h"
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
        LibrarianWorkT<EditorSession>::TearDown();
    }
    // The new ID the arrangement's row of that kind label was given.
    static qint64 newIdOf(ProgCont &c, const QString &label)
    {
        for (const auto &row : c.Rows().rows)
            if (row.cells[1].startsWith(label))
                return row.cells[3].toLongLong();
        return -1;
    }
};

}  // namespace

// The program playing on channel 1 arranged with what it uses from the bank's file menu ("Program
// Object Loader"): its FX chain and algorithm get IDs where the store holds none, and the
// arrangement is sent to a new user ID through the write dialog. The instrument stores the three
// objects at their new IDs with the program naming them; the objects at the old IDs stay.
TEST_F(Arrangement, AProgramArrangedWithItsDependenciesIsSentToNewIds)
{
    VyxClass &store = *Declaration_Module::VyxOBJ;
    programs->programs[1100] = SimProgramStore::factoryProgram(1100, 2);
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(0, 1100));
    // The instrument holds the program and what it uses; the arrangement reads them from there.
    storeProgramWithUses(store, 1100, 300, 2000, "Arranged");
    const QByteArray chain = store.FXXChain(300).DATA;
    const QByteArray algorithm = store.Alg(2000).DATA;
    const QByteArray program = store.Program(1100).DATA;
    objectReads->objects[{ kProgram, 1100 }] = { program.left(20), program.mid(20) };
    objectReads->objects[{ kFXChain, 300 }] = { chain.left(20), chain.mid(20) };
    objectReads->objects[{ kAlgorithm, 2000 }] = { QByteArray(), algorithm };

    PopupMenu::Runner = [](QMenu &menu, const QPoint &) -> QAction * {
        PopupMenu::Runner = nullptr;
        for (QAction *a : menu.actions())
            if (a->text().startsWith(QLatin1String("Program Object Loader")))
                return a;
        return nullptr;
    };
    HMAIN().BANKSPRG->BarButPClick(1, 0, 0);
    ProgramLoaderWindow *window = ProgramLoaderWindow::Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    ProgCont &c = *window->ArrPrgC();
    ASSERT_TRUE(c.HasArrangement());
    QStringList shown;
    pumpUntil([&] {
        shown.clear();
        for (const auto &row : c.Rows().rows)
            shown << row.cells[1] + QLatin1Char('|') + row.cells[2] + QLatin1Char('|') + row.cells[5];
        return shown.size() == 2 && !shown.join(' ').contains(QLatin1Char('!'));
    });
    settle();
    EXPECT_EQ(shown, (QStringList { "INSRT|0300|USER", "Lr ALG 1|2000|USER" }));

    pickFromNextPopup(QStringLiteral("Assign IDs to Empty Locations"));
    QTest::mouseClick(window->ButtonO(), Qt::LeftButton, {}, QPoint(5, 5));
    const qint64 newChain = newIdOf(c, SetupArrangeClass::kIns);
    const qint64 newAlg = newIdOf(c, SetupArrangeClass::kLrAlg);
    ASSERT_GT(newChain, 0);
    ASSERT_GT(newAlg, 0);
    EXPECT_FALSE(store.FXXChain(int(newChain)).OK());
    EXPECT_FALSE(store.Alg(int(newAlg)).OK());
    screenshot(*window, QStringLiteral("ProgramObjectLoader_assigned"));

    sim->received.clear();
    WhenShown<WritePRGDialog>(&WritePRG, [](WritePRGDialog &d) {
        d.EFT()->setText(QStringLiteral("1500"));
        QTest::mouseClick(d.WriteB(), Qt::LeftButton);
    });
    QTest::mouseClick(window->ButtF(3), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(pumpUntil([&] {
        return objectWrites->saved.contains({ kProgram, 1500 });
    })) << ui.messages.join(" | ").toStdString();
    settle();

    const QStringList heard = savesHeard();
    EXPECT_TRUE(heard.contains(QStringLiteral("%1:%2").arg(kFXChain).arg(newChain)))
        << heard.join(' ').toStdString();
    EXPECT_TRUE(heard.contains(QStringLiteral("%1:%2").arg(kAlgorithm).arg(newAlg)))
        << heard.join(' ').toStdString();
    EXPECT_TRUE(heard.contains(QStringLiteral("%1:1500").arg(kProgram))) << heard.join(' ').toStdString();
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
