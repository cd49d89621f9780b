#include "VIMValueList.h"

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
