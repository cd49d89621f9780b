#include "VIMValueList.h"

#include <QKeyEvent>

#include "listmode/Speech_Module.h"

VIMValueList::VIMValueList(QWidget *parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListWidget::currentRowChanged, this, &VIMValueList::changed);
}

void VIMValueList::Show_Me(QmSVirPRGCont &control, qint64 c1, qint64 c2, qint64 value, qint64, qint64, qint64)
{
    DontTalk = true;
    held_ = value;
    {
        // Showing the value is no choice of it: nothing is applied or spoken here.
        const QSignalBlocker quiet(this);
        clear();
        if (!Combo.Set_Me(control, c1, c2, value)) {
            DontTalk = false;
            return;
        }
        QStringList texts;
        for (const ValueList::Row &row : Combo.List().rows())
            texts << row.text;
        addItems(texts);
        const qint64 current = Combo.LastRowOf(value);
        setCurrentRow(int(current));
        if (current >= 0)
            scrollToItem(item(int(current)));
    }
    DontTalk = false;
    show();
}

QString VIMValueList::Text() const
{
    const QListWidgetItem *it = currentItem();
    return it && it->isSelected() ? it->text() : QString();
}

void VIMValueList::changed(int row)
{
    if (row < 0)
        return;
    Combo.Apply(row);
    if (!DontTalk)
        Speech_Module::Talk(item(row)->text().toUtf8());
}

void VIMValueList::focusInEvent(QFocusEvent *event)
{
    // The view's own focus handling would make row 0 current, and so apply it, where the value
    // has no row.
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
    Speech_Module::Talk(Text().toUtf8());
}

int VIMValueList::stepFromHeld(bool up) const
{
    const auto &rows = Combo.List().rows();
    int nearest = -1;
    for (int i = 0; i < int(rows.size()) && i < count(); ++i) {
        const qint64 v = rows[size_t(i)].value;
        if (up ? v < held_ && (nearest < 0 || v > rows[size_t(nearest)].value)
               : v > held_ && (nearest < 0 || v < rows[size_t(nearest)].value))
            nearest = i;
    }
    if (nearest >= 0)
        return nearest;
    return up ? 0 : count() - 1;
}

void VIMValueList::keyPressEvent(QKeyEvent *event)
{
    // A held value the list has no row for (outside the parameter's range, or without a text)
    // leaves no row chosen; the view would then take its first row on any step and send the far
    // end of the range. A step goes to the value next to the one held instead.
    const bool step = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (step && count() > 0 && Text().isEmpty() && event->modifiers() == Qt::NoModifier) {
        setCurrentRow(stepFromHeld(event->key() == Qt::Key_Up));
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}
