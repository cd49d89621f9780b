#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "RecordingUserInterface.h"
#include "app/App.h"
#include "app/MenuCommands.h"
#include "controls/PopupMenu.h"
#include "params/GEN_StrLayer_Module.h"
#include "shell/Win_Manage_Module.h"
#include "templatekit/KitValue.h"
#include "templatekit/TKitCon.h"
#include "templatekit/TKitProp.h"
#include "templatekit/TKitWindow.h"

using GEN_StrLayer_Module::LR_Label;
using GEN_StrLayer_Module::LR_Max;
using GEN_StrLayer_Module::LR_Min;

namespace {

class TKitPropFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UserInterface::install(&ui);
        _ApplicationAddMenuHandlers();
        Win_Manage_Module::Pref_Control = {};
        ASSERT_TRUE(app.MenuCommand(QStringLiteral("DebugTemplateKit")));
        kit = TKit().KitC();
        panel = TKit().TKitP();
    }
    void TearDown() override
    {
        PopupMenu::Runner = nullptr;
        UserInterface::install(nullptr);
    }
    // Pop-ups, submenus included, answer with the entry of that text (none when empty); the root
    // menu's entries are kept.
    void answerMenus(const QString &choice)
    {
        PopupMenu::Runner = [this, choice](QMenu &menu, const QPoint &) -> QAction * {
            offered.clear();
            for (const QAction *a : menu.actions())
                offered << a->text();
            return find(menu, choice);
        };
    }
    static QAction *find(QMenu &menu, const QString &text)
    {
        for (QAction *a : menu.actions()) {
            if (a->menu()) {
                if (QAction *inner = find(*a->menu(), text))
                    return inner;
            } else if (!text.isEmpty() && a->text() == text) {
                return a;
            }
        }
        return nullptr;
    }
    // A design of n controls, the last one shown.
    void design(int n)
    {
        while (kit->CntCount < n)
            kit->AddControl(true);
    }
    QString cell(int r, int c) const { return panel->ListP()->item(r, c)->text(); }
    QStringList rowTexts(int r) const
    {
        QStringList out;
        for (int c = 0; c < 6; ++c)
            out << cell(r, c);
        return out;
    }
    bool ticked(int r) const { return panel->ListP()->item(r, 6)->checkState() == Qt::Checked; }
    // A click on a cell as the user makes it.
    void clickCell(int r, int c, Qt::MouseButton button = Qt::LeftButton)
    {
        QTableWidget *list = panel->ListP();
        const QRect rect = list->visualItemRect(list->item(r, c));
        QTest::mouseClick(list->viewport(), button, Qt::NoModifier, rect.center());
    }
    // Clicks a typing cell and types text over it.
    void typeIntoCell(int r, int c, const QString &text)
    {
        clickCell(r, c);
        QLineEdit *editor = nullptr;  // the open one; closed editors linger hidden until deleted
        for (QLineEdit *e : panel->ListP()->viewport()->findChildren<QLineEdit *>())
            if (e->isVisibleTo(panel->ListP()))
                editor = e;
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }

    RecordingUserInterface ui;
    App app;
    TKitCon *kit = nullptr;
    TKitProp *panel = nullptr;
    QStringList offered;
};

}  // namespace

TEST_F(TKitPropFixture, FormStandsAsDesigned)
{
    EXPECT_EQ(panel->ListP()->geometry(), QRect(264, 5, 523, 122));
    EXPECT_EQ(panel->CaptionT()->geometry(), QRect(54, 40, 104, 18));
    EXPECT_EQ(panel->TypePar()->geometry(), QRect(13, 17, 171, 15));
    EXPECT_EQ(panel->PushO()->geometry(), QRect(797, 104, 105, 22));
    const char *labels[] = { "Caption:", "Min:", "Max:", "Type:", "Top:", "Height:", "Width:", "Left:" };
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(panel->stt(i)->text(), QString::fromLatin1(labels[i]));
    EXPECT_EQ(panel->Stat()->text(), QStringLiteral("Use Alt+Shift to move controls with mouse"));
    EXPECT_EQ(panel->PushAdd()->text(), QStringLiteral("<- Add Parameter"));
    EXPECT_EQ(panel->PushA()->text(), QStringLiteral("Add Control"));
    QStringList types;
    for (int i = 0; i < panel->TypeT()->count(); ++i)
        types << panel->TypeT()->itemText(i);
    EXPECT_EQ(
        types, QStringList({ "0 Panel Cnt", "1 LED", "2 Slider H", "3 Knob", "4 Slider V", "5 Box Cnt" }));

    QTableWidget *list = panel->ListP();
    const char *headings[] = { "No.", "Index", "Parameter", "Layer", "Min", "Max", "Active" };
    const int widths[] = { 40, 50, 200, 50, 40, 60, 50 };
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(list->horizontalHeaderItem(c)->text(), QString::fromLatin1(headings[c]));
        EXPECT_EQ(list->columnWidth(c), widths[c]);
    }
    EXPECT_EQ(list->horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);

    // Solid lines between the rows, dotted lines between the columns.
    panel->PushAdd()->click();
    panel->PushAdd()->click();
    list->clearSelection();
    list->setCurrentItem(nullptr);
    const QImage img = list->viewport()->grab().toImage();
    const QColor base = list->palette().color(QPalette::Base);
    const int top = list->rowViewportPosition(0), bottom = top + list->rowHeight(0) - 1;
    const int left = list->columnViewportPosition(2) + 2, right = left + 100;
    int across = 0, down = 0;
    for (int x = left; x <= right; ++x)
        across += img.pixelColor(x, bottom) != base;
    const int edge = list->columnViewportPosition(2) - 1;
    for (int y = top; y < bottom; ++y)
        down += img.pixelColor(edge, y) != base;
    EXPECT_EQ(across, right - left + 1);
    EXPECT_GT(down, 0);
    EXPECT_LT(down, bottom - top);
}

TEST_F(TKitPropFixture, ShowMeListsTheControlsAndLoadsTheChosenOne)
{
    EXPECT_EQ(panel->TypePar()->count(), 1);  // the window showed control 0 when it opened
    design(3);
    kit->ParK(1)->Caption = QStringLiteral("Second");
    panel->ShowMe(1);
    QStringList entries;
    for (int i = 0; i < panel->TypePar()->count(); ++i)
        entries << panel->TypePar()->itemText(i);
    EXPECT_EQ(entries, QStringList({ "Control No. 1", "Control No. 2", "Control No. 3" }));
    EXPECT_EQ(panel->TypePar()->currentIndex(), 1);
    EXPECT_EQ(panel->PIndex, 1);
    EXPECT_EQ(panel->CaptionT()->text(), QStringLiteral("Second"));
    EXPECT_FALSE(panel->gon);

    // A number past the design changes nothing.
    panel->ShowMe(3);
    EXPECT_EQ(panel->PIndex, 1);
    EXPECT_EQ(panel->TypePar()->currentIndex(), 1);

    // Choosing in the chooser loads that control.
    panel->TypePar()->setCurrentIndex(0);
    EXPECT_EQ(panel->PIndex, 0);
    EXPECT_EQ(panel->CaptionT()->text(), QStringLiteral("Untitled"));

    // A hidden panel is brought up to date and stays hidden.
    panel->PushO()->click();
    panel->ShowMe(2);
    EXPECT_FALSE(panel->isVisibleTo(&TKit()));
    EXPECT_EQ(panel->TypePar()->currentIndex(), 2);

    // An empty canvas: nothing changes.
    kit->CntCount = 0;
    panel->ShowMe(0);
    EXPECT_EQ(panel->PIndex, 2);
    kit->CntCount = 3;
}

TEST_F(TKitPropFixture, TheGrabStripMovesThePanelAtTheRelease)
{
    EXPECT_FALSE(panel->Event_MouseDown(171, 11));
    EXPECT_FALSE(panel->Event_MouseDown(170, 12));
    EXPECT_FALSE(panel->drag_ON);
    const QPoint before = panel->pos();
    panel->Event_MouseUp(300, 300);  // a release without a press in the strip
    EXPECT_EQ(panel->pos(), before);

    // The strip takes a press of any button, not only the left one.
    QPoint at = before;
    for (const Qt::MouseButton button : { Qt::LeftButton, Qt::RightButton, Qt::MiddleButton }) {
        SCOPED_TRACE(int(button));
        QTest::mousePress(panel, button, Qt::NoModifier, QPoint(170, 11));
        EXPECT_TRUE(panel->drag_ON);
        EXPECT_EQ(panel->cursor().shape(), Qt::ClosedHandCursor);
        EXPECT_EQ(panel->pos(), at);
        QTest::mouseRelease(panel, button, Qt::NoModifier, QPoint(210, 21));
        EXPECT_EQ(panel->pos(), at + QPoint(40, 10));
        EXPECT_FALSE(panel->drag_ON);
        at = panel->pos();
    }

    panel->Event_MouseMove(5, 5);
    EXPECT_EQ(panel->cursor().shape(), Qt::OpenHandCursor);
    panel->Event_MouseMove(5, 50);
    EXPECT_FALSE(panel->testAttribute(Qt::WA_SetCursor));
}

TEST_F(TKitPropFixture, FieldsWriteIntoTheControlAtOnce)
{
    design(2);
    ParameterKIT &c = *kit->ParK(1);
    struct Case
    {
        const char *text;
        int left;
    };
    for (const Case &t :
        { Case { "12.9", 12 }, Case { "-3.7", -3 }, Case { "7 px", 7 }, Case { "abc", 0 }, Case { "", 0 } }) {
        SCOPED_TRACE(t.text);
        panel->LeftT()->setText(QString::fromLatin1(t.text));
        EXPECT_EQ(c.x(), t.left);
    }
    // The fields have no length limit.
    const QString longCaption(40000, QLatin1Char('c'));
    panel->CaptionT()->setText(longCaption);
    EXPECT_EQ(c.Caption, longCaption);
    panel->CaptionT()->setText(QStringLiteral("Cutoff"));
    EXPECT_EQ(c.Caption, QStringLiteral("Cutoff"));
    panel->WidthT()->setText(QStringLiteral("80"));
    panel->HeightT()->setText(QStringLiteral("90"));
    panel->TopT()->setText(QStringLiteral("5"));
    EXPECT_EQ(c.geometry(), QRect(0, 5, 80, 90));

    // A minimum above the maximum passes; the value ends at the maximum.
    c.mValue = 50;
    panel->MinT()->setText(QStringLiteral("120"));
    EXPECT_EQ(KitValue::ToInt(c.Min), 120);
    EXPECT_EQ(KitValue::ToInt(c.Max), 100);
    EXPECT_EQ(c.mValue, 100);

    // An LED keeps 0 .. 1.
    panel->TypeT()->setCurrentIndex(1);
    panel->MaxT()->setText(QStringLiteral("50"));
    panel->MinT()->setText(QStringLiteral("7"));
    EXPECT_EQ(KitValue::ToInt(c.Min), 0);
    EXPECT_EQ(KitValue::ToInt(c.Max), 1);

    // While the panel fills itself, edits change nothing.
    panel->gon = true;
    panel->CaptionT()->setText(QStringLiteral("Ignored"));
    panel->TopT()->setText(QStringLiteral("77"));
    panel->MaxT()->setText(QStringLiteral("9"));
    panel->TypeT()->setCurrentIndex(3);
    panel->gon = false;
    EXPECT_EQ(c.Caption, QStringLiteral("Cutoff"));
    EXPECT_EQ(c.pos(), QPoint(100, 0));  // the home cell the type change put it in
    EXPECT_EQ(c.Type(), 1);
}

// Out-of-range sizes are not refused: the control keeps them as typed, the panel shows them when
// the control is chosen again, and a saved template writes them and reads them back.
TEST_F(TKitPropFixture, ANegativeSizeIsKeptShownAndSaved)
{
    design(2);
    ParameterKIT &c = *kit->ParK(1);
    panel->LeftT()->setText(QStringLiteral("-20"));
    panel->WidthT()->setText(QStringLiteral("-5"));
    panel->HeightT()->setText(QStringLiteral("-7"));
    EXPECT_EQ(c.Bounds(), QRect(-20, 0, -5, -7));
    EXPECT_EQ(c.size(), QSize(0, 0));  // the widget itself takes no area
    panel->ShowMe(0);
    panel->ShowMe(1);
    EXPECT_EQ(panel->LeftT()->text(), QStringLiteral("-20"));
    EXPECT_EQ(panel->WidthT()->text(), QStringLiteral("-5"));
    EXPECT_EQ(panel->HeightT()->text(), QStringLiteral("-7"));
    // Editing one side keeps the others as they were given.
    panel->TopT()->setText(QStringLiteral("3"));
    EXPECT_EQ(c.Bounds(), QRect(-20, 3, -5, -7));

    const QByteArray saved = kit->Kit_CollectAll();
    EXPECT_TRUE(saved.contains("<ControlLeft-20ControlLeft><ControlTop3ControlTop><ControlWdh-5ControlWdh>"
                               "<ControlHigh-7ControlHigh>"))
        << saved.toStdString();
    c.SetBounds(QRect(0, 0, 100, 100));
    ASSERT_EQ(kit->Kit_GetAll(saved), 2);
    EXPECT_EQ(kit->ParK(1)->Bounds(), QRect(-20, 3, -5, -7));
    EXPECT_EQ(kit->Kit_CollectAll(), saved);

    // A type change puts the control in its home cell with a size it can show.
    panel->TypeT()->setCurrentIndex(2);
    EXPECT_EQ(c.Bounds(), QRect(100, 0, 100, 100));
    EXPECT_EQ(c.geometry(), QRect(100, 0, 100, 100));
}

// Positions and sizes pass on as typed, however far beyond the canvas: the control keeps them, the
// panel shows them when the control is chosen again, and a saved template brings them back. Only a
// number whose rectangle would leave 32-bit integers is held, at the bound.
TEST_F(TKitPropFixture, LargePositionsAndSizesPassOnUnchanged)
{
    design(2);
    ParameterKIT &c = *kit->ParK(1);
    struct Case
    {
        const char *left, *width;  // typed
        int heldLeft, heldWidth;
    };
    const Case cases[] = {
        { "-2000000", "2000000", -2000000, 2000000 },
        { "1073741823", "20000000", 1073741823, 20000000 },
        { "-99999999999", "99999999999", -1073741823, 1073741823 },
    };
    for (const Case &t : cases) {
        SCOPED_TRACE(t.width);
        panel->ShowMe(1);
        panel->LeftT()->setText(QString::fromLatin1(t.left));
        panel->WidthT()->setText(QString::fromLatin1(t.width));
        EXPECT_EQ(c.Bounds(), QRect(t.heldLeft, 0, t.heldWidth, 100));
        panel->ShowMe(0);
        panel->ShowMe(1);
        EXPECT_EQ(panel->LeftT()->text(), QString::number(t.heldLeft));
        EXPECT_EQ(panel->WidthT()->text(), QString::number(t.heldWidth));

        const QByteArray saved = kit->Kit_CollectAll();
        EXPECT_TRUE(saved.contains(QStringLiteral("<ControlLeft%1ControlLeft><ControlTop0ControlTop>"
                                                  "<ControlWdh%2ControlWdh>")
                                       .arg(t.heldLeft)
                                       .arg(t.heldWidth)
                                       .toLatin1()))
            << saved.toStdString();
        c.SetBounds(QRect(0, 0, 100, 100));
        ASSERT_EQ(kit->Kit_GetAll(saved), 2);
        EXPECT_EQ(kit->ParK(1)->Bounds(), QRect(t.heldLeft, 0, t.heldWidth, 100));
    }
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(TKitPropFixture, ATypeChangePutsTheControlInItsHomeCell)
{
    design(14);
    ASSERT_EQ(panel->PIndex, 13);
    panel->LeftT()->setText(QStringLiteral("555"));
    panel->TypeT()->setCurrentIndex(2);
    EXPECT_EQ(kit->ParK(13)->geometry(), QRect(300, 100, 100, 100));
    EXPECT_EQ(kit->ParK(13)->Type(), 2);
    EXPECT_EQ(panel->LeftT()->text(), QStringLiteral("555"));
}

// Typing "100" into Max passes through the ranges 0 .. 1 and 0 .. 10; the value the knob had when
// the field took the focus is what the final range clamps.
TEST_F(TKitPropFixture, TypingARangeKeepsTheValueItHad)
{
    TKitWindow &w = TKit();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ParameterKIT &c = *kit->ParK(0);
    c.SetMinMax(0, 127);
    c.mValue = 50;
    panel->ShowMe(0);
    panel->MaxT()->setFocus();
    panel->MaxT()->selectAll();
    QTest::keyClicks(panel->MaxT(), QStringLiteral("100"));
    QTest::keyClick(panel->MaxT(), Qt::Key_Return);
    EXPECT_EQ(KitValue::ToInt(c.Max), 100);
    EXPECT_EQ(c.mValue, 50);

    panel->MinT()->setFocus();
    panel->MinT()->selectAll();
    QTest::keyClicks(panel->MinT(), QStringLiteral("60"));
    QTest::keyClick(panel->MinT(), Qt::Key_Return);
    EXPECT_EQ(c.mValue, 60);
}

TEST_F(TKitPropFixture, WritingTheWholePanelKeepsBoxRangesAsTyped)
{
    ParameterKIT &c = *kit->ParK(0);
    panel->gon = true;
    panel->MinT()->setText(QStringLiteral("5.5"));
    panel->TypeT()->setCurrentIndex(5);
    panel->SetParControl(0);
    EXPECT_EQ(c.Min, QVariant(QStringLiteral("5.5")));
    panel->TypeT()->setCurrentIndex(3);
    panel->SetParControl(0);
    EXPECT_EQ(c.Min, QVariant(qint64(5)));
    panel->gon = false;
}

TEST_F(TKitPropFixture, TargetRowsReachTheControl)
{
    GEN_StrLayer_Module::LoadKLYRLabels();
    ParameterKIT &c = *kit->ParK(0);
    QTableWidget *list = panel->ListP();
    panel->PushAdd()->click();
    panel->PushAdd()->click();
    clickCell(0, 0);
    EXPECT_EQ(c.Targets(), 2);
    panel->PushAdd()->click();
    EXPECT_EQ(rowTexts(2), QStringList({ "3", "-1", "", "1", "0", "100" }));
    EXPECT_TRUE(ticked(2));
    EXPECT_EQ(c.Targets(), 2);  // not a target until it is clicked
    clickCell(2, 0);
    EXPECT_EQ(c.Targets(), 3);

    // Index: a catalogued number fills the name and range; a number outside the catalogue is no
    // parameter, and a text without a number reads as 0.
    typeIntoCell(0, 1, QStringLiteral("2"));
    EXPECT_EQ(rowTexts(0),
        QStringList({ "1", "2", LR_Label[2], "1", QString::number(LR_Min[2]), QString::number(LR_Max[2]) }));
    EXPECT_EQ(c.PInx[0], QVariant(QStringLiteral("2")));
    for (const char *text : { "-1", "501", "77" }) {
        SCOPED_TRACE(text);
        typeIntoCell(0, 1, QStringLiteral("2"));
        typeIntoCell(0, 1, QString::fromLatin1(text));
        EXPECT_EQ(rowTexts(0), QStringList({ "1", "-1", "", "1", "0", "100" }));
        EXPECT_EQ(c.PInx[0], QVariant(QStringLiteral("-1")));
    }
    typeIntoCell(0, 1, QStringLiteral("abc"));
    EXPECT_EQ(rowTexts(0),
        QStringList({ "1", "0", LR_Label[0], "1", QString::number(LR_Min[0]), QString::number(LR_Max[0]) }));
    EXPECT_EQ(c.PInx[0], QVariant(QStringLiteral("0")));
    // Min and Max go in as typed.
    typeIntoCell(1, 4, QStringLiteral("5.5"));
    EXPECT_EQ(c.PMin[1], QVariant(QStringLiteral("5.5")));

    // Layer menu: layer 32 is stored as 31; dismissing keeps the cell.
    answerMenus(QStringLiteral("Layer 32"));
    clickCell(1, 3);
    EXPECT_EQ(offered.size(), 32);
    EXPECT_EQ(cell(1, 3), QStringLiteral("32"));
    EXPECT_EQ(KitValue::ToInt(c.PLayer[1]), 31);
    answerMenus(QString());
    clickCell(1, 3);
    EXPECT_EQ(cell(1, 3), QStringLiteral("32"));

    // Active follows the box.
    list->item(1, 6)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(c.PAct[1], QVariant(qint64(0)));
    list->item(1, 6)->setCheckState(Qt::Checked);
    EXPECT_EQ(c.PAct[1], QVariant(qint64(1)));

    // Parameter chooser: a choice fills the row, keeping layer and Active.
    answerMenus(QStringLiteral("Level"));
    clickCell(1, 2);
    EXPECT_EQ(rowTexts(1),
        QStringList({ "2", "76", "Level", "32", QString::number(LR_Min[76]), QString::number(LR_Max[76]) }));
    EXPECT_EQ(c.PInx[1], QVariant(QStringLiteral("76")));
    EXPECT_TRUE(list->selectionModel()->isRowSelected(1));
    // Dismissed: nothing is committed, and the list does not handle the click (no row selected).
    c.PInx[1] = qint64(3);
    list->clearSelection();
    answerMenus(QString());
    clickCell(1, 2);
    EXPECT_EQ(c.PInx[1], QVariant(qint64(3)));
    EXPECT_FALSE(list->selectionModel()->hasSelection());

    // NONE on the middle of three rows removes it; the numbers stay.
    c.PInx[0] = QStringLiteral("A");
    c.PInx[2] = QStringLiteral("C");
    answerMenus(QStringLiteral("    NONE "));
    clickCell(1, 2);
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(cell(0, 0), QStringLiteral("1"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("3"));
    EXPECT_EQ(c.Targets(), 2);
    EXPECT_EQ(c.PInx[0], QVariant(QStringLiteral("A")));
    EXPECT_EQ(c.PInx[1], QVariant(QStringLiteral("C")));

    // A heading click sorts nothing.
    QTest::mouseClick(list->horizontalHeader()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 5));
    EXPECT_EQ(cell(1, 0), QStringLiteral("3"));
}

// A click on a cell is a click with any button: the chooser opens for each and its choice fills
// the row.
TEST_F(TKitPropFixture, ACellClickTakesAnyButton)
{
    GEN_StrLayer_Module::LoadKLYRLabels();
    ParameterKIT &c = *kit->ParK(0);
    panel->PushAdd()->click();
    for (const Qt::MouseButton button : { Qt::RightButton, Qt::MiddleButton }) {
        SCOPED_TRACE(int(button));
        c.PInx[0] = QStringLiteral("-1");
        answerMenus(QStringLiteral("Level"));
        clickCell(0, 2, button);
        EXPECT_EQ(cell(0, 2), QStringLiteral("Level"));
        EXPECT_EQ(c.PInx[0], QVariant(QStringLiteral("76")));
    }
}

TEST_F(TKitPropFixture, AControlHoldsAtMost401Targets)
{
    for (int i = 0; i < 401; ++i)
        panel->AddParam();
    EXPECT_TRUE(ui.messages.isEmpty());
    panel->PushAdd()->click();
    EXPECT_EQ(panel->ListP()->rowCount(), 401);
    EXPECT_EQ(ui.messages, QStringList({ "A control holds at most 401 targets." }));
    panel->SetParArray(0, 400);
    EXPECT_EQ(kit->ParK(0)->Targets(), 401);
}

TEST_F(TKitPropFixture, TheLayerParameterChooser)
{
    GEN_StrLayer_Module::LoadKLYRLabels();
    answerMenus(QStringLiteral("    NONE "));
    EXPECT_EQ(panel->PopLayParInx(0, 0), 9999);
    EXPECT_EQ(offered,
        QStringList({ "    NONE ", "KEYMAP", "LAYER", "PITCH", "AMP", "ALG", "OUTPUT", "LFO 1", "LFO 2",
            "ASR 1", "ASR 2", "FUNCTION 1", "FUNCTION 2", "FUNCTION 3", "FUNCTION 4", "AMP ENV", "ENV 2",
            "ENV 3", "ENV CONTROLS", "LAYER FX" }));
    struct Case
    {
        const char *name;
        qint64 number;
    };
    for (const Case &c : { Case { "Hi Velocity", 10 }, Case { "Level", 76 }, Case { "Pan Mode", 320 } }) {
        SCOPED_TRACE(c.name);
        answerMenus(QString::fromLatin1(c.name));
        EXPECT_EQ(panel->PopLayParInx(0, 0), c.number);
    }
    // The tags of the whole menu: 164 numbers, none of the catalogued ones it leaves out.
    QList<qint64> tags;
    PopupMenu::Runner = [&tags](QMenu &menu, const QPoint &) -> QAction * {
        for (QAction *group : menu.actions())
            if (group->menu())
                for (QAction *a : group->menu()->actions())
                    tags << a->data().toLongLong();
        return nullptr;
    };
    EXPECT_EQ(panel->PopLayParInx(0, 0), -1);
    EXPECT_EQ(tags.size(), 164);
    for (const qint64 n : { 0, 1, 6, 323, 325, 326, -1 })
        EXPECT_FALSE(tags.contains(n)) << n;
    EXPECT_EQ(tags.mid(tags.size() - 11),
        (QList<qint64> { 280, 281, 277, 278, 282, 290, 292, 279, 283, 291, 293 }));
}

TEST_F(TKitPropFixture, LoadingAControlFillsThePanelAndWritesItBack)
{
    GEN_StrLayer_Module::LoadKLYRLabels();
    design(2);
    ParameterKIT &c = *kit->ParK(1);
    c.Min = QVariant();
    c.Max = QVariant();
    c.PCount = qint64(2);
    c.PInx[0] = qint64(76);
    c.PLayer[0] = qint64(0);
    c.PMin[0] = qint64(0);
    c.PMax[0] = QStringLiteral("99");
    c.PAct[0] = qint64(2);
    c.PInx[1] = qint64(9000);
    c.PLayer[1] = 3.0;
    c.PAct[1] = qint64(1);
    panel->ShowMe(1);
    EXPECT_EQ(panel->MinT()->text(), QStringLiteral("0"));
    EXPECT_EQ(panel->MaxT()->text(), QStringLiteral("100"));
    EXPECT_EQ(KitValue::ToInt(c.Min), 0);
    EXPECT_EQ(KitValue::ToInt(c.Max), 100);
    EXPECT_EQ(c.Max.typeId(), QMetaType::LongLong);  // a knob's range is numbers once Init ran
    EXPECT_EQ(panel->TypeT()->currentIndex(), 3);
    EXPECT_EQ(panel->LeftT()->text(), QStringLiteral("100"));
    ASSERT_EQ(panel->ListP()->rowCount(), 2);
    EXPECT_EQ(rowTexts(0), QStringList({ "1", "76", "Level", "1", "0", "99" }));
    EXPECT_FALSE(ticked(0));
    EXPECT_EQ(c.PAct[0], QVariant(qint64(0)));
    EXPECT_EQ(rowTexts(1), QStringList({ "2", "9000", "", "4", "", "" }));
    EXPECT_TRUE(ticked(1));
    EXPECT_FALSE(panel->gon);
}

// A type no entry stands for (a template file may hold any text there) selects no entry; the
// control's targets still load, and the panel goes on taking edits.
TEST_F(TKitPropFixture, AControlOfNoKnownTypeLoadsAndTakesEdits)
{
    design(2);
    ParameterKIT &c = *kit->ParK(1);
    c.CntType = QStringLiteral("7");
    c.PCount = QStringLiteral("1");
    c.PInx[0] = QStringLiteral("76");
    panel->ShowMe(1);
    EXPECT_EQ(panel->TypeT()->currentIndex(), -1);
    EXPECT_EQ(panel->ListP()->rowCount(), 1);
    EXPECT_FALSE(panel->gon);
    panel->CaptionT()->setText(QStringLiteral("Edited"));
    EXPECT_EQ(c.Caption, QStringLiteral("Edited"));
    panel->TypeT()->setCurrentIndex(3);
    EXPECT_EQ(c.Type(), 3);
}

TEST_F(TKitPropFixture, HideAndAddControlButtons)
{
    panel->PushA()->click();
    EXPECT_EQ(kit->CntCount, 2);
    EXPECT_EQ(panel->PIndex, 1);
    panel->PushO()->click();
    EXPECT_FALSE(panel->isVisibleTo(&TKit()));
    EXPECT_EQ(TKit().ViewHidePanel()->text(), QStringLiteral("Show Property Panel"));
    TKit().ViewHidePanel()->trigger();
    EXPECT_TRUE(panel->isVisibleTo(&TKit()));
    EXPECT_EQ(TKit().ViewHidePanel()->text(), QStringLiteral("Hide Property Panel"));
}
