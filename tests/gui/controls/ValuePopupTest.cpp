#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "PumpEvents.h"
#include "RecordingUserInterface.h"

#include "app/Refusals.h"
#include "controls/Cnt_POP.h"
#include "controls/ValueCombo.h"
#include "controls/ValuePopup.h"
#include "listmode/Speech_Module.h"
#include "params/ParamValuePopup.h"
#include "params/QmSVirPRGCont.h"

namespace {

ValueList rows(std::initializer_list<std::pair<const char *, qint64>> entries)
{
    ValueList list;
    for (const auto &[text, value] : entries)
        list.add(QString::fromLatin1(text), value);
    return list;
}

// An owner that records what it was given.
struct Owner
{
    std::vector<qint64> put;
    std::function<void(qint64)> setter() { return [this](qint64 v) { put.push_back(v); }; }
};

struct OpenPopup
{
    QWidget opener;
    ValuePopup popup;
    Owner owner;
    explicit OpenPopup(const ValueList &list)
    {
        opener.resize(200, 100);
        opener.show();
        EXPECT_TRUE(popup.open(true, list, owner.setter(), QRect(250, 130, 100, 20), &opener));
    }
    ValueCombo &combo() { return *popup.Combo(); }
};

}  // namespace

// Typed text is completed in the field to the first row it begins (letter case ignored), every
// row stays in the list, every change of the text is spoken, and the canvas controls' picker sends
// nothing until Return.
TEST(ValuePopup, TypingCompletesTheFieldAndSendsNothingUntilReturn)
{
    OpenPopup p(rows({{"1", 1}, {"10", 10}, {"11", 11}, {"NONE", 127}, {"Piano", 5}}));
    EXPECT_TRUE(p.popup.isVisible());
    EXPECT_EQ(p.popup.geometry(), QRect(250, 130, 100, 20));
    EXPECT_EQ(p.combo().width(), 100);
    EXPECT_TRUE(p.combo().currentText().isEmpty());
    const auto everyRowListed = [&p] {
        auto *view = qobject_cast<QListView *>(p.combo().view());
        for (int k = 0; k < p.combo().count(); ++k)
            if (view && view->isRowHidden(k))
                return false;
        return p.combo().count() == 5;
    };

    QTest::keyClicks(p.combo().lineEdit(), QStringLiteral("1"));
    EXPECT_EQ(p.combo().currentText(), QStringLiteral("1"));
    QTest::keyClicks(p.combo().lineEdit(), QStringLiteral("0"));
    EXPECT_EQ(p.combo().currentText(), QStringLiteral("10"));
    EXPECT_TRUE(everyRowListed());
    EXPECT_TRUE(p.owner.put.empty());

    // Completion serves the field that has the focus, as the opened picker's field has.
    p.popup.activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(p.combo().lineEdit()->hasFocus());
    p.combo().lineEdit()->clear();
    QTest::keyClicks(p.combo().lineEdit(), QStringLiteral("Pi"));
    EXPECT_EQ(p.combo().currentText(), QStringLiteral("Piano"));
    EXPECT_EQ(p.combo().lineEdit()->selectedText(), QStringLiteral("ano"));
    EXPECT_EQ(Speech_Module::SpeakText, QByteArray("Piano"));
    EXPECT_TRUE(everyRowListed());
    EXPECT_TRUE(p.owner.put.empty());

    QTest::keyClick(p.combo().lineEdit(), Qt::Key_Return);
    EXPECT_EQ(p.owner.put, (std::vector<qint64>{5}));
    EXPECT_FALSE(p.popup.isVisible());

    // The drawn controls' picker applies every keystroke's row, the same row again too; the
    // completion that follows a keystroke is no keystroke of its own.
    OpenPopup q(rows({ { "Pad", 2 }, { "Piano", 5 }, { "Piano", 9 }, { "NONE", 0 } }));
    q.combo().setAppliesWhileTyping(true);
    q.popup.activateWindow();
    QApplication::processEvents();
    QTest::keyClicks(q.combo().lineEdit(), QStringLiteral("pi"));
    EXPECT_EQ(q.combo().currentText(), QStringLiteral("piano"));
    EXPECT_EQ(q.owner.put, (std::vector<qint64>{2, 5}));
    EXPECT_EQ(Speech_Module::SpeakText, QByteArray("piano"));
    q.combo().lineEdit()->clear();
    q.owner.put.clear();
    QTest::keyClicks(q.combo().lineEdit(), QStringLiteral("NO"));  // "N" and "NO" both name "NONE"
    EXPECT_EQ(q.combo().currentText(), QStringLiteral("NONE"));
    EXPECT_EQ(q.owner.put, (std::vector<qint64> { 0, 0 }));
    // The field losing the focus as the picker goes applies nothing more.
    q.popup.hide();
    QApplication::processEvents();
    EXPECT_EQ(q.owner.put, (std::vector<qint64> { 0, 0 }));
}

TEST(ValuePopup, EscapeLeavesTheValueAsItWas)
{
    OpenPopup p(rows({{"1", 1}, {"10", 10}}));
    QTest::keyClicks(p.combo().lineEdit(), QStringLiteral("10"));
    QTest::keyClick(p.combo().lineEdit(), Qt::Key_Escape);
    EXPECT_TRUE(p.owner.put.empty());
    EXPECT_FALSE(p.popup.isVisible());
}

TEST(ValuePopup, TypedTextMatchesTrimmedCaselessAndFractions)
{
    struct Case { const char *typed; qint64 value; };
    const Case cases[] = {{"  none ", 127}, {".5", 5}, {"1", 1}, {"x", -1}, {"", -1}};
    for (const Case &c : cases) {
        OpenPopup p(rows({{"0.25 s", 2}, {"0.5 s", 5}, {"1", 1}, {"NONE", 127}}));
        QTest::keyClicks(p.combo().lineEdit(), QString::fromLatin1(c.typed));
        QTest::keyClick(p.combo().lineEdit(), Qt::Key_Return);
        EXPECT_EQ(p.owner.put, c.value < 0 ? std::vector<qint64>{} : std::vector<qint64>{c.value}) << c.typed;
        EXPECT_FALSE(p.popup.isVisible());
    }
}

// The canvas controls' picker: a chosen row waits in the field for Return, and then gives its own
// value, also where two rows share a text.
TEST(ValuePopup, APickedRowAppliesItsOwnValueOnReturn)
{
    // Two rows share a text; a third begins with the first's text.
    OpenPopup p(rows({{"Piano", 5}, {"Pia", 3}, {"Piano", 9}}));
    QSignalSpy applied(&p.combo(), &ValueCombo::applied);
    emit p.combo().activated(2);
    EXPECT_TRUE(p.owner.put.empty());
    EXPECT_TRUE(p.popup.isVisible());
    QTest::keyClick(p.combo().lineEdit(), Qt::Key_Return);
    EXPECT_EQ(p.owner.put, (std::vector<qint64>{9}));
    EXPECT_EQ(applied.size(), 1);
    EXPECT_FALSE(p.popup.isVisible());

    OpenPopup q(rows({{"Piano", 5}, {"Pia", 3}}));
    emit q.combo().activated(1);
    QTest::keyClick(q.combo().lineEdit(), Qt::Key_Enter);
    EXPECT_EQ(q.owner.put, (std::vector<qint64>{3}));
}

// The drawn controls' picker applies the entry at every change of its text: each keystroke gives
// the first row the text begins, a chosen row its own value, every time it is chosen; Escape
// keeps what was applied.
TEST(ValuePopup, TheDrawnControlsPickerAppliesWhileTyping)
{
    OpenPopup p(rows({ { "1", 1 }, { "10", 10 }, { "11", 11 }, { "Piano", 5 }, { "Piano", 9 } }));
    p.combo().setAppliesWhileTyping(true);
    QTest::keyClicks(p.combo().lineEdit(), QStringLiteral("1"));
    EXPECT_EQ(p.owner.put, (std::vector<qint64> { 1 }));
    QTest::keyClicks(p.combo().lineEdit(), QStringLiteral("0"));
    EXPECT_EQ(p.owner.put, (std::vector<qint64> { 1, 10 }));
    QTest::keyClicks(p.combo().lineEdit(), QStringLiteral("x"));  // names no row: nothing more
    EXPECT_EQ(p.owner.put, (std::vector<qint64> { 1, 10 }));
    emit p.combo().activated(4);
    EXPECT_EQ(p.owner.put, (std::vector<qint64> { 1, 10, 9 }));
    emit p.combo().activated(4);  // the same row again: its value again
    EXPECT_EQ(p.owner.put, (std::vector<qint64> { 1, 10, 9, 9 }));
    EXPECT_TRUE(p.popup.isVisible());
    QTest::keyClick(p.combo().lineEdit(), Qt::Key_Escape);
    EXPECT_EQ(p.owner.put, (std::vector<qint64> { 1, 10, 9, 9 }));
    EXPECT_FALSE(p.popup.isVisible());

    // Return on an empty text closes and applies nothing.
    OpenPopup q(rows({ { "1", 1 } }));
    q.combo().setAppliesWhileTyping(true);
    QTest::keyClick(q.combo().lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(q.owner.put.empty());
    EXPECT_FALSE(q.popup.isVisible());

    EXPECT_TRUE(ValuePopup::Cnt_POP().Combo()->appliesWhileTyping());
    EXPECT_FALSE(ValuePopup::CntCnt().Combo()->appliesWhileTyping());
}

TEST(ValuePopup, NoListShowsNothingAndLeavesTheWindowInPlace)
{
    ValuePopup popup;
    popup.move(40, 40);
    Owner owner;
    EXPECT_FALSE(popup.open(false, ValueList(), owner.setter(), QRect(300, 300, 100, 20), nullptr));
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(popup.pos(), QPoint(40, 40));
}

TEST(ValuePopup, LosingTheFocusHidesAndBringsTheOpenerBack)
{
    OpenPopup p(rows({{"1", 1}}));
    p.opener.hide();
    QWidget third;
    third.resize(50, 50);
    third.show();
    third.activateWindow();
    for (int i = 0; i < 250 && p.popup.isVisible(); ++i)
        QTest::qWait(20);
    EXPECT_FALSE(p.popup.isVisible());
    EXPECT_TRUE(p.popup.Timer1()->isSingleShot());
    EXPECT_EQ(p.popup.Timer1()->interval(), 100);
    for (int i = 0; i < 250 && !p.opener.isVisible(); ++i)
        QTest::qWait(20);
    EXPECT_TRUE(p.opener.isVisible());
    EXPECT_TRUE(p.owner.put.empty());
}

// A value the owner refuses while the entry is open is told, once, after the entry has ended:
// once its window is back, or when that window closes under the entry.
TEST(ValuePopup, ARefusalIsToldOnceTheEntryHasEndedAlsoWhenItsWindowCloses)
{
    const QString refusal = QStringLiteral("Not taken.");
    for (const bool windowCloses : { false, true }) {
        SCOPED_TRACE(windowCloses ? "its window closes" : "Return");
        RecordingUserInterface ui;
        auto opener = std::make_unique<QWidget>();
        opener->resize(200, 100);
        opener->show();
        ValuePopup popup;
        popup.Combo()->setAppliesWhileTyping(true);
        ASSERT_TRUE(popup.open(
            true, rows({ { "1", 1 } }), [&](qint64) { Refusals::Tell(refusal); }, QRect(250, 130, 100, 20),
            opener.get()));
        QTest::keyClicks(popup.Combo()->lineEdit(), QStringLiteral("1"));
        EXPECT_EQ(ui.messages, QStringList {});
        if (windowCloses)
            opener->close();
        else
            QTest::keyClick(popup.Combo()->lineEdit(), Qt::Key_Return);
        EXPECT_FALSE(popup.isVisible());
        EXPECT_TRUE(PumpEvents::until([&] { return !ui.messages.isEmpty(); }, 3000));
        PumpEvents::settle();
        EXPECT_EQ(ui.messages, QStringList { refusal });
    }
}

TEST(ValuePopup, WidthsAndPlacesOfTheOpeners)
{
    EXPECT_EQ(ValuePopup::drawnControlWidth(0, 30), 100);
    EXPECT_EQ(ValuePopup::drawnControlWidth(3, 20), 60);
    EXPECT_EQ(ValuePopup::drawnControlWidth(77, 100), 140);
    EXPECT_EQ(ValuePopup::drawnControlWidth(9, 100), 100);
    EXPECT_EQ(ValuePopup::drawnControlWidth(1, 100), 0);
    EXPECT_EQ(ValuePopup::canvasControlPlace(3, 60, 200, 100, 10, 30), QRect(250, 130, 100, 20));
    EXPECT_TRUE(ValuePopup::canvasControlPlace(1, 60, 200, 100, 10, 30).isEmpty());
}

TEST(ValuePopup, DrawnControlsOpenTheListOfTheirDomainAtThePointer)
{
    ValueListBuilders::Owner owner;
    owner.Min = 0;
    owner.Max = 8;
    owner.Param = 25;   // organ drawbars: texts run backwards
    std::vector<qint64> put;
    ValuePopup &popup = ValuePopup::Cnt_POP();
    ASSERT_TRUE(popup.Show_Me(707, owner, 0, 3, 20, QPoint(300, 200), [&](qint64 v) { put.push_back(v); }, nullptr));
    EXPECT_EQ(popup.geometry(), QRect(300, 200, 60, 20));
    EXPECT_EQ(popup.Combo()->itemText(0), "8");
    // Typing 8 applies the value 0 at once; Return applies the entry once more and closes.
    QTest::keyClicks(popup.Combo()->lineEdit(), QStringLiteral("8"));
    EXPECT_EQ(put, (std::vector<qint64>{0}));
    QTest::keyClick(popup.Combo()->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(put, (std::vector<qint64> { 0, 0 }));

    EXPECT_FALSE(popup.Show_Me(799, owner, 0, 3, 20, QPoint(0, 0), nullptr, nullptr));
    EXPECT_FALSE(popup.Show_Me(707, owner, 0, 1, 20, QPoint(0, 0), nullptr, nullptr));
    EXPECT_FALSE(popup.isVisible());
}

TEST(ValuePopup, InstalledForTheDrawnControlsOfTheEditorPages)
{
    const auto saved = Cnt_POP::Show_Me;
    ParamValuePopup::Install();
    ASSERT_TRUE(bool(Cnt_POP::Show_Me));
    QmSVirPRGCont drawbar;
    drawbar.InitParams(72, "16'", 707, 0, 8, 0, 5555, 0, 25, 0, 1111);
    drawbar.mValue = 3;
    Cnt_POP::Show_Me(drawbar, 0, 0, drawbar.mValue, 120, 80, 60);
    ValuePopup &popup = ValuePopup::Cnt_POP();
    EXPECT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.geometry(), QRect(120, 80, 60, 20));
    ASSERT_EQ(popup.Combo()->count(), 9);
    emit popup.Combo()->activated(0);   // the row "8" stands for the value 0
    EXPECT_EQ(drawbar.mValue, 0);
    EXPECT_EQ(popup.Combo()->list().OldValue, 3);
    Cnt_POP::Show_Me = saved;
}

TEST(ValuePopup, APickForAControlThatIsGoneIsDropped)
{
    const auto saved = Cnt_POP::Show_Me;
    ParamValuePopup::Install();
    auto drawbar = std::make_unique<QmSVirPRGCont>();
    drawbar->InitParams(72, "16'", 707, 0, 8, 0, 5555, 0, 25, 0, 1111);
    Cnt_POP::Show_Me(*drawbar, 0, 0, drawbar->mValue, 120, 80, 60);
    ValuePopup &popup = ValuePopup::Cnt_POP();
    ASSERT_TRUE(popup.isVisible());
    drawbar.reset();   // its page closed while the picker was open
    emit popup.Combo()->activated(0);   // must not reach the destroyed control (ASan would say so)
    popup.hide();
    Cnt_POP::Show_Me = saved;
}

// A drawn control's picker stands over the control's own window, whichever window is active as it
// opens; a window that is no editor window (none made it the last activated editor window) gets the
// front back itself when the picker loses the focus, not the other.
TEST(ValuePopup, ADrawnControlsPickerBelongsToTheControlsWindow)
{
    const auto saved = Cnt_POP::Show_Me;
    ParamValuePopup::Install();
    QWidget page;
    page.resize(300, 200);
    auto drawbar = std::make_unique<QmSVirPRGCont>();
    drawbar->Host = &page;  // as the page's canvas tells it when it hands it a press
    drawbar->InitParams(72, "16'", 707, 0, 8, 0, 5555, 0, 25, 0, 1111);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QWidget other;
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

    Cnt_POP::Show_Me(*drawbar, 0, 0, drawbar->mValue, 120, 80, 60);
    ValuePopup &popup = ValuePopup::Cnt_POP();
    ASSERT_TRUE(popup.isVisible());
    ASSERT_NE(popup.windowHandle(), nullptr);
    EXPECT_EQ(popup.windowHandle()->transientParent(), page.windowHandle());

    page.hide();
    QWidget third;
    third.resize(50, 50);
    third.show();
    third.activateWindow();
    EXPECT_TRUE(PumpEvents::until([&] { return !popup.isVisible(); }, 5000));
    EXPECT_TRUE(PumpEvents::until([&] { return page.isVisible(); }, 5000));
    popup.hide();
    Cnt_POP::Show_Me = saved;
}
