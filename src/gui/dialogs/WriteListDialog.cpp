/*
 * Lays out the widgets and keeps the list and the typed ID in step. A typed ID only selects its
 * row, so PNX and the caption change in one place, BankList_Change. The constructor leaves name_,
 * cancel_ and write_ null and connects nothing: a derived dialog calls AddNameAndButtons before it
 * uses them.
 */
#include "WriteListDialog.h"

#include "WriteFields.h"
#include "dialogs/WriteDialog.h"

WriteListDialog::WriteListDialog(
    QWidget *parent, const QString &name, const QString &title, const QString &destination)
    : QDialog(parent)
{
    WriteFields::Frame(this, name, title, 603, 202);

    using namespace WriteFields;
    label(this, QStringLiteral("DestCap"), QStringLiteral("Destination:"), QRect(13, 3, 75, 20), 12);
    destId_ = label(this, QStringLiteral("DestID"), destination, QRect(90, 3, 105, 20), 12, true);
    eft_ = field(this, QStringLiteral("EFT"), QRect(257, 1, 80, 22), 13);
    list_ = WriteFields::list(this, QRect(13, 28, 324, 162));
}

void WriteListDialog::AddNameAndButtons(int nameTop, int cancelLeft, int buttonPoints)
{
    using namespace WriteFields;
    label(this, QStringLiteral("NameCap"), QStringLiteral("Name:"), QRect(361, nameTop, 166, 20), 12);
    name_ = field(this, QStringLiteral("NameText"), QRect(361, nameTop + 20, 222, 22), 12);
    cancel_ = button(this, QStringLiteral("CancelB"), QStringLiteral("Cancel"), QRect(cancelLeft, 170, 70, 20),
        buttonPoints);
    write_ = button(
        this, QStringLiteral("WriteB"), QStringLiteral("Write"), QRect(515, 170, 70, 20), buttonPoints);
    // The button helper turns auto-default off, so Enter presses Write even while Cancel has the
    // focus.
    write_->setDefault(true);

    WriteFields::TabOrder({ write_, cancel_, list_, name_, eft_ });

    connect(list_, &QTreeWidget::itemSelectionChanged, this, [this] { BankList_Change(); });
    connect(eft_, &QLineEdit::textChanged, this, [this] { EFT_TextChange(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void WriteListDialog::keyPressEvent(QKeyEvent *event)
{
    if (!WriteFields::KeepOpenOnEscape(event))
        QDialog::keyPressEvent(event);
}

void WriteListDialog::BankList_Change()
{
    const qint64 row = WriteFields::selectedRow(list_);
    if (row < 0)
        return;
    PNX = row + 1;
    destId_->setText(WriteDialog::Destination(PNX));
    // While a typed ID drives the selection, the field is left alone. A clicked row 4 gives PNX 5
    // and writes "5"; EFT_TextChange then selects row 4 again, which changes nothing, so the
    // exchange ends there.
    if (!gonX)
        eft_->setText(QString::number(PNX));
}

void WriteListDialog::EFT_TextChange()
{
    WriteFields::SelectTyped(list_, eft_, gonX);
}
