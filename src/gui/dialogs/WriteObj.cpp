/*
 * Offers the IDs for one kind of object and sends the object to the chosen one. ShowMe fills the
 * fields, has Set_O_Type build the list from them and blocks in exec. A press of Write goes
 * through WriteBut to a one-shot timer, whose timeout runs WriteComn; the dialog is accepted only
 * if the send succeeds.
 */
#include "WriteObj.h"

#include <QTimer>

#include "WriteFields.h"
#include "app/Declaration_Module.h"
#include "controls/GridLinesDelegate.h"
#include "controls/TextLength.h"
#include "dialogs/WriteDialog.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace {

constexpr int kWriteDelay_ms = 100;

}  // namespace

WriteObjDialog &WriteObj()
{
    return WriteFields::Single<WriteObjDialog>();
}

WriteObjDialog::WriteObjDialog(QWidget *parent)
    : WriteListDialog(parent, QStringLiteral("WriteObj"), QString(), WriteDialog::Destination(0))
{
    destId_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 64);"));
    AddNameAndButtons(32, 438, 11);
    TakeAnyLength(*name_);
    // This list, unlike the other write dialogs' lists, draws grid lines between its rows and columns.
    list_->setItemDelegate(new GridLinesDelegate(list_, GridLinesDelegate::RowLines::Solid, Qt::SolidLine));
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setInterval(kWriteDelay_ms);

    connect(write_, &QPushButton::clicked, this, [this] { WriteBut(); });
    connect(timer_, &QTimer::timeout, this, [this] { WriteComn(); });
}

void WriteObjDialog::ShowMe(
    qint64 id, qint64 kind, qint64 mode, const QByteArray &data, const QByteArray &name)
{
    PNX = id;
    O_TypeX = kind;
    TypeX = mode;
    name_->setText(QString::fromLatin1(name));
    // Building from pointer and size makes a deep copy, so DataX doesn't depend on the caller's
    // buffer while the dialog is open.
    DataX = QByteArray(data.constData(), data.size());
    Set_O_Type();
    exec();
}

void WriteObjDialog::Set_O_Type()
{
    // Refilling must not reach BankList_Change, which would overwrite the PNX that ShowMe has just
    // set.
    const QSignalBlocker quiet(list_);
    list_->clear();
    if (const WriteDialog::ObjectKind *kind = WriteDialog::FindObjectKind(O_TypeX)) {
        O_name = QString::fromLatin1(kind->word);
        if (VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ())
            for (int id = 1; id <= WriteDialog::kObjectRows; ++id)
                WriteFields::addRow(list_,
                    { QString::number(id),
                        QString::fromLatin1(WriteDialog::StoredName(*store, O_TypeX, id)) });
    }
    setWindowTitle(WriteDialog::ObjectTitle(O_TypeX));
    // ID 0 becomes 1 with no row selected, so pressing Write at once targets ID 1.
    if (PNX == 0)
        PNX = 1;
    destId_->setText(WriteDialog::Destination(PNX));
}

void WriteObjDialog::WriteBut()
{
    // A second press during the 100 ms wait is dropped, so one wait sends one object.
    if (PNX < 1 || PNX > WriteDialog::kObjectRows || timer_->isActive())
        return;
    if (TypeX == WriteDialog::kPickOnly) {
        accept();
        return;
    }
    timer_->start();
}

// The name and PNX are read here, not at the press, so a change made during the wait still counts.
void WriteObjDialog::WriteComn()
{
    // A refused object keeps the dialog open, as a refused program or setup store does.
    if (!WriteDialog::SendObject(O_TypeX, PNX, DataX, WriteDialog::WriteName(name_->text())))
        return;
    accept();
}
