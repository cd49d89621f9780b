#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

#include "PumpEvents.h"
#include "WhenShown.h"
#include "app/AppWindowRequests.h"
#include "app/Folders.h"
#include "app/MacModule.h"
#include "app/WindowRequests.h"
#include "controls/PBarClass.h"
#include "core/model/ObjProgramTestImages.h"
#include "core/model/ObjSetupTestImages.h"
#include "dialogs/WritePRG.h"
#include "files/FileKinds.h"
#include "files/ROM_Obj_Module.h"
#include "files/SelectLoadALL.h"
#include "files/Vyx_Loader.h"
#include "fx/WriteFX.h"
#include "gui/dialogs/DialogSimFixture.h"
#include "model/Loader_declar.h"
#include "model/Model_Module.h"
#include "protocol/ObjectKinds.h"
#include "protocol/Opcode_Module.h"

namespace {

using namespace ObjectKinds;

// The whole-instrument data window on files made from a source set, against the simulated
// instrument; the saves the instrument acknowledged are recorded "kind:ID" in their order.
class VyxLoader : public DialogSimFixture
{
protected:
    void SetUp() override
    {
        DialogSimFixture::SetUp();
        MacModule::MACX = true;
        MacModule::GetSystemFolders();
        Model_Module::OFF_LINE = false;
        Declaration_Module::CUR_CHANNEL = 0;
        Opcode_Module::ACK_OPCODE = 0;
        WindowRequests::install(&AppWindowRequests::instance());
        sim->addHandler([this](const QByteArray &m, SimInstrument &) {
            if (m.size() > 11 && uchar(m[4]) == 0x5A && uchar(m[5]) == 0x21)
                saves << QStringLiteral("%1:%2")
                             .arg(uchar(m[8]) * 128 + uchar(m[7]))
                             .arg(uchar(m[10]) * 128 + uchar(m[9]));
            return false;
        });
    }
    void TearDown() override
    {
        if (Vyx_LoaderWin *w = Vyx_LoaderOpen())
            delete w;
        WindowRequests::install(nullptr);
        DialogSimFixture::TearDown();
    }

    // A whole-instrument file of the four kinds' sections, padded to at least 501 bytes.
    QString file(std::initializer_list<int> setups, std::initializer_list<int> programs,
        std::initializer_list<int> chains, std::initializer_list<int> algs)
    {
        QByteArray text;
        const auto section = [&](int kind, std::initializer_list<int> ids) {
            const FileKinds::Row &row = *FileKinds::Find(kind);
            text += FileKinds::BankOpener(row);
            for (int id : ids)
                text += FileKinds::Record(source, row, id);
            text += FileKinds::BankCloser(row);
        };
        section(kProgram, programs);
        section(kSetup, setups);
        section(kFXChain, chains);
        section(kAlgorithm, algs);
        if (text.size() < 501)
            text += QByteArray(501 - text.size(), ' ');
        return write(text);
    }
    QString write(const QByteArray &text)
    {
        const QString path = MacModule::app_pref_path + QStringLiteral("test.hvy");
        EXPECT_TRUE(MacModule::Save_File(path, text));
        ui.fileAnswer = path;
        return path;
    }
    void program(int id, int layers, const QByteArray &name)
    {
        source.Program(id).CopyFrom(ObjProgramTestImages::unlinked(layers, name));
    }
    void setup(int id, const QList<int> &programs, const QByteArray &name = "Stage")
    {
        QList<QByteArray> zones;
        for (int p : programs)
            zones.append(ObjSetupTestImages::zone({ {}, 0, p }));
        source.Setup(id).CopyFrom(ObjSetupTestImages::setup(zones, name));
    }
    void chain(int id, const QByteArray &name, char fill = '\x05')
    {
        source.FXXChain(id).CopyFrom(name.leftJustified(20, '\0') + QByteArray(120, fill));
    }
    void alg(int id, char fill) { source.Alg(id).CopyFrom(QByteArray(ObjAlgClass::kImageSize, fill)); }

    // Runs step on the load dialog once it is up.
    static void onDialog(std::function<void(SelectLoadALL &)> step) { WhenModalShown(std::move(step)); }
    static QStringList column(QTreeWidget *list, int col)
    {
        QStringList cells;
        for (int r = 0; r < list->topLevelItemCount(); ++r)
            cells << list->topLevelItem(r)->text(col);
        return cells;
    }
    QStringList takeSaves()
    {
        QStringList s = saves;
        saves.clear();
        return s;
    }

    VyxClass source;
    QStringList saves;
};

}  // namespace

TEST_F(VyxLoader, AShortFileIsRefusedAndTheDialogCountsUserObjects)
{
    write(QByteArray(500, ' '));
    Vyx_Loader_ShowMe();
    EXPECT_EQ(Vyx_LoaderOpen(), nullptr);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].contains("too short"));

    // 501 bytes without sections: read, nothing counted.
    write(QByteArray(501, ' '));
    QStringList counts;
    onDialog([&](SelectLoadALL &d) {
        for (int row : SelectLoadALL::kRows)
            counts << d.NObj(row)->text();
        d.PushB(0)->click();
    });
    Vyx_Loader_ShowMe();
    EXPECT_EQ(counts, (QStringList { "(0)", "(0)", "(0)", "(0)" }));
    QApplication::processEvents();
    EXPECT_EQ(Vyx_LoaderOpen(), nullptr);  // "Cancel" drops the file with the window
}

TEST_F(VyxLoader, TheDialogListsAKindAndReturnPressesCustom)
{
    for (int id : { 1024, 1030, 2047 })
        setup(id, {}, "Set" + QByteArray::number(id));
    for (int id = 1; id <= 12; ++id)
        chain(id, "Chain" + QByteArray::number(id));
    alg(5, '\x01');
    alg(17, '\x02');
    file({ 1024, 1030, 2047 }, {}, { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 }, { 5, 17 });
    QStringList counts, algRows;
    QString message;
    QSize size;
    QString title;
    int popTop = -1;
    bool popShown = false;
    onDialog([&](SelectLoadALL &d) {
        size = d.size();
        title = d.windowTitle();
        message = d.StatO()->text();
        for (int row : SelectLoadALL::kRows)
            counts << d.NObj(row)->text();
        d.BevB(9)->click();
        for (int i = 0; i < d.PopM()->count(); ++i)
            algRows << d.PopM()->itemText(i);
        popShown = d.PopM()->isVisible();
        popTop = d.PopM()->y();
        shot(d, "SelectLoadALL");
        d.BevB(1)->click();  // no programs: the menu goes
        EXPECT_FALSE(d.PopM()->isVisible());
        QTest::keyClick(&d, Qt::Key_Return);
    });
    Vyx_Loader_ShowMe();
    EXPECT_EQ(size, QSize(439, 181));
    EXPECT_EQ(title, "Select Load Mode");
    EXPECT_EQ(message, "");
    // Algorithms 5 and 17 are two, but the dialog counts 1 when one equals the factory one; here
    // neither does.
    EXPECT_EQ(counts, (QStringList { "(3)", "(0)", "(12)", "(2)" }));
    EXPECT_EQ(algRows, (QStringList { "0005 Alg 0005", "0017 Alg 0017" }));
    EXPECT_TRUE(popShown);
    EXPECT_EQ(popTop, 80);

    Vyx_LoaderWin *w = Vyx_LoaderOpen();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Area()->size(), QSize(960, 368));
    EXPECT_EQ(w->windowTitle(), "Object Loader");
    EXPECT_EQ(w->PathL()->text(), ui.fileAnswer);
    EXPECT_EQ(column(w->ListObj(), 0), (QStringList { "1024", "1030", "2047" }));
    EXPECT_EQ(column(w->ListObj(), 1), (QStringList { "Set1024", "Set1030", "Set2047" }));
    w->SelectObj()->setCurrentIndex(3);
    EXPECT_EQ(column(w->ListObj(), 1), (QStringList { "Alg 0005", "Alg 0017" }));
    w->ListObj()->topLevelItem(0)->setSelected(true);
    EXPECT_TRUE(w->ButtonC()->isVisible());
    EXPECT_EQ(w->ButtonC()->pos(), QPoint(290, 30));
    EXPECT_FALSE(w->DependList()->isVisible());
}

TEST_F(VyxLoader, AProgramShowsWhatItDependsOnAndTheListingsFillTheTable)
{
    program(1024, 3, "Three");
    ObjProgramClass &p = source.Program(1024);
    p.Change_Insert(7);
    p.Change_LayAlg(0, 1300);  // not in the file: "!"
    chain(7, "Ins");
    file({}, { 1024 }, { 7 }, {});
    Vyx_LoaderWin &w = Vyx_Loader();
    ASSERT_TRUE(w.LoadTo_ALLarr(true, QString()));
    w.DisplayObj(1);
    w.show();
    EXPECT_EQ(column(w.ListObj(), 0), QStringList { "1024" });
    w.ListObj()->topLevelItem(0)->setSelected(true);
    EXPECT_EQ(w.LCDp(0)->text(), "Three");
    EXPECT_EQ(w.LCDp(3)->text(), "Layers:3");
    ASSERT_TRUE(w.DependList()->isVisible());
    const QStringList kinds = column(w.DependList(), 1);
    EXPECT_TRUE(kinds.contains("INSRT")) << kinds.join(',').toStdString();
    const QStringList marks = column(w.DependList(), 5);
    ASSERT_TRUE(marks.contains("!")) << marks.join(',').toStdString();
    w.OptionCommand(5);
    w.OptionCommand(4);  // "Select All"
    for (int r = 0; r < w.DependList()->topLevelItemCount(); ++r) {
        QTreeWidgetItem *row = w.DependList()->topLevelItem(r);
        EXPECT_EQ(row->checkState(0) == Qt::Checked, row->text(5) != "!") << r;
    }
    shot(w, "Vyx_Loader");

    EXPECT_TRUE(w.MenuCommand("DisplayProgramsDependencies"));
    ASSERT_TRUE(w.DisList()->isVisible());
    EXPECT_EQ(w.DisList()->columnCount(), 13);
    EXPECT_EQ(column(w.DisList(), 0), (QStringList { "1", "2" }));
    EXPECT_EQ(w.DisList()->topLevelItem(0)->text(3), "1024");
    EXPECT_EQ(w.DisList()->topLevelItem(0)->text(4), "Three");
    EXPECT_EQ(w.DisList()->topLevelItem(1)->text(5), "0007");
    EXPECT_EQ(w.DisList()->topLevelItem(1)->text(6), "Ins");
    QStringList headings;
    for (int c = 9; c < 13; ++c)
        headings << w.DisList()->headerItem()->text(c);
    EXPECT_EQ(headings, (QStringList { "ID", "Keymaps", "ID", "Samples" }));
    EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);  // the wait is over

    // Both tables read in bands, light blue first.
    for (QTreeWidget *list : { w.DependList(), w.DisList() }) {
        ASSERT_GE(list->topLevelItemCount(), 2) << list->objectName().toStdString();
        for (int c : { 0, 5 }) {
            EXPECT_EQ(list->topLevelItem(0)->background(c).color(), QColor(0xF1F6FE));
            EXPECT_EQ(list->topLevelItem(1)->background(c).color(), QColor(Qt::white));
        }
        EXPECT_EQ(list->font().pointSize(), 11);
    }
    for (QTreeWidget *list : { w.DependList(), w.DisList(), w.ListObj() })
        EXPECT_EQ(list->visualItemRect(list->topLevelItem(0)).height(), 20)
            << list->objectName().toStdString();
    EXPECT_EQ(w.ListObj()->font().pointSize(), 12);
    // The progress bar shows only while a listing runs, in its own colours.
    EXPECT_FALSE(w.pbAR()->isVisible());
    EXPECT_EQ(w.pbAR()->Forecolor, QColor(0x05A9A5));
    EXPECT_EQ(w.pbAR()->BAckColor, QColor(0x036B69));
    // The options open just under the lower left corner of their button, counted from the
    // window's own place.
    w.move(40, 30);
    QApplication::processEvents();
    EXPECT_EQ(w.OptionsMenuAt(), w.ButtonO()->mapToGlobal(QPoint(0, w.ButtonO()->height())));
}

TEST_F(VyxLoader, SendToOriginalLocationsSendsTheSetupFirstAndCloses)
{
    program(1100, 1, "Mine");
    setup(1030, { 1100 });
    file({ 1030 }, { 1100 }, {}, {});
    onDialog([](SelectLoadALL &d) { d.PushB(3)->click(); });
    Vyx_Loader_ShowMe();
    EXPECT_EQ(takeSaves(), (QStringList { "155:1030", "138:1100" }));
    QApplication::processEvents();
    EXPECT_EQ(Vyx_LoaderOpen(), nullptr);
    EXPECT_EQ(store().Program(1100).mDATA, source.Program(1100).DATA);
}

TEST_F(VyxLoader, OneProgramGoesThroughTheWriteDialogWithItsChains)
{
    program(1024, 1, "Alone");
    source.Program(1024).Change_Insert(9);
    chain(9, "Used");
    file({}, { 1024 }, { 9 }, {});
    Vyx_LoaderWin &w = Vyx_Loader();
    ASSERT_TRUE(w.LoadTo_ALLarr(true, QString()));
    w.DisplayObj(1);
    w.ListObj()->topLevelItem(0)->setSelected(true);

    struct Case
    {
        const char *destination;
        QStringList saves;
    };
    const Case cases[] = {
        { "2049", {} },
        { "1500", { "156:9", "138:1500" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.destination);
        WhenShown<WritePRGDialog>(WritePRG, [&](WritePRGDialog &d) {
            const qint64 to = QByteArray(c.destination).toLongLong();
            if (to > Loader_declar::OBJrange_Prg) {
                // What the dialog hands back for an ID beyond the programs: the window must
                // refuse it itself.
                Vyx_Loader_VyxPrgC().SAX.WriteON = true;
                Vyx_Loader_VyxPrgC().SAX.SetNo = to;
                d.reject();
                return;
            }
            QLineEdit *id = d.findChild<QLineEdit *>(QStringLiteral("EFT"));
            ASSERT_NE(id, nullptr);
            id->setText(QLatin1String(c.destination));
            QPushButton *ok = d.findChild<QPushButton *>(QStringLiteral("WriteB"));
            ASSERT_NE(ok, nullptr);
            ok->click();
        });
        w.SendSelected();
        const SetupArrangeClass &sax = Vyx_Loader_VyxPrgC().SAX;
        SCOPED_TRACE(QStringLiteral("on %1 to %2 %3")
                         .arg(sax.WriteON)
                         .arg(sax.SetNo)
                         .arg(ui.messages.join('|'))
                         .toStdString());
        QStringList got = takeSaves();
        std::sort(got.begin(), got.end(), [](const QString &a, const QString &b) { return a > b; });
        EXPECT_EQ(got, c.saves);
    }
}

// One FX chain goes to the ID picked in the FX chain write dialog, under its own name; a cancelled
// dialog sends nothing.
TEST_F(VyxLoader, OneFXChainGoesToTheIdPickedInTheWriteDialog)
{
    chain(7, "Hall");
    file({}, {}, { 7 }, {});
    Vyx_LoaderWin &w = Vyx_Loader();
    ASSERT_TRUE(w.LoadTo_ALLarr(true, QString()));
    w.DisplayObj(2);
    w.ListObj()->topLevelItem(0)->setSelected(true);

    struct Case
    {
        bool write;
        QStringList saves;
    };
    const Case cases[] = {
        { false, {} },
        { true, { "156:300" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.write);
        QString offered, name;
        WhenShown<WriteFXDialog>(WriteFX, [&](WriteFXDialog &d) {
            offered = d.DestID()->text();
            name = d.NameText()->text();
            if (!c.write) {
                d.CancelB()->click();
                return;
            }
            d.EFT()->setText(QStringLiteral("300"));
            d.WriteB()->click();
        });
        w.SendSelected();
        PumpEvents::until([&] { return saves.size() >= c.saves.size(); }, 3000);
        EXPECT_EQ(offered, QStringLiteral("As ID# 7"));
        EXPECT_EQ(name, QStringLiteral("Hall"));
        EXPECT_EQ(takeSaves(), c.saves);
    }
    EXPECT_EQ(store().FXXChain(300).DATA, source.FXXChain(7).DATA);
}

TEST_F(VyxLoader, ARefusedSaveLeavesTheEditorsStoreAsItWasAndIsReported)
{
    program(1100, 1, "Mine");
    file({}, { 1100 }, {}, {});
    writes->refuseCommand = 0x21;
    onDialog([](SelectLoadALL &d) { d.PushB(3)->click(); });
    Vyx_Loader_ShowMe();
    EXPECT_TRUE(store().Program(1100).mDATA.isEmpty());
    EXPECT_TRUE(store().Program(1100).DATA.isEmpty());
    EXPECT_FALSE(ui.messages.isEmpty());
}

TEST_F(VyxLoader, FactoryChainsStayOutAndEachLoadStartsAfresh)
{
    ROM_Obj_Module::Initialize_ROM_Obj();
    ASSERT_TRUE(ROM_Obj_Module::rom_OBJECT);
    int factoryId = 1;
    while (factoryId < 7000 && !ROM_Obj_Module::rom_OBJECT->FXXChain(factoryId).OK())
        ++factoryId;
    ASSERT_LT(factoryId, 7000);
    source.FXXChain(factoryId).CopyFrom(ROM_Obj_Module::rom_OBJECT->FXXChain(factoryId).DATA);
    chain(6999, "Mine");
    program(1024, 1, "First");
    file({}, { 1024 }, { factoryId, 6999 }, {});
    Vyx_LoaderWin &w = Vyx_Loader();
    ASSERT_TRUE(w.LoadTo_ALLarr(true, QString()));
    w.DisplayObj(2);
    EXPECT_EQ(column(w.ListObj(), 0), QStringList { "6999" });
    EXPECT_TRUE(w.MenuCommand("MIDISendAllFXChains"));
    EXPECT_EQ(takeSaves(), QStringList { "156:6999" });

    // A second file through the window's own menu: nothing of the first one is left.
    source = VyxClass();
    program(1030, 1, "Second");
    file({}, { 1030 }, {}, {});
    EXPECT_TRUE(w.MenuCommand("FileLoadVyxData"));
    w.DisplayObj(1);
    EXPECT_EQ(column(w.ListObj(), 0), QStringList { "1030" });
    EXPECT_TRUE(w.MenuCommand("MIDISendAllDatatoVyx"));
    EXPECT_EQ(takeSaves(), QStringList { "138:1030" });
}
