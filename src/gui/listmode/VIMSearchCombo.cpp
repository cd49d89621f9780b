/*
 * Keeps the items of an editable box in step with a parallel list of IDs, so that a row can be
 * turned into the object to select. PREPARESEARCH fills both and stores the mode that SEARCH later
 * goes by. List choices, Return and typed text all end in picked, which makes the row current,
 * runs SEARCH and raises CHANGED; a pick by typing alone is not spoken.
 */
#include "VIMSearchCombo.h"

#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>

#include "app/Declaration_Module.h"
#include "controls/GridModel.h"
#include "listmode/Speech_Module.h"
#include "mainwindow/BrowserLists.h"
#include "model/VyxClass.h"
#include "objects/CommandModule.h"

VIMSearchCombo::VIMSearchCombo(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    completer()->setCompletionMode(QCompleter::InlineCompletion);
    connect(this, &QComboBox::activated, this, [this](int index) { picked(index, true); });
    // A list choice has already moved the current row when its text arrives here, so the index
    // test leaves that pick to the activated handler.
    connect(this, &QComboBox::editTextChanged, this, [this](const QString &text) {
        const int index = findText(text, Qt::MatchExactly);
        if (index >= 0 && index != currentIndex())
            picked(index, false);
    });
}

void VIMSearchCombo::PREPARESEARCH(qint64 number, const QString &mode)
{
    hide();
    const QSignalBlocker quiet(this);
    clear();
    ids_.clear();
    SearchMode = mode;
    if (mode == QLatin1String("By Program Bank")) {
        if (BankClick)
            BankClick(number);
        // IDs without a program are skipped, so a box row can differ from its grid row: if the
        // second of three grid rows is skipped, the third becomes box row 1.
        for (qint64 row = 0; Grid && row < Grid->getRows(); ++row) {
            const qint64 id = Grid->RowValue(row);
            if (BrowserLists::ProgramExists(id)) {
                addItem(BrowserLists::ProgramName(id));
                ids_.append(id);
            }
        }
    } else {
        for (const BrowserLists::SearchItem &item : BrowserLists::SearchItems(mode)) {
            addItem(item.text);
            ids_.append(item.id);
        }
    }
    // Adding to an empty box makes row 0 current, and the typed-text handler would then ignore
    // that row's name.
    setCurrentIndex(-1);
    clearEditText();
    show();
}

void VIMSearchCombo::keyPressEvent(QKeyEvent *event)
{
    // With a completer and no insertion the box itself ignores Return: the typed text picks the
    // first item it begins (letter case ignored), as a click on that item would.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        const QString typed = currentText().trimmed();
        // A whole match goes first: "Bass" finds its own row even below "Bass 2".
        int index = typed.isEmpty() ? -1 : findText(typed, Qt::MatchExactly);
        if (index < 0 && !typed.isEmpty())
            index = findText(typed, Qt::MatchStartsWith);
        if (index >= 0) {
            picked(index, true);
            setEditText(itemText(index));
        }
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void VIMSearchCombo::picked(int index, bool speak)
{
    if (index < 0 || index >= ids_.size())
        return;
    {
        const QSignalBlocker quiet(this);
        setCurrentIndex(index);
    }
    SEARCH(index);
    if (speak)
        Speech_Module::SpeakNow(itemText(index).toLatin1());
    emit CHANGED();
}

void VIMSearchCombo::SEARCH(int index)
{
    // An ID below 1 selects nothing, yet picked still speaks the row and raises CHANGED.
    const qint64 id = ItemId(index);
    if (id < 1)
        return;
    if (BrowserLists::IsSetupSearch(SearchMode)) {
        // A pick is a selection like a click in the grid: the zone strips follow it too.
        CommandModule::Select_Setup(id);
        if (Grid)
            Grid->SetValue(id, true);
    } else {
        CommandModule::Select_Program(Declaration_Module::CUR_CHANNEL, id, false);
        if (Grid)
            Grid->SetValue(id, false);
    }
}
