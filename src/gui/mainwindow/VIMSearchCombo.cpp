#include "VIMSearchCombo.h"

#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>

#include "app/Declaration_Module.h"
#include "controls/GridModel.h"
#include "listmode/Speech_Module.h"
#include "mainwindow/BrowserLists.h"
#include "objects/CommandModule.h"

VIMSearchCombo::VIMSearchCombo(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    completer()->setCompletionMode(QCompleter::InlineCompletion);
    completer()->setCaseSensitivity(Qt::CaseInsensitive);
    connect(this, &QComboBox::activated, this, [this](int row) {
        if (row < 0)
            return;
        emit Changing(row);
        choose(row, itemText(row));
    });
    connect(this, &QComboBox::editTextChanged, this, [this](const QString &text) {
        const int row = FindSelected(text);
        if (row < 0)
            return;
        emit Changing(row);
        choose(row, text);
    });
}

void VIMSearchCombo::PREPARESEARCH(qint64 number, const QString &mode)
{
    hide();
    const QSignalBlocker quiet(this);
    clear();
    ids_.clear();
    texts_.clear();
    SearchMode = BrowserLists::SearchModeOf(mode);
    if (!SearchMode.isEmpty()) {
        // A category list is the one the program browser's grid then shows. A bank list leaves the
        // browser's bank alone: switching it would make the bank's first program the channel's.
        if (SearchMode == QLatin1String("By Category"))
            if (GridModel *grid = GridFor ? GridFor(false) : Grid)
                CommandModule::FillList_Category(number, *grid);
        const QList<BrowserLists::SearchItem> items = BrowserLists::SearchItems(SearchMode, number);
        ids_.reserve(items.size());
        texts_.reserve(items.size());
        for (const BrowserLists::SearchItem &item : items) {
            ids_.append(item.id);
            texts_.append(item.text);
        }
        addItems(texts_);
    }
    ListUBound = count() - 1;
    setCurrentIndex(-1);
    clearEditText();
    if (!SearchMode.isEmpty())
        show();
}

int VIMSearchCombo::FindSelected(const QString &text) const
{
    if (text.isEmpty())
        return -1;
    for (int i = 0; i < texts_.size(); ++i)
        if (texts_.at(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void VIMSearchCombo::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The chosen row counts while the box still shows its text; after other typing it is no
    // longer what the user is on.
    const int row = currentIndex();
    if (!enter || row < 0 || itemText(row).compare(currentText(), Qt::CaseInsensitive) != 0) {
        QComboBox::keyPressEvent(event);
        return;
    }
    // Return selects the chosen row once more without a word. The box's own Return would pick a
    // row of the same text a second time, so the key ends here.
    if (!SearchMode.isEmpty()) {
        SEARCH(row);
        emit CHANGED();
    }
    emit Changing(row);
    event->accept();
}

void VIMSearchCombo::focusInEvent(QFocusEvent *event)
{
    QComboBox::focusInEvent(event);
    Speech_Module::Talk(currentText().toUtf8());
}

void VIMSearchCombo::choose(int row, const QString &spoken)
{
    // Every notification selects: a pick, which also sets the item's text, selects its row twice,
    // and a row picked again later is selected again.
    if (SearchMode.isEmpty())
        return;
    SEARCH(row);
    emit CHANGED();
    Speech_Module::Talk(spoken.toUtf8());
}

void VIMSearchCombo::SEARCH(int index)
{
    const qint64 id = ItemId(index);
    if (id < 1)
        return;
    const bool setups = BrowserLists::IsSetupSearch(SearchMode);
    GridModel *grid = GridFor ? GridFor(setups) : Grid;
    if (setups) {
        // A pick is a selection like a click in the grid: the zone strips follow it too.
        CommandModule::Select_Setup(id);
        if (grid)
            grid->SetValue(id, true);
    } else {
        CommandModule::Select_Program(Declaration_Module::CUR_CHANNEL, id, false);
        if (grid)
            grid->SetValue(id, false);
    }
}
