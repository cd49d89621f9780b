#include "VIMSListClass.h"

#include <QSignalBlocker>

#include "listmode/Speech_Module.h"

VIMSListClass::VIMSListClass(QWidget *parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A choice is a change of the selection, not of the current row: a row deselected and chosen
    // again is chosen anew, though it stayed current.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem *> chosen = selectedItems();
        rowChanged(chosen.isEmpty() ? -1 : row(chosen.first()));
    });
}

void VIMSListClass::Fill(const QStringList &rows)
{
    const QSignalBlocker quiet(this);
    clear();
    addItems(rows);
    setCurrentRow(-1);
}

QStringList VIMSListClass::Rows() const
{
    QStringList rows;
    for (int i = 0; i < count(); ++i)
        rows << item(i)->text();
    return rows;
}

void VIMSListClass::SetRow(int row, const QString &text)
{
    if (QListWidgetItem *it = item(row))
        it->setText(text);
}

int VIMSListClass::Selected() const
{
    return currentItem() && currentItem()->isSelected() ? currentRow() : -1;
}

void VIMSListClass::Select(int row)
{
    if (row < 0 || row >= count()) {
        const QSignalBlocker quiet(this);
        setCurrentRow(-1);
        return;
    }
    if (row == currentRow() && item(row)->isSelected()) {
        // Choosing the row already chosen is still a choice: it is spoken and reported again.
        rowChanged(row);
        return;
    }
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

void VIMSListClass::SetVisible(bool visible)
{
    setVisible(visible);
}

bool VIMSListClass::IsVisible() const
{
    return !isHidden();
}

void VIMSListClass::Focus()
{
    setFocus(Qt::OtherFocusReason);
}

void VIMSListClass::ResetMe()
{
    setVisible(false);
    Mode.clear();
    Fill({});
}

void VIMSListClass::focusInEvent(QFocusEvent *event)
{
    // The view's own focus handling would make row 0 current on its own; the choice is ours.
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
    // Row 0 is chosen like any other row: unless the box is blocked it is spoken and reported.
    if (count() > 0 && Selected() < 0)
        Select(0);
    // The row is queued again after whatever the owner queued on the report, so the box the focus
    // came to is what is heard; the speech queue skips the repeat of a text just spoken.
    const int row = Selected();
    Speech_Module::Talk(row < 0 ? QByteArray() : item(row)->text().toUtf8());
}

void VIMSListClass::rowChanged(int row)
{
    if (row < 0 || Blocked)
        return;
    Speech_Module::Talk(item(row)->text().toUtf8());
    emit Changed(this);
}
