#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "algorithm/AlgBank.h"
#include "controls/PasteCheckedText.h"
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

class TextAreaPaste : public DialogSimFixture
{
protected:
    void TearDown() override
    {
        QGuiApplication::clipboard()->clear();
        SingleWindows::Reset();
        DialogSimFixture::TearDown();
    }
};

// The kinds of text area: the multi-line ones that take typing (plain or styled text), a read-only
// one, a one-line field.
enum class Kind { Plain, Styled, ReadOnly, Line };

// What a middle click hands the area where there is a selection clipboard to click from (the
// offscreen platform has none, so the click itself reaches no paste there).
void handOver(QWidget *area, Kind kind, const QMimeData &data)
{
    if (kind == Kind::Plain)
        dynamic_cast<PlainTextArea &>(*area).insertFromMimeData(&data);
    else if (kind == Kind::Styled)
        dynamic_cast<StyledTextArea &>(*area).insertFromMimeData(&data);
}

}  // namespace

// Ctrl+V or a middle click into a text area while the clipboard is empty pastes nothing and leaves
// the editor running; a paste that carries text still lands where the area takes typing.
TEST_F(TextAreaPaste, APasteFromAnEmptyClipboardChangesNothingAndTextStillPastes)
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
        Kind kind;
    } areas[] = {
        { "program properties summary", properties.EditP(), Kind::Plain },
        { "program properties setups", properties.EditF(), Kind::Plain },
        { "algorithm usage", bank.EditF(), Kind::Plain },
        { "FX chain usage", chainUsage.EditF(), Kind::Styled },
        { "program write usage", write.EditF(), Kind::ReadOnly },
        { "rename field", rename.RenText, Kind::Line },
    };
    const QString shown = QStringLiteral("0042  Stage");
    for (const auto &a : areas) {
        SCOPED_TRACE(a.name);
        QWidget *window = a.area->window();
        window->show();
        a.area->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        setTextOf(a.area, shown);
        a.area->setFocus();

        emptyClipboard();
        QTest::keyClick(a.area, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(textOf(a.area), shown);
        QTest::mouseClick(clickTarget(a.area), Qt::MiddleButton, {}, QPoint(5, 5));
        handOver(a.area, a.kind, QMimeData());
        EXPECT_EQ(textOf(a.area), shown);

        QGuiApplication::clipboard()->setText(QStringLiteral("Pad"));
        QTest::keyClick(a.area, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(textOf(a.area).contains(QLatin1String("Pad")), a.kind != Kind::ReadOnly)
            << textOf(a.area).toStdString();
        window->hide();
    }
}
