#include "ValueCombo.h"

#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <utility>

#include "listmode/Speech_Module.h"

namespace {

QString typedText(const QString &text)
{
    QString t = text.trimmed();
    if (t.startsWith(QLatin1Char('.')))
        t.prepend(QLatin1Char('0'));
    return t;
}

}  // namespace

ValueCombo::ValueCombo(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Typed text is completed in the field to the first row it begins, letter case ignored; the
    // list keeps every row.
    completer()->setCompletionMode(QCompleter::InlineCompletion);
    completer()->setCaseSensitivity(Qt::CaseInsensitive);
    setMaxVisibleItems(20);
    // The list's own choice of the row the text names when the field loses the focus is no choice
    // of the user's: closing the picker applies nothing more.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        picked_ = -1;
        typed_ = true;
    });
    connect(lineEdit(), &QLineEdit::textChanged, this, &ValueCombo::textChanged);
    connect(this, qOverload<int>(&QComboBox::activated), this, &ValueCombo::pick);
    lineEdit()->installEventFilter(this);
}

void ValueCombo::setList(const ValueList &list, std::function<void(qint64)> putValue)
{
    list_ = list;
    putValue_ = std::move(putValue);
    picked_ = -1;
    typed_ = false;
    spoken_.clear();
    // Filling the list moves the text by itself: none of that is an entry.
    const QScopedValueRollback filling(filling_, true);
    clear();
    QStringList texts;
    texts.reserve(qsizetype(list_.rows().size()));
    for (const ValueList::Row &row : list_.rows())
        texts << row.text;
    addItems(texts);
    setCurrentIndex(-1);
    lineEdit()->clear();
}

qint64 ValueCombo::rowForText() const
{
    if (picked_ >= 0 && picked_ <= list_.Count() && list_.row(picked_).text == currentText())
        return picked_;
    const QString t = typedText(currentText());
    if (t.isEmpty())
        return -1;
    const std::vector<qint64> rows = list_.matching(t);
    return rows.empty() ? -1 : rows.front();
}

bool ValueCombo::ChangeValue()
{
    const qint64 row = rowForText();
    if (row < 0 || !putValue_)
        return false;
    apply(row);
    return true;
}

void ValueCombo::apply(qint64 row)
{
    const qint64 value = list_.row(row).value;
    putValue_(value);
    emit applied(value);
}

// Every change of the text, typed, completed or picked, is spoken; the drawn controls' picker
// applies each keystroke at once, also where it names the row applied already. The completion a
// keystroke brings changes the text a second time for the same row: the keystroke applies once.
void ValueCombo::textChanged(const QString &text)
{
    const bool typed = std::exchange(typed_, false);
    if (filling_ || text.isEmpty())
        return;
    if (typed && appliesWhileTyping_ && putValue_) {
        if (const qint64 row = rowForText(); row >= 0)
            apply(row);
    }
    spoken_ = text;
    Speech_Module::Talk(text.toUtf8());
}

// A chosen row stays in the field, and is spoken. The drawn controls' picker applies its own
// value at once, every time a row is chosen (the text the list put in the field named the first
// row of that text); the canvas controls' picker applies it on Return, as it does a typed entry.
void ValueCombo::pick(int row)
{
    if (row < 0 || row > list_.Count())
        return;
    picked_ = row;
    if (currentIndex() != row)
        setCurrentIndex(row);
    const ValueList::Row &chosen = list_.row(row);
    if (currentText() != chosen.text)
        setEditText(chosen.text);
    if (appliesWhileTyping_ && putValue_)
        apply(row);
    if (spoken_ != chosen.text) {
        spoken_ = chosen.text;
        Speech_Module::Talk(chosen.text.toUtf8());
    }
}

bool ValueCombo::finishingKey(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ChangeValue();
        emit finished();
        return true;
    case Qt::Key_Escape:
        // Leaving applies nothing more: the canvas controls' picker has applied nothing, the drawn
        // controls' picker keeps what the entry has applied.
        emit finished();
        return true;
    default:
        return false;
    }
}

bool ValueCombo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit() && event->type() == QEvent::KeyPress && finishingKey(static_cast<QKeyEvent *>(event)))
        return true;
    return QComboBox::eventFilter(watched, event);
}

void ValueCombo::keyPressEvent(QKeyEvent *event)
{
    if (!finishingKey(event))
        QComboBox::keyPressEvent(event);
}
