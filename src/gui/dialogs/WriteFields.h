#pragma once
#include <QDialog>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTreeWidget>
#include <QValidator>
#include <functional>
#include <initializer_list>

#include "app/UserInterface.h"
#include "controls/SingleWindows.h"
#include "dialogs/StoreAnswer.h"
#include "dialogs/WriteDialog.h"

// The widgets the write dialogs share: captions, buttons, the ID field and the four-column list
// of destinations.
namespace WriteFields {

// The single instance of a write dialog: the open one, else a new one.
template <typename Dialog> Dialog &Single()
{
    return SingleWindow<Dialog>();
}

// A modal window of fixed size with a close box and nothing else, gone once closed.
inline void Frame(QDialog *d, const QString &name, const QString &title, int width, int height)
{
    d->setObjectName(name);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    d->setWindowTitle(title);
    d->setFixedSize(width, height);
}

// Cancel has no key: Escape, which a dialog takes for its rejection, leaves a write dialog open;
// its Cancel button and its close box alone close it. True when the key was the dialog's Escape.
inline bool KeepOpenOnEscape(QKeyEvent *event)
{
    if (!event->matches(QKeySequence::Cancel))
        return false;
    event->accept();
    return true;
}

// The layouts are measured in the points of a 72-dpi screen, where a point is a pixel.
inline QFont font(int points, bool bold = false)
{
    QFont f(QStringLiteral("System"));
    f.setPixelSize(points);
    f.setBold(bold);
    return f;
}

inline QLabel *label(
    QWidget *parent, const QString &name, const QString &text, QRect geometry, int points, bool bold = false)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setFont(font(points, bold));
    return l;
}

inline QPushButton *button(
    QWidget *parent, const QString &name, const QString &text, QRect geometry, int points = 11)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    b->setFont(font(points));
    b->setAutoDefault(false);
    return b;
}

inline QLineEdit *field(QWidget *parent, const QString &name, QRect geometry, int points)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(geometry);
    e->setFont(font(points));
    return e;
}

// Keeps the user from typing a field's text past a number of characters. A longer text the dialog
// puts in (setText, which leaves the field unmodified) stays whole, as it came: typing may shorten
// it, never lengthen it.
class TypingLimit : public QValidator
{
public:
    TypingLimit(QLineEdit *field, int characters)
        : QValidator(field)
        , field_(field)
        , characters_(characters)
    {
        connect(field, &QLineEdit::textChanged, this, [this](const QString &text) { before_ = text.size(); });
    }
    State validate(QString &input, int &) const override
    {
        if (!field_->isModified())
            return Acceptable;
        return input.size() <= qMax(qsizetype(characters_), before_) ? Acceptable : Invalid;
    }

private:
    QLineEdit *field_;
    int characters_;
    qsizetype before_ = 0;  // the length before the edit being checked
};

inline void LimitTyping(QLineEdit *field, int characters)
{
    field->setValidator(new TypingLimit(field, characters));
}

// Columns of 60, 160 and 100 pixels and the rest, no heading, one row selected at most, rows 16
// pixels high, a vertical scroll bar only.
inline QTreeWidget *list(QWidget *parent, QRect geometry)
{
    auto *t = new QTreeWidget(parent);
    t->setObjectName(QStringLiteral("BankList"));
    t->setGeometry(geometry);
    t->setFont(font(11));
    t->setColumnCount(4);
    t->setHeaderHidden(true);
    t->setRootIsDecorated(false);
    t->setUniformRowHeights(true);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t->setStyleSheet(QStringLiteral("QTreeView::item { height: 16px; padding: 0px; }"));
    t->setColumnWidth(0, 60);
    t->setColumnWidth(1, 160);
    t->setColumnWidth(2, 100);
    t->header()->setStretchLastSection(true);
    return t;
}

inline void addRow(QTreeWidget *list, const QStringList &cells)
{
    list->addTopLevelItem(new QTreeWidgetItem(cells));
}

// Selects row (none for a row outside the list) and brings it into view.
inline void selectRow(QTreeWidget *list, qint64 row)
{
    QTreeWidgetItem *item
        = row >= 0 && row < list->topLevelItemCount() ? list->topLevelItem(int(row)) : nullptr;
    if (!item) {
        list->clearSelection();
        return;
    }
    list->setCurrentItem(item);
    list->scrollToItem(item);
}

// The selected row, or -1.
inline qint64 selectedRow(const QTreeWidget *list)
{
    const QList<QTreeWidgetItem *> items = list->selectedItems();
    return items.isEmpty() ? -1 : list->indexOfTopLevelItem(items.first());
}

// Focus moves in the order given.
inline void TabOrder(std::initializer_list<QWidget *> widgets)
{
    QWidget *before = nullptr;
    for (QWidget *w : widgets) {
        if (before)
            QWidget::setTabOrder(before, w);
        before = w;
    }
}

// An ID typed into the field selects its row, one per ID from 1, while moving is set, so the
// list's own handler leaves the field as typed; anything else is ignored.
inline void SelectTyped(QTreeWidget *list, const QLineEdit *field, bool &moving)
{
    const auto id = WriteDialog::TypedId(field->text(), list->topLevelItemCount());
    if (!id)
        return;
    moving = true;
    selectRow(list, *id - 1);
    moving = false;
}

// Sends a store and waits for the instrument's answer with the given buttons off and writing set;
// a refusal or silence is told to the user. True when the instrument took the store.
inline bool StoreTaken(std::initializer_list<QWidget *> buttons, bool &writing, qint64 type, qint64 id,
    qint64 where, const std::function<void()> &send, qint64 idx = 0)
{
    writing = true;
    for (QWidget *b : buttons)
        b->setEnabled(false);
    const StoreAnswer::Answer answer = StoreAnswer::Await(type, id, where, send, idx);
    for (QWidget *b : buttons)
        b->setEnabled(true);
    writing = false;
    if (!answer.acknowledged)
        UI().message(answer.text);
    return answer.acknowledged;
}

}  // namespace WriteFields
