#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "algorithm/AlgBank.h"
#include "controls/ListingText.h"
#include "controls/SingleWindows.h"
#include "dialogs/RenWin.h"
#include "dialogs/WritePRG.h"
#include "fx/FX_UsageCont.h"
#include "gui/dialogs/DialogSimFixture.h"
#include "librarian/ProgProp.h"

namespace {

QString textOf(QWidget *area)
{
    if (auto *plain = qobject_cast<QPlainTextEdit *>(area))
        return plain->toPlainText();
    if (auto *styled = qobject_cast<QTextEdit *>(area))
        return styled->toPlainText();
    return qobject_cast<QLineEdit *>(area)->text();
}

void setTextOf(QWidget *area, const QString &text)
{
    if (auto *plain = qobject_cast<QPlainTextEdit *>(area))
        plain->setPlainText(text);
    else if (auto *styled = qobject_cast<QTextEdit *>(area))
        styled->setPlainText(text);
    else
        qobject_cast<QLineEdit *>(area)->setText(text);
}

// What the area lets the user do with its text; a caret is drawn only where the text can be edited
// or walked with the keyboard.
Qt::TextInteractionFlags interactionOf(QWidget *area)
{
    if (auto *plain = qobject_cast<QPlainTextEdit *>(area))
        return plain->textInteractionFlags();
    if (auto *styled = qobject_cast<QTextEdit *>(area))
        return styled->textInteractionFlags();
    return Qt::TextEditorInteraction;
}

// Where a click lands in the area: its viewport for a multi-line area.
QWidget *clickTarget(QWidget *area)
{
    if (auto *scrolled = qobject_cast<QAbstractScrollArea *>(area))
        return scrolled->viewport();
    return area;
}

// A clipboard that holds nothing: data of no format at all, as an X11 clipboard that nobody owns
// hands over.
void emptyClipboard()
{
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
}

class ListingAreas : public DialogSimFixture
{
protected:
    void TearDown() override
    {
        QGuiApplication::clipboard()->clear();
        SingleWindows::Reset();
        DialogSimFixture::TearDown();
    }
};

}  // namespace

// The areas that list what the editor found (the program's summary and the setups that use it,
// the program layers that use an algorithm, the programs that use an FX chain, the setups that play
// the program about to be written) take typing and a paste of text, as the rename field does. A
// paste from an empty clipboard changes nothing anywhere and leaves the editor running.
TEST_F(ListingAreas, TakeTypingAndPastesOfTextButNoPasteOfNothing)
{
    ProgProp properties;
    AlgBankWindow bank;
    bank.ButU_Click();  // the usage list beside the bank
    FX_UsageCont chainUsage;
    WritePRGDialog &write = WritePRG();
    RenWinWindow &rename = RenWin();
    const struct
    {
        const char *name;
        QWidget *area;
    } areas[] = {
        { "program properties summary", properties.EditP() },
        { "program properties setups", properties.EditF() },
        { "algorithm usage", bank.EditF() },
        { "FX chain usage", chainUsage.EditF() },
        { "program write usage", write.EditF() },
        { "rename field", rename.RenText },
    };
    const QString shown = QStringLiteral("0042  Stage");  // as short as a name
    for (const auto &a : areas) {
        SCOPED_TRACE(a.name);
        QWidget *window = a.area->window();
        window->show();
        a.area->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        setTextOf(a.area, shown);
        a.area->setFocus();
        QTest::mouseClick(clickTarget(a.area), Qt::LeftButton, {}, QPoint(30, 5));

        emptyClipboard();
        QTest::keyClick(a.area, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(a.area, Qt::Key_Insert, Qt::ShiftModifier);
        QTest::mouseClick(clickTarget(a.area), Qt::MiddleButton, {}, QPoint(5, 5));
        EXPECT_EQ(textOf(a.area), shown);

        QGuiApplication::clipboard()->setText(QStringLiteral("Pad"));
        if (QGuiApplication::clipboard()->supportsSelection())
            QGuiApplication::clipboard()->setText(QStringLiteral("Pad"), QClipboard::Selection);
        QTest::keyClick(a.area, Qt::Key_V, Qt::ControlModifier);
        QTest::mouseClick(clickTarget(a.area), Qt::MiddleButton, {}, QPoint(5, 5));
        QTest::keyClicks(a.area, QStringLiteral("zz"));
        QTest::keyClick(a.area, Qt::Key_Backspace);
        const QString now = textOf(a.area);
        EXPECT_TRUE(now.contains(QLatin1String("Pad")) && now.count(QLatin1Char('z')) == 1)
            << now.toStdString();
        EXPECT_TRUE(interactionOf(a.area) & Qt::TextEditable);
        window->hide();
    }
}

// The usage lists carry a vertical scroll bar that shows even when a short list needs none; the FX
// chain usage list has no horizontal one.
TEST_F(ListingAreas, UsageListsShowTheirVerticalScrollBarAlways)
{
    ProgProp properties;
    AlgBankWindow bank;
    bank.ButU_Click();
    FX_UsageCont chainUsage;
    const struct
    {
        const char *name;
        QAbstractScrollArea *area;
    } areas[] = {
        { "program properties setups", properties.EditF() },
        { "algorithm usage", bank.EditF() },
        { "FX chain usage", chainUsage.EditF() },
        { "program write usage", WritePRG().EditF() },
    };
    for (const auto &a : areas) {
        SCOPED_TRACE(a.name);
        QWidget *window = a.area->window();
        window->show();
        a.area->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        setTextOf(a.area, QStringLiteral("0042  Stage"));
        QApplication::processEvents();
        EXPECT_TRUE(a.area->verticalScrollBar()->isVisible());
    }
    EXPECT_FALSE(chainUsage.EditF()->horizontalScrollBar()->isVisible());
}
