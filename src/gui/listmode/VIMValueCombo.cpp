/*
 * Offers a parameter's values in an editable box and hands the chosen one over through the engine
 * in Combo. Show_Me has to bind a control first; after that a moved row reaches Changed directly,
 * while a changed text goes through textChanged, which finds its row, applies it and may speak it.
 */
#include "VIMValueCombo.h"

#include <QCompleter>
#include <QLineEdit>

#include "listmode/Speech_Module.h"

VIMValueCombo::VIMValueCombo(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    completer()->setCompletionMode(QCompleter::InlineCompletion);
    completer()->setCaseSensitivity(Qt::CaseInsensitive);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int row) { Changed(row); });
    connect(this, &QComboBox::editTextChanged, this, &VIMValueCombo::textChanged);
}

void VIMValueCombo::Show_Me(
    QmSVirPRGCont &control, qint64 c1, qint64 c2, qint64 value, qint64, qint64, qint64)
{
    {
        // Showing the value is no choice of it: nothing is applied or spoken here.
        const QSignalBlocker quiet(this);
        clear();
        // A control without a value list leaves the box empty and its visibility as it was.
        if (!Combo.Set_Me(control, c1, c2, value))
            return;
        QStringList texts;
        for (const ValueList::Row &row : Combo.List().rows())
            texts << row.text;
        addItems(texts);
        setCurrentIndex(int(Combo.LastRowOf(value)));
        if (currentIndex() < 0)
            clearEditText();
    }
    show();
}

void VIMValueCombo::Changed(qint64 row)
{
    Combo.Apply(row);
}

qint64 VIMValueCombo::FindSelected(const QString &text)
{
    ListUBound = count() - 1;
    if (text.isEmpty())
        return -1;
    // The first match wins: with "Off" in rows 2 and 5 this gives 2, so textChanged checks the
    // chosen row before it asks here.
    for (int i = 0; i <= ListUBound; ++i)
        if (itemText(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void VIMValueCombo::textChanged(const QString &text)
{
    // The picked row keeps its own value where another row reads the same.
    const qint64 row
        = currentIndex() >= 0 && itemText(currentIndex()) == text ? currentIndex() : FindSelected(text);
    if (row < 0)
        return;
    Changed(row);
    if (!DontTalk)
        Speech_Module::Talk(text.toUtf8());
}
