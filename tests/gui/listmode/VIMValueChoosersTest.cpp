#include <QTest>

#include "gui/params/ParamControlFixture.h"
#include "listmode/VIMValueCombo.h"
#include "listmode/VIMValueList.h"
#include "params/ControlValueList.h"
#include "params/ParamControlMaths.h"

namespace {

// A layer control of -64 to 64 at 3, shown in the choosers for channel 1, layer 2; its page
// handler records what reaches it.
class VIMValueChoosersTest : public ParamControlTest
{
protected:
    void SetUp() override
    {
        ParamControlTest::SetUp();
        Define(control, 709, 20, ParamControlMaths::kKnob, -64, 64);
        control.mValue = 3;
        ASSERT_TRUE(ControlValueList(control, 1, 3, values));
        ASSERT_GE(values.rowOfValue(4), 0);
    }
    QStringList texts() const
    {
        QStringList t;
        for (const ValueList::Row &r : values.rows())
            t << r.text;
        return t;
    }
    QString textOf(qint64 value) const { return values.row(values.rowOfValue(value)).text; }
    QStringList &calls() { return domains[709].calls; }

    QmSVirPRGCont control;
    ValueList values;
};

}  // namespace

// Showing lists every value with the current one chosen, applies and speaks nothing; moving the
// choice sends the row's own value once and speaks it; the row of the value held sends nothing.
TEST_F(VIMValueChoosersTest, TheListShowsQuietlyAndAChoiceSendsAndSpeaks)
{
    VIMValueList list;
    list.hide();
    list.Show_Me(control, 1, 2, 3, 500, 600, 700);
    QStringList shown;
    for (int i = 0; i < list.count(); ++i)
        shown << list.item(i)->text();
    EXPECT_EQ(shown, texts());
    EXPECT_EQ(list.currentRow(), values.rowOfValue(3));
    EXPECT_EQ(list.Text(), textOf(3));
    EXPECT_FALSE(list.isHidden());
    EXPECT_FALSE(list.DontTalk);
    EXPECT_TRUE(calls().isEmpty());
    EXPECT_TRUE(Speech_Module::SpeakText.isEmpty());

    list.setCurrentRow(int(values.rowOfValue(4)));
    EXPECT_EQ(calls(), QStringList { "changed 1 2 20 4" });
    EXPECT_EQ(Speech_Module::SpeakText, textOf(4).toUtf8());
    list.setCurrentRow(int(values.rowOfValue(3)));
    list.setCurrentRow(int(values.rowOfValue(3)));
    EXPECT_EQ(calls(), (QStringList { "changed 1 2 20 4", "changed 1 2 20 3" }));

    // The focus speaks the chosen value.
    Speech_Module::SpeakText.clear();
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&list, &in);
    EXPECT_EQ(Speech_Module::SpeakText, textOf(3).toUtf8());
}

// A held value beyond the list has no row; the first Up or Down steps to the value next to it (the
// top of the range from above it, the bottom from below it), not to the far end of the list, and
// sends that one value. From a chosen row a step moves one row as the list always does.
TEST_F(VIMValueChoosersTest, AStepFromAValueWithoutARowGoesToTheNextValue)
{
    struct Case { qint64 held; Qt::Key key; qint64 reached; };
    const Case cases[] = {
        {100, Qt::Key_Up, 64},
        {100, Qt::Key_Down, 64},
        {-100, Qt::Key_Down, -64},
        {-100, Qt::Key_Up, -64},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.held);
        SCOPED_TRACE(int(c.key));
        control.mValue = c.held;
        VIMValueList list;
        list.Show_Me(control, 1, 2, c.held, 0, 0, 0);
        ASSERT_EQ(list.Text(), QString());
        calls().clear();
        QTest::keyClick(&list, c.key);
        EXPECT_EQ(list.Text(), textOf(c.reached));
        EXPECT_EQ(calls(), QStringList { QStringLiteral("changed 1 2 20 %1").arg(c.reached) });
    }
    control.mValue = 3;
    VIMValueList list;
    list.Show_Me(control, 1, 2, 3, 0, 0, 0);
    calls().clear();
    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(list.currentRow(), values.rowOfValue(3) - 1);
    EXPECT_EQ(calls().size(), 1);
}

// Showing applies nothing. A pick changes the chosen row and the field's text, and each change
// applies the row, so its value is sent twice and the text spoken; a typed text that is a row's
// whole text, in any letter case, sends that row's value once and is spoken, also when it is the
// value the control holds; a beginning or a misspelling sends and speaks nothing.
TEST_F(VIMValueChoosersTest, TheComboSendsEveryChangeThatNamesARow)
{
    VIMValueCombo combo;
    combo.hide();
    combo.Show_Me(control, 1, 2, 3, 0, 0, 0);
    EXPECT_EQ(combo.count(), int(values.Count() + 1));
    EXPECT_EQ(combo.Text(), textOf(3));
    EXPECT_FALSE(combo.isHidden());
    EXPECT_TRUE(calls().isEmpty());
    EXPECT_TRUE(Speech_Module::SpeakText.isEmpty());

    combo.setCurrentIndex(int(values.rowOfValue(4)));
    EXPECT_EQ(calls(), (QStringList { "changed 1 2 20 4", "changed 1 2 20 4" }));
    EXPECT_EQ(Speech_Module::SpeakText, textOf(4).toUtf8());

    const QString typed = textOf(-5).toLower();
    struct Case { QString text; QStringList sent; QByteArray spoken; };
    const Case cases[] = {
        {typed + QStringLiteral("x"), {}, ""},
        {typed, {"changed 1 2 20 -5"}, typed.toUtf8()},
        {typed.left(typed.size() - 1), {}, ""},
        // The value held, typed again, is sent again.
        {typed, {"changed 1 2 20 -5"}, typed.toUtf8()},
        // A row applies its own value, though an earlier row's text begins with its text.
        {textOf(-1), {"changed 1 2 20 -1"}, textOf(-1).toUtf8()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        calls().clear();
        Speech_Module::SpeakText.clear();
        combo.setEditText(c.text);
        EXPECT_EQ(calls(), c.sent);
        EXPECT_EQ(Speech_Module::SpeakText, c.spoken);
    }
    EXPECT_EQ(control.mValue, -1);
    EXPECT_EQ(combo.FindSelected(QString()), -1);
    EXPECT_EQ(combo.ListUBound, values.Count());
}

// A control whose domain has no list empties the chooser and leaves it hidden; nothing is applied.
TEST_F(VIMValueChoosersTest, ADomainWithoutAListLeavesTheChoosersEmpty)
{
    QmSVirPRGCont virtualParameter;
    Define(virtualParameter, 799, 4, ParamControlMaths::kKnob, 0, 10);
    VIMValueList list;
    VIMValueCombo combo;
    list.Show_Me(control, 1, 2, 3, 0, 0, 0);
    combo.Show_Me(control, 1, 2, 3, 0, 0, 0);
    list.hide();
    combo.hide();
    list.Show_Me(virtualParameter, 1, 2, 3, 0, 0, 0);
    combo.Show_Me(virtualParameter, 1, 2, 3, 0, 0, 0);
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(combo.count(), 0);
    EXPECT_TRUE(list.isHidden());
    EXPECT_TRUE(combo.isHidden());
    EXPECT_TRUE(calls().isEmpty());
    EXPECT_TRUE(domains[799].calls.isEmpty());
}
