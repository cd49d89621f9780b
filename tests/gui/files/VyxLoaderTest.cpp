#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

#include "FactoryChain.h"
#include "PumpEvents.h"
#include "RecordingProgressView.h"
#include "TestData.h"
#include "UserResize.h"
#include "WhenShown.h"
#include "app/AppWindowRequests.h"
#include "app/Folders.h"
#include "app/MacModule.h"
#include "app/MessageBoxUserInterface.h"
#include "app/WindowRequests.h"
#include "controls/Button_Class.h"
#include "controls/LCDClass.h"
#include "controls/PBarClass.h"
#include "core/model/ObjProgramTestImages.h"
#include "core/model/ObjSetupTestImages.h"
#include "dialogs/WriteFX.h"
#include "dialogs/WritePRG.h"
#include "dialogs/WriteSTP.h"
#include "files/FileKinds.h"
#include "files/ObjListCells.h"
#include "files/Orf_FileM_Module.h"
#include "files/Preset_Module.h"
#include "files/ROM_Obj_Module.h"
#include "files/SelectLoadALL.h"
#include "files/Vyx_File_Module.h"
#include "files/Vyx_Loader.h"
#include "gui/dialogs/DialogSimFixture.h"
#include "mainwindow/HMAIN.h"
#include "model/Loader_declar.h"
#include "model/Model_Module.h"
#include "protocol/IOClass.h"
#include "protocol/ObjectKinds.h"
#include "protocol/ObjectModule.h"
#include "protocol/Opcode_Module.h"
#include "gui/protocol/RefusedSendCloser.h"

namespace {

using namespace ObjectKinds;

// What the send commands say when the file brought nothing they send: for programs and setups
// also why, as a file saved from the instrument often holds only the factory ones.
constexpr char kNoUserPrograms[]
    = "There are no user programs to send. User programs are those at IDs 1024 and above; programs "
      "at IDs 1-1023 are factory programs and are not sent.";
constexpr char kNoUserSetups[]
    = "There are no user setups to send. User setups are those at IDs 1024 and above; setups at IDs "
      "1-1023 are factory setups and are not sent.";
constexpr char kNoUserObjects[]
    = "There are no user objects to send. User programs and setups are those at IDs 1024 and above; "
      "programs and setups at IDs 1-1023 are factory ones and are not sent.";

// The whole-instrument data window on files made from a source set, against the simulated
// instrument; the saves the instrument acknowledged are recorded "kind:ID" in their order, and
// every object message as "prepare", "write" or "save" with its "kind:ID".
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
            if (m.size() <= 11 || uchar(m[4]) != 0x5A)
                return false;
            const QString object = QStringLiteral("%1:%2")
                                       .arg(uchar(m[8]) * 128 + uchar(m[7]))
                                       .arg(uchar(m[10]) * 128 + uchar(m[9]));
            const int command = uchar(m[5]);
            const QString step = command == 0x06 ? "prepare"
                : command == 0x01                ? "write"
                : command == 0x21                ? "save"
                                                 : "";
            if (step.isEmpty())
                return false;
            if (command == 0x21)
                saves << object;
            // A long image goes in several write chunks: one step.
            if (const QString line = step + ' ' + object; steps.isEmpty() || steps.last() != line)
                steps << line;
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
    QString file(const QList<int> &setups, const QList<int> &programs, const QList<int> &chains,
        const QList<int> &algs)
    {
        QByteArray text;
        const auto section = [&](int kind, const QList<int> &ids) {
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
    // Loads the file through the window's load dialog, pressing "Custom"; the counts the dialog
    // showed for "Multi", "Programs", "FX Chains" and "Algs".
    static QStringList loadCounting()
    {
        QStringList counts;
        onDialog([&](SelectLoadALL &d) {
            for (int row : SelectLoadALL::kRows)
                counts << d.NObj(row)->text();
            d.PushB(1)->click();  // "Custom"
        });
        Vyx_Loader_ShowMe();
        return counts;
    }
    static QString cell(QTreeView *list, int row, int col)
    {
        return list->model()->index(row, col).data().toString();
    }
    static QStringList column(QTreeView *list, int col)
    {
        QStringList cells;
        for (int r = 0; r < list->model()->rowCount(); ++r)
            cells << cell(list, r, col);
        return cells;
    }
    // The user clicks the row into the selection.
    static void pick(QTreeView *list, int row)
    {
        list->selectionModel()->select(
            list->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QStringList takeSaves()
    {
        QStringList s = saves;
        saves.clear();
        return s;
    }
    // Whether the instrument was told to change to a setup (0x11) or program (0x20).
    bool changeSent(int command) const
    {
        for (const QByteArray &m : sim->received)
            if (m.size() < 12 && m.size() > 4 && uchar(m[4]) == command)
                return true;
        return false;
    }
    // Loads the file, chooses its first program and gives it "Assign IDs to Empty Locations".
    Vyx_LoaderWin &assignOnTheFirstProgram()
    {
        Vyx_LoaderWin &w = Vyx_Loader();
        EXPECT_TRUE(w.LoadTo_ALLarr(true, QString()));
        w.DisplayObj(1);
        pick(w.ListObj(), 0);
        w.OptionCommand(3);
        return w;
    }
    // The first FX chain ID above id that neither the editor's store nor the factory set holds.
    int freeChainAfter(VyxClass &factory, int id)
    {
        do
            ++id;
        while (id < Loader_declar::OBJrange_Fxc && (store().FXXChain(id).OK() || factory.FXXChain(id).OK()));
        return id;
    }
    static QTreeWidgetItem *rowOf(QTreeWidget *list, int col, const QString &text)
    {
        for (int r = 0; r < list->topLevelItemCount(); ++r)
            if (list->topLevelItem(r)->text(col) == text)
                return list->topLevelItem(r);
        return nullptr;
    }

    VyxClass source;
    QStringList saves;
    QStringList steps;
};

}  // namespace

TEST_F(VyxLoader, AShortFileIsRefusedAndTheDialogCountsUserObjects)
{
    // 500 bytes are too few: the window closes without a message.
    write(QByteArray(500, ' '));
    Vyx_Loader_ShowMe();
    EXPECT_EQ(Vyx_LoaderOpen(), nullptr);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('|').toStdString();

    for (int id : { 1024, 1030, 2047 })
        setup(id, {});
    for (int id = 1; id <= 12; ++id)
        chain(id, "Chain" + QByteArray::number(id));
    alg(37, '\x01');
    const struct
    {
        const char *what;
        std::function<void()> make;
        QStringList counts;  // "Multi", "Programs", "FX Chains", "Algs"
    } cases[] = {
        { "501 bytes without sections", [&] { write(QByteArray(501, ' ')); },
            { "(0)", "(0)", "(0)", "(0)" } },
        { "3 setups, 12 chains, 1 algorithm",
            [&] {
                file({ 1024, 1030, 2047 }, {}, { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 }, { 37 });
            },
            { "(3)", "(0)", "(12)", "(1)" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        QStringList counts;
        onDialog([&](SelectLoadALL &d) {
            for (int row : SelectLoadALL::kRows)
                counts << d.NObj(row)->text();
            d.PushB(0)->click();
        });
        Vyx_Loader_ShowMe();
        EXPECT_EQ(counts, c.counts);
        QApplication::processEvents();
        EXPECT_EQ(Vyx_LoaderOpen(), nullptr);  // "Cancel" drops the file with the window
    }
    EXPECT_TRUE(takeSaves().isEmpty());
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
    int popTop = -1, popFont = 0;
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
        popFont = d.PopM()->font().pixelSize();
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
    EXPECT_EQ(popFont, 11);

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
    pick(w->ListObj(), 0);
    EXPECT_TRUE(w->ButtonC()->isVisible());
    EXPECT_EQ(w->ButtonC()->pos(), QPoint(290, 30));
    EXPECT_FALSE(w->DependList()->isVisible());
}

// The object and dependency lists scroll only up and down and keep the widths of their columns;
// the listing table scrolls both ways. The area under the menu bar goes from 960 x 64 up to
// 32000 x 32000.
TEST_F(VyxLoader, TheListsScrollAndKeepTheirColumnsAsLaidOut)
{
    Vyx_LoaderWin &w = Vyx_Loader();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const int bar = w.height() - w.Area()->height();
    EXPECT_GT(bar, 0);
    EXPECT_EQ(w.minimumSize(), QSize(960, 64 + bar));
    EXPECT_EQ(w.maximumSize(), QSize(32000, 32000 + bar));
    w.resize(100, 10);
    PumpEvents::settle();
    EXPECT_EQ(w.Area()->size(), QSize(960, 64));
    const struct
    {
        QTreeView *list;
        Qt::ScrollBarPolicy sideways;
        QMap<int, int> fixedWidths;  // column: width
    } cases[] = {
        { w.ListObj(), Qt::ScrollBarAlwaysOff, { { 0, 40 }, { 2, 60 } } },
        { w.DependList(), Qt::ScrollBarAlwaysOff,
            { { 0, 40 }, { 1, 50 }, { 2, 50 }, { 3, 50 }, { 4, 190 }, { 5, 40 } } },
        { w.DisList(), Qt::ScrollBarAsNeeded, {} },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list->objectName().toStdString());
        EXPECT_EQ(c.list->horizontalScrollBarPolicy(), c.sideways);
        EXPECT_EQ(c.list->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        for (auto it = c.fixedWidths.cbegin(); it != c.fixedWidths.cend(); ++it) {
            EXPECT_EQ(c.list->header()->sectionResizeMode(it.key()), QHeaderView::Fixed) << it.key();
            EXPECT_EQ(c.list->columnWidth(it.key()), it.value()) << it.key();
        }
    }
}

// "Send Selected" and "Options" are the shared shaded buttons, style 0, on their own base tints
// (until the style's scheme takes over as they open); the two displays are LCD panels with their
// text lines.
TEST_F(VyxLoader, TheButtonsAndDisplaysAreTheSharedControls)
{
    Vyx_LoaderWin &w = Vyx_Loader();  // made hidden: nothing has opened yet
    const struct
    {
        Button_Class *button;
        const char *caption;
        QRect at;
        qint64 rc, gc, bc;
    } buttons[] = { { w.ButtonC(), "Send Selected", { 610, 11, 122, 18 }, 100, 20, 50 },
        { w.ButtonO(), "Options", { 667, 39, 65, 18 }, 35, 35, 35 } };
    for (const auto &b : buttons) {
        SCOPED_TRACE(b.caption);
        EXPECT_EQ(b.button->Caption, QLatin1String(b.caption));
        EXPECT_EQ(b.button->geometry(), b.at);
        EXPECT_EQ(b.button->Style, 0);
        EXPECT_EQ(b.button->FontSize, 10);
        EXPECT_FALSE(b.button->Bold);
        EXPECT_FALSE(b.button->NotCentered);
        EXPECT_FALSE(b.button->HasPicture);
        EXPECT_EQ(b.button->TextColor, QColor(0xDDDDDD));
        EXPECT_EQ((QList<qint64> { b.button->RC, b.button->GC, b.button->BC }), (QList<qint64> { b.rc, b.gc, b.bc }));
    }

    LCDClass *setup = w.LCDs();
    EXPECT_EQ(setup->geometry(), QRect(296, 0, 220, 20));
    ASSERT_EQ(setup->Count, 1);
    EXPECT_EQ(QRect(setup->CapLeft[0], setup->capTop[0], setup->CapWidth[0], setup->CapHeight[0]), QRect(0, 0, 280, 20));
    EXPECT_FALSE(setup->Centered[0]);
    EXPECT_EQ(setup->FontSize[0], 13);
    EXPECT_TRUE(setup->Bold[0]);
    EXPECT_EQ(setup->TextColors[0], QColor(0, 0, 0));

    LCDClass *program = w.LCDp();
    EXPECT_EQ(program->geometry(), QRect(296, 2, 293, 38));
    ASSERT_EQ(program->Count, 4);
    const struct
    {
        QRect at;
        qint64 size;
        bool bold;
        QColor colour;
    } lines[] = { { { 0, 0, 280, 20 }, 14, true, QColor(0, 0, 0) }, { { 3, 21, 87, 15 }, 11, false, QColor(0x4A4A4A) },
        { { 93, 21, 107, 15 }, 11, false, QColor(0x4A4A4A) }, { { 206, 21, 81, 15 }, 11, false, QColor(0x4A4A4A) } };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(QRect(program->CapLeft[i], program->capTop[i], program->CapWidth[i], program->CapHeight[i]), lines[i].at);
        EXPECT_FALSE(program->Centered[i]);
        EXPECT_EQ(program->FontSize[i], lines[i].size);
        EXPECT_EQ(program->Bold[i], lines[i].bold);
        EXPECT_EQ(program->TextColors[i], lines[i].colour);
    }

    // Clicked, the send button sends what is chosen: with nothing chosen, nothing goes out.
    w.show();
    QTest::mouseClick(w.ButtonC(), Qt::LeftButton);
    EXPECT_TRUE(steps.isEmpty());
}

// Thin dotted lines: between the columns of the dependency list and the listing table, between
// the columns and between the rows of the object list.
TEST_F(VyxLoader, TheListsDrawTheirDottedGridLines)
{
    program(1024, 1, "Lined");
    ObjProgramClass &p = source.Program(1024);
    p.Change_Insert(7);
    chain(7, "Ins");
    file({}, { 1024 }, { 7 }, {});
    Vyx_LoaderWin &w = Vyx_Loader();
    ASSERT_TRUE(w.LoadTo_ALLarr(true, QString()));
    w.show();
    w.DisplayObj(1);
    pick(w.ListObj(), 0);
    ASSERT_GT(w.DependList()->topLevelItemCount(), 0);
    // One cell of a list, drawn by the list's own cell painter, 60 x 20 on white.
    const auto drawn = [](QTreeView *list, int column) {
        const QModelIndex index = list->model()->index(0, column);
        QStyleOptionViewItem option;
        option.initFrom(list->viewport());
        option.rect = QRect(0, 0, 60, 20);
        option.widget = list;
        QImage image(60, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter g(&image);
        list->itemDelegateForIndex(index)->paint(&g, option, index);
        return image;
    };
    // Pixels of a run that differ from the cell's own background beside it.
    const auto inkDown = [](const QImage &img, int x) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            n += img.pixel(x, y) != img.pixel(x - 2, y);
        return n;
    };
    const auto inkAcross = [](const QImage &img, int y) {
        int n = 0;
        for (int x = 40; x < 56; ++x)
            n += img.pixel(x, y) != img.pixel(x, y - 2);
        return n;
    };
    struct Case
    {
        QTreeView *list;
        int column;
        bool rowLines;
    };
    std::vector<Case> cases = { { w.DependList(), 1, false }, { w.ListObj(), 0, true } };
    w.DisplayDependencies(false);
    ASSERT_GT(w.DisList()->model()->rowCount(), 0);
    cases.push_back({ w.DisList(), 0, false });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.list->objectName().toStdString());
        const QImage img = drawn(c.list, c.column);
        // Dotted: some pixels of the right edge are ink, not all.
        const int right = inkDown(img, 59);
        EXPECT_GT(right, 0);
        EXPECT_LT(right, 20);
        const int bottom = inkAcross(img, 19);
        if (c.rowLines) {
            EXPECT_GT(bottom, 0);
            EXPECT_LT(bottom, 16);
        } else {
            EXPECT_EQ(bottom, 0);
        }
    }
}

// The body is as wide as the window and ends 20 pixels above its bottom; its lists end 5 pixels
// short of the body's right edge and reach its bottom.
TEST_F(VyxLoader, TheBodyFollowsTheWindowsFullWidth)
{
    Vyx_LoaderWin &w = Vyx_Loader();
    QWidget *body = w.Area()->findChild<QWidget *>(QStringLiteral("VyxPrgC"));
    ASSERT_NE(body, nullptr);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    struct Case
    {
        QSize area;
        QRect body;
    };
    const Case cases[] = {
        { { 960, 368 }, { 4, 20, 960, 328 } },
        { { 1200, 600 }, { 4, 20, 1200, 560 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.area.width());
        w.resize(c.area.width(), c.area.height() + (w.height() - w.Area()->height()));
        QCoreApplication::processEvents();
        ASSERT_EQ(w.Area()->size(), c.area);
        EXPECT_EQ(body->geometry(), c.body);
        for (QWidget *list :
            { static_cast<QWidget *>(w.DependList()), static_cast<QWidget *>(w.DisList()) }) {
            EXPECT_EQ(list->x() + list->width(), c.body.width() - 5);
            EXPECT_EQ(list->y() + list->height(), c.body.height());
        }
    }
}

// While the user drags the window's edge the body and its lists stay; when the drag ends they
// follow the area.
TEST_F(VyxLoader, WhileTheUserDragsTheBodyWaitsForTheEndOfTheDrag)
{
    Vyx_LoaderWin &w = Vyx_Loader();
    QWidget *body = w.Area()->findChild<QWidget *>(QStringLiteral("VyxPrgC"));
    ASSERT_NE(body, nullptr);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_EQ(body->geometry(), QRect(4, 20, 960, 328));
    UserResize::StepArea(w, *w.Area(), { 1050, 450 });
    UserResize::StepArea(w, *w.Area(), { 1100, 500 });
    ASSERT_EQ(w.Area()->size(), QSize(1100, 500));
    EXPECT_EQ(body->geometry(), QRect(4, 20, 960, 328));
    EXPECT_EQ(w.DependList()->y() + w.DependList()->height(), 328);
    UserResize::End(w);
    EXPECT_EQ(body->geometry(), QRect(4, 20, 1100, 460));
    EXPECT_EQ(w.DependList()->y() + w.DependList()->height(), 460);
    EXPECT_EQ(w.DisList()->x() + w.DisList()->width(), 1095);
}

// Off macOS the window's opening does not fit the body: it keeps its design 960 x 340 and its
// lists their design heights until the window is resized.
TEST_F(VyxLoader, OffMacOSTheBodyKeepsItsDesignSizeUntilAResize)
{
    MacModule::MACX = false;
    Vyx_LoaderWin &w = Vyx_Loader();
    QWidget *body = w.Area()->findChild<QWidget *>(QStringLiteral("VyxPrgC"));
    ASSERT_NE(body, nullptr);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_EQ(w.Area()->size(), QSize(960, 368));
    EXPECT_EQ(body->geometry(), QRect(4, 20, 960, 340));
    EXPECT_EQ(w.DependList()->height(), 266);
    EXPECT_EQ(w.ListObj()->height(), 302);
    w.resize(1200, 600 + (w.height() - w.Area()->height()));
    QCoreApplication::processEvents();
    EXPECT_EQ(body->geometry(), QRect(4, 20, 1200, 560));
    EXPECT_EQ(w.DependList()->y() + w.DependList()->height(), 560);
    MacModule::MACX = true;
}

// Program 1024 uses every kind of dependency: insert chain 7, aux chains 8 and 9 (9 is not in the
// file), its first layer's own chain 10 and algorithm 1300. 1025 is an organ program, and setup
// 1030 plays 1024.
TEST_F(VyxLoader, AProgramShowsWhatItDependsOnAndTheListingsFillTheTable)
{
    program(1024, 3, "Three");
    ObjProgramClass &p = source.Program(1024);
    p.Change_Insert(7);
    p.Change_AUX1(8);
    p.Change_AUX2(9);
    p.Change_LayInsert(0, 10);  // the first layer routes through a chain of its own
    p.Change_LayAlg(0, 1300);
    program(1025, 1, "Organ");
    source.Program(1025).DATA[ObjProgramClass::kQrnOffset] = char(ObjProgramClass::kQrnMarker);
    setup(1030, { 1024 });
    chain(7, "Ins");
    chain(8, "Aux");
    chain(10, "Layer");
    alg(37, '\x04');
    alg(1300, '\x03');
    file({ 1030 }, { 1024, 1025 }, { 7, 8, 10 }, { 37, 1300 });
    Vyx_LoaderWin &w = Vyx_Loader();
    EXPECT_EQ(w.PathL()->text(), ":");  // nothing loaded yet
    ASSERT_TRUE(w.LoadTo_ALLarr(true, QString()));
    EXPECT_EQ(w.PathL()->text(), ui.fileAnswer);
    w.show();

    // The lists give IDs in four digits; an algorithm goes by its ID.
    w.DisplayObj(2);
    EXPECT_EQ(column(w.ListObj(), 0), (QStringList { "0007", "0008", "0010" }));
    EXPECT_EQ(column(w.ListObj(), 1), (QStringList { "Ins", "Aux", "Layer" }));
    w.DisplayObj(3);
    EXPECT_EQ(column(w.ListObj(), 1), (QStringList { "Alg 0037", "Alg 1300" }));

    // The setup: its zone's program, then everything that program uses, one row each.
    w.DisplayObj(0);
    pick(w.ListObj(), 0);
    ASSERT_TRUE(w.DependList()->isVisible());
    EXPECT_EQ(column(w.DependList(), 1),
        (QStringList { "PROG_1", "INSRT", "AUX1", "AUX2", "Lr INS 1", "Lr ALG 1" }));
    EXPECT_EQ(column(w.DependList(), 2), (QStringList { "1024", "0007", "0008", "0009", "0010", "1300" }));
    EXPECT_EQ(column(w.DependList(), 5), (QStringList { "USER", "USER", "USER", "!", "USER", "USER" }));

    w.DisplayObj(1);
    EXPECT_EQ(column(w.ListObj(), 0), (QStringList { "1024", "1025" }));
    pick(w.ListObj(), 1);
    EXPECT_EQ(w.LCDp()->Caption[0], "Organ");
    EXPECT_EQ(w.LCDp()->Caption[3], "Qrn");
    w.ListObj()->clearSelection();
    pick(w.ListObj(), 0);
    EXPECT_EQ(w.LCDp()->Caption[0], "Three");
    EXPECT_EQ(w.LCDp()->Caption[3], "Layers:3");
    ASSERT_TRUE(w.DependList()->isVisible());
    EXPECT_EQ(column(w.DependList(), 1), (QStringList { "INSRT", "AUX1", "AUX2", "Lr INS 1", "Lr ALG 1" }));
    ASSERT_TRUE(column(w.DependList(), 5).contains("!"));
    w.OptionCommand(5);
    w.OptionCommand(4);  // "Select All"
    for (int r = 0; r < w.DependList()->topLevelItemCount(); ++r) {
        QTreeWidgetItem *row = w.DependList()->topLevelItem(r);
        EXPECT_EQ(row->checkState(0) == Qt::Checked, row->text(5) != "!") << r;
    }
    shot(w, "Vyx_Loader");

    EXPECT_TRUE(w.MenuCommand("DisplayProgramsDependencies"));
    ASSERT_TRUE(w.DisList()->isVisible());
    EXPECT_EQ(w.DisList()->model()->columnCount(), 13);
    // PRG 1024, FXC 0007, FXC 0008, FXC 0010, Alg ID# 1300, PRG 1025: chain 9 is not there.
    EXPECT_EQ(column(w.DisList(), 0), (QStringList { "1", "2", "3", "4", "5", "6" }));
    EXPECT_EQ(cell(w.DisList(), 0, 3), "1024");
    EXPECT_EQ(cell(w.DisList(), 0, 4), "Three");
    EXPECT_EQ(cell(w.DisList(), 1, 5), "0007");
    EXPECT_EQ(cell(w.DisList(), 1, 6), "Ins");
    EXPECT_EQ(cell(w.DisList(), 4, 7), "1300");
    EXPECT_EQ(cell(w.DisList(), 4, 8), "Alg 1300");
    EXPECT_EQ(cell(w.DisList(), 5, 4), "Organ");
    QStringList headings;
    for (int c = 9; c < 13; ++c)
        headings << w.DisList()->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headings, (QStringList { "ID", "Keymaps", "ID", "Samples" }));
    EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);  // the wait is over

    // Both tables read in bands, light blue first.
    for (QTreeView *list : std::initializer_list<QTreeView *> { w.DependList(), w.DisList() }) {
        ASSERT_GE(list->model()->rowCount(), 2) << list->objectName().toStdString();
        for (int c : { 0, 5 }) {
            const auto background = [&](int row) {
                return list->model()->index(row, c).data(Qt::BackgroundRole).value<QBrush>().color();
            };
            EXPECT_EQ(background(0), QColor(0xF1F6FE));
            EXPECT_EQ(background(1), QColor(Qt::white));
        }
        EXPECT_EQ(list->font().pixelSize(), 11);
    }
    for (QTreeView *list : std::initializer_list<QTreeView *> { w.DependList(), w.DisList(), w.ListObj() })
        EXPECT_EQ(list->visualRect(list->model()->index(0, 0)).height(), 20)
            << list->objectName().toStdString();
    EXPECT_EQ(w.ListObj()->font().pixelSize(), 12);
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

// A listing first hides the dependency list, both displays and both buttons, so nothing of them
// can be clicked while the scan gives way to the event loop; the object list and the kind chooser
// stay. Each listing gives every column the width of its string, "Samples" at the end included,
// however wide the window grows.
TEST_F(VyxLoader, AListingHidesTheContainersControlsBeforeItsScanAndKeepsItsWidths)
{
    program(1024, 1, "One");
    setup(1030, { 1024 });
    file({ 1030 }, { 1024 }, {}, {});
    Vyx_LoaderWin &w = Vyx_Loader();
    ASSERT_TRUE(w.LoadTo_ALLarr(true, QString()));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const struct
    {
        const char *command;
        int kind;
        QList<int> widths;
    } cases[] = {
        { "DisplayProgramsDependencies", 1, { 35, 0, 0, 35, 120, 60, 120, 35, 40, 35, 120, 35, 120 } },
        { "DisplaySetupDependencies", 0, { 35, 35, 120, 35, 120, 40, 120, 35, 40, 35, 120, 35, 120 } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        w.resize(960, w.height());
        w.DisplayObj(c.kind);
        pick(w.ListObj(), 0);
        ASSERT_TRUE(w.DependList()->isVisible());
        ASSERT_TRUE(w.ButtonC()->isVisible());
        QStringList shownDuringScan;
        bool scanned = false;
        QTimer::singleShot(0, &w, [&] {
            scanned = true;
            for (QWidget *control : std::initializer_list<QWidget *> {
                     w.DependList(), w.LCDp(), w.LCDs(), w.ButtonC(), w.ButtonO() })
                if (control->isVisible())
                    shownDuringScan << control->objectName();
            EXPECT_TRUE(w.ListObj()->isVisible());
            EXPECT_TRUE(w.SelectObj()->isVisible());
        });
        EXPECT_TRUE(w.MenuCommand(QLatin1String(c.command)));
        EXPECT_TRUE(scanned);
        EXPECT_EQ(shownDuringScan, QStringList());
        ASSERT_TRUE(w.DisList()->isVisible());

        w.resize(2000, w.height());
        PumpEvents::settle();
        QList<int> widths;
        for (int col = 0; col < 13; ++col)
            widths << (w.DisList()->isColumnHidden(col) ? 0 : w.DisList()->columnWidth(col));
        EXPECT_EQ(widths, c.widths);
    }
}

TEST_F(VyxLoader, SendToOriginalLocationsSendsTheSetupFirstAndCloses)
{
    program(1100, 1, "Mine");
    setup(1030, { 1100 });
    file({ 1030 }, { 1100 }, {}, {});
    onDialog([](SelectLoadALL &d) { d.PushB(3)->click(); });
    Vyx_Loader_ShowMe();
    EXPECT_EQ(steps,
        (QStringList { "prepare 155:1030", "write 155:1030", "save 155:1030", "prepare 138:1100",
            "write 138:1100", "save 138:1100" }));
    QApplication::processEvents();
    EXPECT_EQ(Vyx_LoaderOpen(), nullptr);
    EXPECT_EQ(store().Program(1100).mDATA, source.Program(1100).DATA);
}

// The instrument keeps programs only in the user bank: a program written to an ID outside it is
// refused with that reason before anything goes out, so its chain is not stored without it and
// the instrument is not switched to the other program there.
TEST_F(VyxLoader, OneProgramGoesThroughTheWriteDialogWithItsChains)
{
    program(1024, 1, "Alone");
    source.Program(1024).Change_Insert(9);
    chain(9, "Used");
    file({}, { 1024 }, { 9 }, {});
    Vyx_LoaderWin &w = Vyx_Loader();
    ASSERT_TRUE(w.LoadTo_ALLarr(true, QString()));
    w.DisplayObj(1);
    pick(w.ListObj(), 0);

    const QStringList refused { "Programs can only be sent to the user bank (1024-2047)." };
    struct Case
    {
        const char *destination;
        QStringList saves;
        QStringList messages;
    };
    const Case cases[] = {
        { "2049", {}, {} },
        { "1500", { "156:9", "138:1500" }, {} },
        { "1000", {}, refused },
        { "1023", {}, refused },
        { "2048", {}, refused },
        { "1024", { "156:9", "138:1024" }, {} },
        { "2047", { "156:9", "138:2047" }, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.destination);
        ui.messages.clear();
        sim->received.clear();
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
        EXPECT_EQ(ui.messages, c.messages);
        EXPECT_EQ(changeSent(0x20), !c.saves.isEmpty());
    }
}

// A chosen setup or program with data shows its list and the options, also when it depends on
// nothing; the list's IDs, new IDs and marks stand centred. Choosing an ID the file holds nothing
// at leaves the display as the last choice left it and hides the list and the options.
TEST_F(VyxLoader, AChosenObjectShowsItsListEvenEmptyAndAnEmptyOneKeepsTheDisplay)
{
    program(1024, 1, "Bare");
    source.Program(1024).Change_Insert(7);
    chain(7, "Ins");
    setup(1024, {}, "NoZones");
    file({ 1024 }, { 1024 }, { 7 }, {});
    Vyx_LoaderWin &w = Vyx_Loader();
    ASSERT_TRUE(w.LoadTo_ALLarr(true, QString()));
    w.show();
    const struct
    {
        int kind;
        std::function<QStringList()> display;
        QStringList shown;
        int rows;
    } cases[] = {
        { 1,
            [&] {
                return QStringList { w.LCDp()->Caption[0], w.LCDp()->Caption[2], w.LCDp()->Caption[3] };
            },
            { "Bare", "", "Layers:1" }, 1 },
        { 0, [&] { return QStringList { w.LCDs()->Caption[0] }; }, { "NoZones" }, 0 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        w.DisplayObj(c.kind);
        pick(w.ListObj(), 0);
        const QStringList shown = c.display();
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(w.DependList()->isVisible());
        EXPECT_TRUE(w.ButtonO()->isVisible());
        ASSERT_EQ(w.DependList()->topLevelItemCount(), c.rows);
        for (int r = 0; r < c.rows; ++r) {
            QTreeWidgetItem *row = w.DependList()->topLevelItem(r);
            EXPECT_EQ(row->textAlignment(0) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
            for (int column : { 2, 3, 5 })
                EXPECT_EQ(row->textAlignment(column) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter) << column;
            for (int column : { 1, 4 })
                EXPECT_EQ(row->textAlignment(column) & Qt::AlignHorizontal_Mask, 0) << column;
        }

        w.LoadObject(1500);  // the file holds nothing there
        EXPECT_EQ(c.display(), shown);
        EXPECT_FALSE(w.DependList()->isVisible());
        EXPECT_FALSE(w.ButtonO()->isVisible());
        EXPECT_EQ(w.DependList()->topLevelItemCount(), 0);
    }
}

// A setup's zones are listed between yields to the event loop; meanwhile its list and "Options"
// stay hidden, so no click lands on the previous choice's rows or on an arrangement half built.
TEST_F(VyxLoader, WhileASetupsZonesAreListedItsListAndOptionsStayHidden)
{
    program(1024, 1, "One");
    program(1025, 1, "Two");
    setup(1030, { 1024, 1025 }, "Both");
    setup(1031, { 1024 }, "Single");
    file({ 1030, 1031 }, { 1024, 1025 }, {}, {});
    Vyx_LoaderWin &w = Vyx_Loader();
    ASSERT_TRUE(w.LoadTo_ALLarr(true, QString()));
    w.show();
    w.DisplayObj(0);
    pick(w.ListObj(), 1);
    ASSERT_TRUE(w.DependList()->isVisible());
    ASSERT_EQ(w.DependList()->topLevelItemCount(), 1);

    bool yielded = false;
    bool listShown = true;
    bool optionsShown = true;
    int oldRows = -1;
    QTimer::singleShot(0, &w, [&] {
        yielded = true;
        listShown = w.DependList()->isVisible();
        optionsShown = w.ButtonO()->isVisible();
        oldRows = w.DependList()->topLevelItemCount();
    });
    w.ListObj()->clearSelection();
    pick(w.ListObj(), 0);
    ASSERT_TRUE(yielded);
    EXPECT_FALSE(listShown);
    EXPECT_FALSE(optionsShown);
    EXPECT_EQ(oldRows, 0);
    EXPECT_TRUE(w.DependList()->isVisible());
    EXPECT_TRUE(w.ButtonO()->isVisible());
    EXPECT_EQ(column(w.DependList(), 1), (QStringList { "PROG_1", "PROG_2" }));
}

// A program without a destination yet is offered the current channel's current program in the
// write dialog, or ID 1 when that is 0.
TEST_F(VyxLoader, AProgramWithoutDestinationIsOfferedTheChannelsProgramElseOne)
{
    program(1024, 1, "Alone");
    file({}, { 1024 }, {}, {});
    Vyx_LoaderWin &w = Vyx_Loader();
    ASSERT_TRUE(w.LoadTo_ALLarr(true, QString()));
    w.DisplayObj(1);
    pick(w.ListObj(), 0);
    const struct
    {
        int current;
        qint64 offered;
    } cases[] = { { 0, 1 }, { 1500, 1500 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.current);
        Declaration_Module::CUR_Prg[0] = c.current;
        Vyx_Loader_VyxPrgC().SAX.SetNo = 0;
        qint64 offered = -1;
        WhenShown<WritePRGDialog>(WritePRG, [&](WritePRGDialog &d) {
            offered = d.Target();
            d.reject();
        });
        w.SendSelected();
        EXPECT_EQ(offered, c.offered);
        EXPECT_TRUE(takeSaves().isEmpty());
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
    pick(w.ListObj(), 0);

    struct Case
    {
        bool write;
        QStringList saves;
    };
    const Case cases[] = {
        { false, {} }, { true, { "156:300" } },
        { true, { "156:300" } },  // the editor's store holds the same chain at 300 now: it goes all the same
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

// The Send menu sends what the file brought, also when the editor's store holds the same objects
// (the file was saved after receiving them): every user object of the command's kinds, in the
// order of the kinds and by ascending ID, each as a prepare, write and save message. A file
// without such objects sends nothing and says so.
TEST_F(VyxLoader, TheSendMenuSendsTheFilesUserObjectsOrSaysThereAreNone)
{
    program(1024, 1, "Piano");
    source.Program(1024).Change_Insert(7);
    setup(1030, { 1024 });
    for (int id : { 7, 8, 12 })
        chain(id, "Chain" + QByteArray::number(id), char(id));
    alg(1100, '\x01');
    alg(1101, '\x02');
    file({ 1030 }, { 1024 }, { 7, 8, 12 }, { 1100, 1101 });
    const auto sent = [](std::initializer_list<const char *> objects) {
        QStringList out;
        for (const char *o : objects)
            for (const char *step : { "prepare ", "write ", "save " })
                out << QLatin1String(step) + QLatin1String(o);
        return out;
    };
    struct Case
    {
        const char *item;
        QStringList steps;
    };
    const Case cases[] = {
        { "MIDISendAllFXChains", sent({ "156:7", "156:8", "156:12" }) },
        { "MIDISendAllAlgorithms", sent({ "149:1100", "149:1101" }) },
        { "ProgramsSendAllPrograms", sent({ "138:1024" }) },
        { "SetupsSendAllSetups", sent({ "155:1030" }) },
        { "MIDISendAllProgram_wdo", sent({ "138:1024", "156:7" }) },
        { "MIDISendSetup_wdo", sent({ "155:1030", "138:1024", "156:7" }) },
        { "MIDISendAllDatatoVyx",
            sent({ "155:1030", "138:1024", "156:7", "156:8", "156:12", "149:1100", "149:1101" }) },
    };
    for (bool full : { false, true }) {
        // Full: the editor's store holds every object of the file already, as after a receive.
        VyxClass &editor = store();
        editor = full ? source : VyxClass();
        Vyx_LoaderWin *w = nullptr;
        onDialog([](SelectLoadALL &d) { d.PushB(1)->click(); });  // "Custom"
        Vyx_Loader_ShowMe();
        w = Vyx_LoaderOpen();
        ASSERT_NE(w, nullptr);
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << c.item << (full ? " full store" : " empty store"));
            steps.clear();
            QAction *item = nullptr;
            for (QAction *a : w->MenuBar()->findChildren<QAction *>())
                if (a->objectName() == QLatin1String(c.item))
                    item = a;
            ASSERT_NE(item, nullptr);
            item->trigger();
            PumpEvents::until([&] { return steps.size() >= c.steps.size(); }, 3000);
            PumpEvents::settle();
            EXPECT_EQ(steps, c.steps);
            EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('|').toStdString();
        }
        w->close();
        QApplication::processEvents();
    }
    saves.clear();
    steps.clear();

    // Nothing of the kind in the file: nothing goes, and the user hears why.
    source = VyxClass();
    file({}, {}, {}, {});
    onDialog([](SelectLoadALL &d) { d.PushB(1)->click(); });
    Vyx_Loader_ShowMe();
    Vyx_LoaderWin *w = Vyx_LoaderOpen();
    ASSERT_NE(w, nullptr);
    const struct
    {
        const char *item;
        const char *message;
    } none[] = {
        { "MIDISendAllFXChains", "There are no user FX chains to send." },
        { "MIDISendAllAlgorithms", "There are no user algorithms to send." },
        { "ProgramsSendAllPrograms", kNoUserPrograms },
        { "SetupsSendAllSetups", kNoUserSetups },
        { "MIDISendAllProgram_wdo", kNoUserPrograms },
        { "MIDISendSetup_wdo", kNoUserSetups },
        { "MIDISendAllDatatoVyx", kNoUserObjects },
    };
    for (const auto &c : none) {
        SCOPED_TRACE(c.item);
        ui.messages.clear();
        EXPECT_TRUE(w->MenuCommand(QLatin1String(c.item)));
        PumpEvents::settle();
        EXPECT_EQ(ui.messages, QStringList { QLatin1String(c.message) });
    }
    EXPECT_TRUE(steps.isEmpty()) << steps.join(' ').toStdString();
}

// A file saved from an instrument whose programs and setups all sit at the factory IDs: the window
// counts none of them, and its send menu says why nothing goes. With user objects beside them,
// only those go and nothing is said.
TEST_F(VyxLoader, FactoryProgramsAndSetupsOfAFileAreNotSentAndTheMenuSaysWhy)
{
    QList<int> factoryPrograms;
    for (int id = 1; id <= 128; ++id) {
        program(id, 1, "Factory " + QByteArray::number(id));
        factoryPrograms << id;
    }
    setup(5, { 1 });
    setup(6, { 2 });
    const auto load = [&](const QList<int> &setups, const QList<int> &programs) {
        file(setups, programs, {}, {});
        return loadCounting();
    };
    const auto send = [&](Vyx_LoaderWin &w, const char *item) {
        ui.messages.clear();
        saves.clear();
        EXPECT_TRUE(w.MenuCommand(QLatin1String(item)));
        PumpEvents::settle();
    };

    EXPECT_EQ(load({ 5, 6 }, factoryPrograms), (QStringList { "(0)", "(0)", "(0)", "(0)" }));
    Vyx_LoaderWin *w = Vyx_LoaderOpen();
    ASSERT_NE(w, nullptr);
    const struct
    {
        const char *item;
        const char *message;
    } factoryOnly[] = {
        { "ProgramsSendAllPrograms", kNoUserPrograms },
        { "MIDISendAllProgram_wdo", kNoUserPrograms },
        { "SetupsSendAllSetups", kNoUserSetups },
        { "MIDISendSetup_wdo", kNoUserSetups },
        { "MIDISendAllDatatoVyx", kNoUserObjects },
    };
    for (const auto &c : factoryOnly) {
        SCOPED_TRACE(c.item);
        send(*w, c.item);
        EXPECT_EQ(ui.messages, QStringList { QLatin1String(c.message) });
        EXPECT_TRUE(saves.isEmpty()) << saves.join(' ').toStdString();
    }
    w->close();
    QApplication::processEvents();

    program(1024, 1, "Mine");
    program(2047, 1, "Also mine");
    setup(1030, { 1024 });
    QList<int> programs = factoryPrograms;
    programs << 1024 << 2047;
    EXPECT_EQ(load({ 5, 6, 1030 }, programs), (QStringList { "(1)", "(2)", "(0)", "(0)" }));
    w = Vyx_LoaderOpen();
    ASSERT_NE(w, nullptr);
    send(*w, "ProgramsSendAllPrograms");
    PumpEvents::until([&] { return saves.size() >= 2; }, 3000);
    EXPECT_EQ(takeSaves(), (QStringList { "138:1024", "138:2047" }));
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('|').toStdString();
    send(*w, "SetupsSendAllSetups");
    PumpEvents::until([&] { return !saves.isEmpty(); }, 3000);
    EXPECT_EQ(takeSaves(), QStringList { "155:1030" });
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('|').toStdString();
}

// A box or file dialog from the window's menus stands over the window, not over the main window
// beside it, and after it the window is still the active one: the main window never comes over it.
TEST_F(VyxLoader, ItsBoxesStandOverTheWindowAndLeaveItInFront)
{
    file({}, {}, {}, {});
    onDialog([](SelectLoadALL &d) { d.PushB(1)->click(); });
    Vyx_Loader_ShowMe();
    Vyx_LoaderWin *w = Vyx_LoaderOpen();
    ASSERT_NE(w, nullptr);
    HMAINWindow &main = HMAIN();
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    MessageBoxUserInterface boxes;
    UserInterface::install(&boxes);
    const auto back = qScopeGuard([&] {
        UserInterface::install(&ui);
        main.hide();
    });
    for (const char *item : { "ProgramsSendAllPrograms", "FileLoadVyxData" }) {
        SCOPED_TRACE(item);
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        QWindow *over = nullptr;
        WhenModalShown<QDialog>([&](QDialog &box) {
            over = box.windowHandle() ? box.windowHandle()->transientParent() : nullptr;
            box.reject();
        });
        EXPECT_TRUE(w->MenuCommand(QLatin1String(item)));
        PumpEvents::settle();
        EXPECT_EQ(over, w->windowHandle());
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    }
}

// Programs whose second layer is cut short in the file: they are taken with what they hold, and
// the refused layer is told once for the whole load, not once per program.
TEST_F(VyxLoader, ALayerTheFileCutsShortIsToldOnceForTheWholeLoad)
{
    using ObjProgramTestImages::recordWithShortLayer;
    QByteArray text;
    for (int kind : { kProgram, kSetup, kFXChain, kAlgorithm }) {
        const FileKinds::Row &row = *FileKinds::Find(kind);
        text += FileKinds::BankOpener(row);
        if (kind == kProgram)
            text += recordWithShortLayer(1024) + recordWithShortLayer(1025);
        text += FileKinds::BankCloser(row);
    }
    write(text.leftJustified(501, ' '));
    ui.messages.clear();
    EXPECT_EQ(loadCounting().value(1), "(2)");
    EXPECT_EQ(ui.messages,
        QStringList { "layer 2 of 98 bytes refused: the program has no such layer or the data is short" });
    Vyx_LoaderWin *w = Vyx_LoaderOpen();
    ASSERT_NE(w, nullptr);
    w->DisplayObj(1);
    EXPECT_EQ(column(w->ListObj(), 0), (QStringList { "1024", "1025" }));
}

TEST_F(VyxLoader, ARefusedSaveLeavesTheEditorsStoreAsItWasAndIsReported)
{
    program(1100, 1, "Mine");
    file({}, { 1100 }, {}, {});
    writes->refuseCommand = 0x21;
    RefusedSendCloser user;
    onDialog([](SelectLoadALL &d) { d.PushB(3)->click(); });
    Vyx_Loader_ShowMe();
    EXPECT_TRUE(store().Program(1100).mDATA.isEmpty());
    EXPECT_TRUE(store().Program(1100).DATA.isEmpty());
    // The transfer window showed the refusal until the user ended the send.
    EXPECT_EQ(user.shown,
        QStringList { "The instrument refused the object ID# 1100. Sending stopped." });
}

TEST_F(VyxLoader, FactoryChainsAreNotListedAndEachLoadStartsAfresh)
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
    // The factory chain is not listed, yet the Send menu sends it while the editor's store holds
    // other bytes at its ID (here none), and leaves it out once the store holds the same.
    EXPECT_TRUE(w.MenuCommand("MIDISendAllFXChains"));
    EXPECT_EQ(takeSaves(), (QStringList { QStringLiteral("156:%1").arg(factoryId), "156:6999" }));
    EXPECT_EQ(store().FXXChain(factoryId).DATA, source.FXXChain(factoryId).DATA);
    EXPECT_TRUE(w.MenuCommand("MIDISendAllDatatoVyx"));
    EXPECT_EQ(takeSaves(), (QStringList { "138:1024", "156:6999" }));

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

// Kept files whose records are not what they should be: the intact ones are listed, the others named.
TEST_F(VyxLoader, KeptFilesListTheIntactRecordsAndNameTheOthers)
{
    struct Case
    {
        const char *file;
        QString message;
        QStringList listed;
    };
    const Case cases[] = {
        { "whole/setup-1024-opener-says-1026.hvy",
            "Some objects of the file were left out:\nsetups record 1026 at byte 1 ends with the closing "
            "tag of record 1024.",
            { "1025", "1026" } },
        // The first record of setup 1025 is empty and a later one holds a setup: the first decides,
        // so 1025 stays empty and the later record is named as a repeat.
        { "whole/setup-1025-empty-then-whole.hvy",
            "Some objects of the file were left out:\nsetups record 1025 stands twice; the first is kept.",
            { "1024", "1026" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        ui.fileAnswer = TestDataPath(QLatin1String(c.file));
        Vyx_LoaderWin &w = Vyx_Loader();
        ui.messages.clear();
        ASSERT_TRUE(w.LoadTo_ALLarr(true, QString()));
        EXPECT_EQ(ui.messages, QStringList { c.message });
        w.DisplayObj(0);
        EXPECT_EQ(column(w.ListObj(), 0), c.listed);
    }
}

// "Assign IDs to Empty Locations" takes IDs that are empty where the objects go, in the editor's
// store: a chain ID the file leaves empty but the editor's store holds is not given out.
TEST_F(VyxLoader, AssignedIdsAreEmptyInTheEditorsStoreNotInTheFile)
{
    program(1024, 1, "Uses");
    source.Program(1024).Change_Insert(6999);
    chain(6999, "Ins");
    file({}, { 1024 }, { 6999 }, {});
    VyxClass *factory = SetupArrangeClass::FactorySet();
    ASSERT_NE(factory, nullptr);
    const int taken = freeChainAfter(*factory, 0);
    store().FXXChain(taken).CopyFrom(QByteArray("Theirs").leftJustified(20, '\0') + QByteArray(120, '\x07'));
    const int expected = freeChainAfter(*factory, taken);
    ASSERT_LT(expected, 6999);

    Vyx_LoaderWin &w = assignOnTheFirstProgram();
    QTreeWidgetItem *insert = rowOf(w.DependList(), 1, "INSRT");
    ASSERT_NE(insert, nullptr);
    EXPECT_EQ(insert->text(3).toInt(), expected) << "taken in the editor's store: " << taken;
}

// A program of the file with a factory insert chain and a user aux chain: "Assign IDs to Empty
// Locations" shows a new ID only where the send will store the object, and the stored program
// names the factory chain where it was and the user chain at its new ID.
TEST_F(VyxLoader, AssignedIdsShowWhereTheSendStoresEachObject)
{
    const int factoryId = FirstFactoryChain();
    ASSERT_GT(factoryId, 0);
    VyxClass *factory = SetupArrangeClass::FactorySet();
    source.FXXChain(factoryId).CopyFrom(FactoryChainImage(factoryId));
    chain(6999, "Mine");
    program(1024, 1, "Uses");
    source.Program(1024).Change_Insert(factoryId);
    source.Program(1024).Change_AUX1(6999);
    file({}, { 1024 }, { factoryId, 6999 }, {});
    // The empty IDs are counted in row order, the factory insert chain's first: the aux chain
    // gets the second one.
    const int expected = freeChainAfter(*factory, freeChainAfter(*factory, 0));

    Vyx_LoaderWin &w = assignOnTheFirstProgram();
    QTreeWidgetItem *insert = rowOf(w.DependList(), 1, "INSRT");
    QTreeWidgetItem *aux = rowOf(w.DependList(), 1, "AUX1");
    ASSERT_NE(insert, nullptr);
    ASSERT_NE(aux, nullptr);
    EXPECT_EQ(insert->text(5), "ROM");
    EXPECT_EQ(insert->text(3), "");
    EXPECT_EQ(aux->text(3).toInt(), expected);

    WhenShown<WritePRGDialog>(&WritePRG, [](WritePRGDialog &d) {
        d.EFT()->setText(QStringLiteral("1500"));
        d.WriteB()->click();
    });
    w.SendSelected();
    PumpEvents::settle();
    EXPECT_EQ(takeSaves(), (QStringList { "138:1500", QStringLiteral("156:%1").arg(expected) }));
    EXPECT_EQ(store().Program(1500).PAR_GET_Common(84), factoryId);
    EXPECT_EQ(store().Program(1500).PAR_GET_Common(96), expected);
}

// A ticked row of an object the file lacks refuses the send with "Missing object data": nothing is
// stored, and the instrument is not switched to the setup or program either.
TEST_F(VyxLoader, ARefusedArrangementSendsNoSetupOrProgramChange)
{
    program(1024, 1, "Lacks");
    source.Program(1024).Change_Insert(9);  // not in the file
    setup(1030, { 1024 });
    file({ 1030 }, { 1024 }, {}, {});
    Vyx_LoaderWin &w = Vyx_Loader();
    ASSERT_TRUE(w.LoadTo_ALLarr(true, QString()));
    const struct
    {
        int kind;
        int change;  // the command that would switch the instrument
        std::function<void()> confirm;
    } cases[] = {
        { 0, 0x11,
            [] {
                WhenShown<WriteSTPDialog>(&WriteSTP, [](WriteSTPDialog &d) {
                    d.EFT()->setText(QStringLiteral("1031"));
                    d.WriteB()->click();
                });
            } },
        { 1, 0x20,
            [] {
                WhenShown<WritePRGDialog>(&WritePRG, [](WritePRGDialog &d) {
                    d.EFT()->setText(QStringLiteral("1500"));
                    d.WriteB()->click();
                });
            } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        ui.messages.clear();
        sim->received.clear();
        w.DisplayObj(c.kind);
        pick(w.ListObj(), 0);
        QTreeWidgetItem *missing = rowOf(w.DependList(), 5, "!");
        ASSERT_NE(missing, nullptr);
        missing->setCheckState(0, Qt::Checked);  // the user wants it sent all the same
        c.confirm();
        w.SendSelected();
        PumpEvents::settle();
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_TRUE(ui.messages[0].startsWith("Missing object data")) << ui.messages[0].toStdString();
        EXPECT_TRUE(takeSaves().isEmpty());
        EXPECT_FALSE(changeSent(c.change));
    }
}

// With several rows chosen, each object goes to its own ID without a dialog: programs and FX chains
// every time, setups and algorithms only while the editor's store holds other bytes there.
TEST_F(VyxLoader, SeveralChosenRowsGoToTheirOwnIds)
{
    setup(1030, {});
    setup(1031, {}, "Other");
    program(1024, 1, "A");
    program(1025, 1, "B");
    chain(7, "X");
    chain(8, "Y", '\x06');
    alg(1100, '\x01');
    alg(1101, '\x02');
    file({ 1030, 1031 }, { 1024, 1025 }, { 7, 8 }, { 1100, 1101 });
    Vyx_LoaderWin &w = Vyx_Loader();
    ASSERT_TRUE(w.LoadTo_ALLarr(true, QString()));
    const struct
    {
        int kind;
        QStringList first, again;
    } cases[] = {
        { 0, { "155:1030", "155:1031" }, {} },
        { 1, { "138:1024", "138:1025" }, { "138:1024", "138:1025" } },
        { 2, { "156:7", "156:8" }, { "156:7", "156:8" } },
        { 3, { "149:1100", "149:1101" }, {} },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        w.DisplayObj(c.kind);
        w.ListObj()->selectAll();
        for (const QStringList &expected : { c.first, c.again }) {
            w.SendSelected();
            PumpEvents::until([&] { return saves.size() >= expected.size(); }, 3000);
            PumpEvents::settle();
            EXPECT_EQ(takeSaves(), expected);
        }
    }
    EXPECT_FALSE(changeSent(0x11) || changeSent(0x20));
}

// The arranged setup of the file is saved with the programs it plays, and nothing is saved while no
// setup is arranged or a missing object is still chosen.
TEST_F(VyxLoader, TheArrangedSetupIsSavedAsASetupArrangementFile)
{
    program(1024, 1, "Zone Piano");
    setup(1030, { 1024 }, "Trio Stage");
    file({ 1030 }, { 1024 }, {}, {});
    Vyx_LoaderWin &w = Vyx_Loader();
    ASSERT_TRUE(w.LoadTo_ALLarr(true, QString()));
    VyxLoadCont &content = Vyx_Loader_VyxPrgC();
    const QString path = MacModule::app_pref_path + QStringLiteral("trio.vstp");
    EXPECT_FALSE(content.Save_Setup_Arrangements(false, path));
    EXPECT_FALSE(QFile::exists(path));

    w.DisplayObj(0);
    pick(w.ListObj(), 0);
    ASSERT_EQ(content.mSetID, 1030);
    ASSERT_TRUE(content.Save_Setup_Arrangements(false, path));
    const QByteArray saved = Orf_FileM_Module::Load_File(path);
    EXPECT_TRUE(saved.contains("Trio Stage"));
    EXPECT_TRUE(saved.contains("Zone Piano"));

    QFile::remove(path);
    source.Program(1024).Change_Insert(9);  // not in the file
    file({ 1030 }, { 1024 }, {}, {});
    ASSERT_TRUE(w.LoadTo_ALLarr(true, QString()));
    w.DisplayObj(0);
    pick(w.ListObj(), 0);
    QTreeWidgetItem *missing = rowOf(w.DependList(), 5, "!");
    ASSERT_NE(missing, nullptr);
    missing->setCheckState(0, Qt::Checked);
    ui.messages.clear();
    EXPECT_FALSE(content.Save_Setup_Arrangements(false, path));
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith("Missing object data"));
}

// The object list's columns as the window lays them: the ID 40 pixels, the third 60, and the name
// the rest, so a name of the full 20 characters shows whole, with one chain in the file and with
// the file full of them.
TEST_F(VyxLoader, ObjectNamesShowWholeInTheirColumn)
{
    for (const int chains : { 1, 300 }) {
        SCOPED_TRACE(chains);
        source = VyxClass();
        QList<int> ids;
        for (int id = 6999; id > 6999 - chains; --id) {
            chain(id, QStringLiteral("Peer Chain %1 Hall").arg(id).toLatin1());
            ids.prepend(id);
        }
        QByteArray text;
        const FileKinds::Row &row = *FileKinds::Find(kFXChain);
        text += FileKinds::BankOpener(row);
        for (int id : ids)
            text += FileKinds::Record(source, row, id);
        text += FileKinds::BankCloser(row);
        write(text.leftJustified(501, ' '));
        Vyx_LoaderWin &w = Vyx_Loader();
        w.show();
        ASSERT_TRUE(w.LoadTo_ALLarr(true, QString()));
        w.DisplayObj(2);
        QTreeView *list = w.ListObj();
        ASSERT_EQ(list->model()->rowCount(), chains);
        EXPECT_EQ(list->columnWidth(0), 40);
        EXPECT_EQ(list->columnWidth(2), 60);
        const QFontMetrics fm(list->font());
        const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        for (int r = 0; r < chains; ++r) {
            const QModelIndex name = list->model()->index(r, 1);
            ASSERT_EQ(name.data().toString(), QStringLiteral("Peer Chain %1 Hall").arg(ids[r]));
            EXPECT_LE(
                fm.horizontalAdvance(name.data().toString()), list->visualRect(name).width() - 2 * margin)
                << r;
        }
        delete &w;
    }
}

// The object list's cells take the shared list colours: in light mode every cell is painted black
// and the text is gold (ID), white (name) and blue (third column), black on the list's selected
// row, the first of those selected; in dark mode the list keeps its background, the ID is dark
// gold and the name keeps the list's own colour.
TEST_F(VyxLoader, TheObjectListsCellsTakeTheListColours)
{
    for (int id : { 1024, 1025, 1026 })
        program(id, 1, "P");
    file({}, { 1024, 1025, 1026 }, {}, {});
    Vyx_LoaderWin &w = Vyx_Loader();
    w.show();
    ASSERT_TRUE(w.LoadTo_ALLarr(true, QString()));
    w.DisplayObj(1);
    QTreeView *list = w.ListObj();
    auto *cells = dynamic_cast<ObjListCells *>(list->itemDelegate());
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->sizeHint(QStyleOptionViewItem(), list->model()->index(0, 0)).height(), 20);
    pick(list, 2);
    pick(list, 1);  // rows 1 and 2 chosen: row 1 is the selected row

    struct Shown { QRgb text; bool blackCell; };
    const auto shown = [&](int row, int column) {
        const QModelIndex index = list->model()->index(row, column);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 8, 8);
        option.widget = list;
        option.palette = list->palette();
        if (list->selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter g(&image);
        const QColor text = ObjListCells::PaintBackground(g, option, index);
        g.end();
        return Shown { text.rgb(), image.pixel(4, 4) == qRgb(0, 0, 0) };
    };
    struct Case { int row, column; QRgb text; };
    const Case light[] = {
        { 0, 0, qRgb(0xD3, 0xA4, 0x12) }, { 0, 1, qRgb(0xFF, 0xFF, 0xFF) }, { 0, 2, qRgb(0x60, 0x98, 0xD7) },
        { 1, 0, qRgb(0, 0, 0) }, { 1, 1, qRgb(0, 0, 0) }, { 1, 2, qRgb(0, 0, 0) },
        { 2, 0, qRgb(0xD3, 0xA4, 0x12) }, { 2, 1, qRgb(0xFF, 0xFF, 0xFF) },
    };
    const QPalette kept = QGuiApplication::palette();
    const auto restore = qScopeGuard([&] { QGuiApplication::setPalette(kept); });
    QPalette bright = kept;
    bright.setColor(QPalette::Window, Qt::white);
    QGuiApplication::setPalette(bright);
    for (const Case &c : light) {
        SCOPED_TRACE(testing::Message() << "light row " << c.row << " column " << c.column);
        const Shown s = shown(c.row, c.column);
        EXPECT_EQ(s.text, c.text);
        EXPECT_TRUE(s.blackCell);
    }

    QPalette dark = kept;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    QGuiApplication::setPalette(dark);
    const QRgb own = list->palette().color(QPalette::Text).rgb();
    const QRgb ownSelected = list->palette().color(QPalette::HighlightedText).rgb();
    const Case darkCases[] = {
        { 0, 0, qRgb(0xB5, 0x8B, 0x0F) }, { 1, 0, qRgb(0xB5, 0x8B, 0x0F) }, { 0, 1, own }, { 0, 2, own },
        { 1, 1, ownSelected },
    };
    for (const Case &c : darkCases) {
        SCOPED_TRACE(testing::Message() << "dark row " << c.row << " column " << c.column);
        const Shown s = shown(c.row, c.column);
        EXPECT_EQ(s.text, c.text);
        EXPECT_FALSE(s.blackCell);
    }
}

// What the instrument sent, saved with "Save Vyx All Data As...", loaded into the window: the
// user-bank programs and setups and the FX chains and algorithms count as the file's own (no factory
// object holds their bytes), and "Send All User Data" sends exactly what the counts show, setups
// first and algorithms last, although the editor's store holds every one of them already.
TEST_F(VyxLoader, AReceivedAndSavedInstrumentCountsAndSendsWhatItHolds)
{
    constexpr int kBank = 128;
    // The body behind the 20-byte name; a program's of no layers and a setup's of no zones, as
    // the images hold what their counts give.
    const auto bodyOf = [](int kind, int id, int size) {
        QByteArray body(size, '\0');
        for (int i = 0; i < size; ++i)
            body[i] = char((id * 7 + i * 13 + kind) % 128);
        if (kind == kProgram)
            body[60 - 20] = 0;
        if (kind == kSetup)
            body[49 - 20] = 0;
        return body;
    };
    struct Range
    {
        int kind, first, size;
        const char *name;
    };
    const Range ranges[] = {
        { kSetup, 1025, 400, "Set " },
        { kProgram, 1025, 400, "Bank " },
        { kFXChain, 1, 200, "Chain " },
        { kAlgorithm, 1, ObjAlgClass::kImageSize, nullptr },
    };
    for (const Range &r : ranges)
        for (int id = r.first; id < r.first + kBank; ++id)
            reads->objects[{ r.kind, id }]
                = { r.name ? QByteArray(r.name) + QByteArray::number(id) : QByteArray(),
                      bodyOf(r.kind, id, r.size) };
    IOClass &io = *ObjectModule::I_O_I;
    RecordingProgressView view;
    for (const Range &r : ranges) {
        io.PREPARE_CONTROLS(&view);
        io.REQUEST_ROM_BANK(r.kind, r.first, r.first + kBank - 1, 0, 0);
        ASSERT_TRUE(PumpEvents::until([&] { return !io.Receive_ON; }, 20000)) << r.kind;
    }
    ui.fileAnswer = MacModule::app_pref_path + QStringLiteral("all.hvy");
    ASSERT_TRUE(Vyx_File_Module::Save_All_As(true, QStringLiteral("Untitled")));

    ui.messages.clear();
    EXPECT_EQ(loadCounting(), (QStringList { "(128)", "(128)", "(128)", "(128)" }));
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('|').toStdString();
    Vyx_LoaderWin *w = Vyx_LoaderOpen();
    ASSERT_NE(w, nullptr);

    saves.clear();
    EXPECT_TRUE(w->MenuCommand(QStringLiteral("MIDISendAllDatatoVyx")));
    PumpEvents::until([&] { return saves.size() >= 4 * kBank; }, 60000);
    PumpEvents::settle();
    QStringList expected;
    for (const Range &r : ranges)
        for (int id = r.first; id < r.first + kBank; ++id)
            expected << QStringLiteral("%1:%2").arg(r.kind).arg(id);
    EXPECT_EQ(takeSaves(), expected);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('|').toStdString();
}

// The factory set is built as the window opens: a damaged factory file is told before the user
// is asked for a data file, and the set is not built again by the load.
TEST_F(VyxLoader, ADamagedFactoryFileIsToldAsTheWindowOpens)
{
    const auto forget = [] {
        ROM_Obj_Module::rom_OBJECT.reset();
        ROM_Obj_Module::rom_OBJECT_tried = false;
        ROM_Obj_Module::rom_OBJECT_intialized = false;
        Preset_Module::ForgetResources();
    };
    const QString resources
        = QDir(qEnvironmentVariable("VYX_HOME")).absoluteFilePath(QStringLiteral("Resources"));
    const auto cleanUp = qScopeGuard([&] {
        QDir(resources).removeRecursively();
        forget();
    });
    ASSERT_TRUE(QDir().mkpath(resources));
    alg(7, '\x01');
    chain(3, "Hall");
    const FileKinds::Row &algs = *FileKinds::Find(kAlgorithm);
    const FileKinds::Row &chains = *FileKinds::Find(kFXChain);
    ASSERT_TRUE(MacModule::Save_File(resources + "/VyxK_AlgData.dat", FileKinds::Record(source, algs, 7)));
    ASSERT_TRUE(MacModule::Save_File(
        resources + "/VyxK_FXChainData.dat", FileKinds::Record(source, chains, 3).chopped(6)));
    forget();

    QStringList toldBeforeTheFile;
    ui.whileOpenDialog = [&] { toldBeforeTheFile = ui.messages; };
    setup(1024, {});
    file({ 1024 }, {}, {}, {});
    onDialog([](SelectLoadALL &d) { d.PushB(0)->click(); });
    Vyx_Loader_ShowMe();
    ui.whileOpenDialog = nullptr;
    ASSERT_EQ(toldBeforeTheFile.size(), 1);
    EXPECT_TRUE(toldBeforeTheFile[0].startsWith("The factory file VyxK_FXChainData.dat is damaged"))
        << toldBeforeTheFile[0].toStdString();
    EXPECT_EQ(ui.messages, toldBeforeTheFile);
}
