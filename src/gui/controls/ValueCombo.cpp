#include "ValueCombo.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>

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
    // The narrowing of the list takes the place of the line's own completion.
    setCompleter(nullptr);
    setMaxVisibleItems(20);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString &text) {
        picked_ = -1;
        narrow(text);
        if (appliesWhileTyping_ && !text.isEmpty())
            ChangeValue();
        Speech_Module::Talk(text.toUtf8());
    });
    connect(this, qOverload<int>(&QComboBox::activated), this, &ValueCombo::pick);
    lineEdit()->installEventFilter(this);
}

void ValueCombo::setList(const ValueList &list, std::function<void(qint64)> putValue)
{
    list_ = list;
    putValue_ = std::move(putValue);
    picked_ = -1;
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
    const qint64 value = list_.row(row).value;
    putValue_(value);
    emit applied(value);
    return true;
}

std::vector<qint64> ValueCombo::visibleRows() const
{
    std::vector<qint64> rows;
    auto *listView = qobject_cast<QListView *>(view());
    for (int k = 0; k < count(); ++k)
        if (!listView || !listView->isRowHidden(k))
            rows.push_back(k);
    return rows;
}

void ValueCombo::narrow(const QString &typed)
{
    auto *listView = qobject_cast<QListView *>(view());
    if (!listView)
        return;
    const QString t = typedText(typed);
    for (int k = 0; k < count(); ++k)
        listView->setRowHidden(k, !list_.row(k).text.startsWith(t, Qt::CaseInsensitive));
}

// A chosen row is spoken and stays in the field. The drawn controls' picker applies it at once;
// the canvas controls' picker applies it on Return, as it does a typed entry.
void ValueCombo::pick(int row)
{
    if (row < 0 || row > list_.Count())
        return;
    picked_ = row;
    if (currentIndex() != row)
        setCurrentIndex(row);
    setEditText(list_.row(row).text);
    Speech_Module::Talk(list_.row(row).text.toUtf8());
    if (appliesWhileTyping_ && putValue_) {
        putValue_(list_.row(row).value);
        emit applied(list_.row(row).value);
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
