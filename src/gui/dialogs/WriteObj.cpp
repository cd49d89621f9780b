#include "WriteObj.h"

#include <QTimer>

#include "WriteFields.h"
#include "app/Declaration_Module.h"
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
    : QDialog(parent)
{
    WriteFields::Frame(this, QStringLiteral("WriteObj"), QString(), 603, 202);

    using namespace WriteFields;
    label(this, QStringLiteral("DestCap"), QStringLiteral("Destination:"), QRect(13, 3, 75, 20), 12);
    destId_
        = label(this, QStringLiteral("DestID"), WriteDialog::Destination(0), QRect(90, 3, 105, 20), 12, true);
    destId_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 64);"));
    eft_ = field(this, QStringLiteral("EFT"), QRect(257, 1, 80, 22), 13);
    list_ = list(this, QRect(13, 28, 324, 162));
    label(this, QStringLiteral("NameCap"), QStringLiteral("Name:"), QRect(361, 32, 166, 20), 12);
    name_ = field(this, QStringLiteral("NameText"), QRect(361, 52, 222, 22), 12);
    cancel_ = button(this, QStringLiteral("CancelB"), QStringLiteral("Cancel"), QRect(438, 170, 70, 20));
    write_ = button(this, QStringLiteral("WriteB"), QStringLiteral("Write"), QRect(515, 170, 70, 20));
    write_->setDefault(true);
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setInterval(kWriteDelay_ms);

    WriteFields::TabOrder({ write_, cancel_, list_, name_, eft_ });

    connect(list_, &QTreeWidget::itemSelectionChanged, this, [this] { BankList_Change(); });
    connect(eft_, &QLineEdit::textChanged, this, [this] { EFT_TextChange(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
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
    DataX = QByteArray(data.constData(), data.size());
    Set_O_Type();
    exec();
}

void WriteObjDialog::Set_O_Type()
{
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
    if (PNX == 0)
        PNX = 1;
    destId_->setText(WriteDialog::Destination(PNX));
}

void WriteObjDialog::BankList_Change()
{
    const qint64 row = WriteFields::selectedRow(list_);
    if (row < 0)
        return;
    PNX = row + 1;
    destId_->setText(WriteDialog::Destination(PNX));
    if (!gonX)
        eft_->setText(QString::number(PNX));
}

void WriteObjDialog::EFT_TextChange()
{
    WriteFields::SelectTyped(list_, eft_, gonX);
}

void WriteObjDialog::WriteBut()
{
    if (PNX < 1 || PNX > WriteDialog::kObjectRows || timer_->isActive())
        return;
    if (TypeX == WriteDialog::kPickOnly) {
        accept();
        return;
    }
    timer_->start();
}

void WriteObjDialog::WriteComn()
{
    WriteDialog::SendObject(O_TypeX, PNX, DataX, WriteDialog::WriteName(name_->text()));
    accept();
}
