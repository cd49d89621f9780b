#include <QSignalSpy>
#include <QTest>

#include "OwnListModeWindow.h"
#include "controls/QmsGridControl.h"
#include "core/objects/ProgramImages.h"
#include "gui/mainwindow/MainWindowFixture.h"
#include "listmode/Speech_Module.h"
#include "listmode/VIMS.h"
#include "listmode/VIMS_Module.h"
#include "mainwindow/ProgBankCon.h"
#include "mainwindow/VIMSearchCombo.h"

namespace {

// The list-mode window's search box over a store of three programs, with the main window whose
// program browser marks what is found.
class VIMSearchComboTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        StoreProgram(1, "Grand Piano", 1);
        StoreProgram(5, "Warm Pad", 6);
        StoreProgram(300, "grand piano", 6);
        own.open();
    }
    void TearDown() override
    {
        own.close();
        MainWindowFixture::TearDown();
    }
    QStringList rows() const
    {
        QStringList r;
        for (int i = 0; i < box().count(); ++i)
            r << box().itemText(i);
        return r;
    }
    VIMSearchCombo &box() const { return *window->SearC(); }

    OwnListModeWindow own;
    std::unique_ptr<VIMS> &window = own.window;
};

}  // namespace

TEST_F(VIMSearchComboTest, ListsByModeAndLeavesOtherTextsHiddenAndEmpty)
{
    struct Case
    {
        const char *mode;
        qint64 index;
        QStringList rows;
        QList<qint64> ids;
    };
    const Case cases[] = {
        { "By Program Number", -1, { "1 Grand Piano", "5 Warm Pad", "300 grand piano" }, { 1, 5, 300 } },
        { "by program name search", -1, { "Grand Piano", "Warm Pad", "grand piano" }, { 1, 5, 300 } },
        { "By Category", 6, { "5 Warm Pad", "300 grand piano" }, { 5, 300 } },
        { "By Nothing", -1, {}, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        box().PREPARESEARCH(c.index, QLatin1String(c.mode));
        EXPECT_EQ(rows(), c.rows);
        for (int i = 0; i < c.ids.size(); ++i)
            EXPECT_EQ(box().ItemId(i), c.ids[i]);
        EXPECT_EQ(box().ListUBound, c.rows.size() - 1);
        EXPECT_EQ(box().isHidden(), c.rows.isEmpty());
        EXPECT_EQ(box().SearchMode.isEmpty(), c.rows.isEmpty());
        EXPECT_EQ(box().currentText(), QString());
    }
    // A bank lists every slot; preparing it changes neither the browser nor the current program.
    Declaration_Module::CUR_Prg[0] = 300;
    box().PREPARESEARCH(0, QStringLiteral("By Program Bank"));
    ASSERT_EQ(box().count(), 128);
    EXPECT_EQ(rows().mid(0, 5), (QStringList { "1 Grand Piano", "2 ", "3 ", "4 ", "5 Warm Pad" }));
    EXPECT_EQ(Declaration_Module::CUR_Prg[0], 300);
    EXPECT_TRUE(takeSent().isEmpty());

    // A category is listed as the main window's program browser then shows it.
    openMain();
    box().PREPARESEARCH(6, QStringLiteral("By Category"));
    const QmsGridControl &grid = *HMAIN().BANKSPRG->PRGGrid;
    ASSERT_EQ(grid.Rows, 2);
    EXPECT_EQ(grid.RowValue(0), 5);
    EXPECT_EQ(grid.RowValue(1), 300);
    EXPECT_EQ(rows(), (QStringList { "5 Warm Pad", "300 grand piano" }));
    EXPECT_TRUE(takeSent().isEmpty());
}

// A typed text selects the first row it equals as a whole, whatever its letter case, and speaks;
// a beginning selects nothing. A pick selects its row and speaks it, once for the pick and once
// for the text it sets; picked again, it is selected again. Return selects the chosen row again,
// without a word. The main window's browser marks the program.
TEST_F(VIMSearchComboTest, WholeTextsAndPicksSelect)
{
    openMain();
    box().PREPARESEARCH(-1, QStringLiteral("By Program Name Search"));
    QSignalSpy changed(&box(), &VIMSearchCombo::CHANGED);
    box().setEditText(QStringLiteral("Grand"));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(Speech_Module::SpeakText.isEmpty());
    box().setEditText(QStringLiteral("GRAND PIANO"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(Declaration_Module::CUR_Prg[0], 1);
    EXPECT_EQ(Speech_Module::SpeakText, "GRAND PIANO");
    EXPECT_EQ(box().currentIndex(), -1);
    EXPECT_EQ(box().FindSelected(QString()), -1);

    takeSent();
    box().setCurrentIndex(1);  // the pick's text
    emit box().activated(1);  // and the pick
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(Declaration_Module::CUR_Prg[0], 5);
    EXPECT_EQ(HMAIN().BANKSPRG->PRGGrid->GetValue(), 5);
    EXPECT_EQ(Speech_Module::SpeakText, "Warm Pad");
    const auto changes = [](const QList<QByteArray> &out) {
        return out.count(bytes("F0 07 0F 00 20 00 00 05 F7"));
    };
    EXPECT_EQ(changes(takeSent()), 2);

    // The same row picked again after another program was chosen elsewhere.
    Declaration_Module::CUR_Prg[0] = 1;
    Speech_Module::SpeakText.clear();
    emit box().activated(1);
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(Declaration_Module::CUR_Prg[0], 5);
    EXPECT_EQ(Speech_Module::SpeakText, "Warm Pad");
    EXPECT_EQ(changes(takeSent()), 1);

    Speech_Module::SpeakText.clear();
    QTest::keyClick(&box(), Qt::Key_Return);
    EXPECT_EQ(changed.count(), 5);
    EXPECT_TRUE(Speech_Module::SpeakText.isEmpty());
}
