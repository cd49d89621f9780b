#pragma once
#include <QByteArray>
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;

// The write-object dialog: stores one song, key map, sample setting, pattern or intonation table
// handed in by its editor under an ID (1-2560) and a name the user picks. Mode 997 only closes.
// Modal; one instance, gone once closed.
class WriteObjDialog : public QDialog
{
    Q_OBJECT
public:
    explicit WriteObjDialog(QWidget *parent = nullptr);

    qint64 PNX = 0;
    qint64 O_TypeX = 0;
    qint64 TypeX = 0;
    QString O_name;
    QByteArray DataX;
    bool gonX = false;

    // Opens the dialog for one object (data: name part, then body) and returns once it has closed.
    void ShowMe(qint64 id, qint64 kind, qint64 mode, const QByteArray &data, const QByteArray &name);
    void Set_O_Type();
    void BankList_Change();
    void EFT_TextChange();
    void WriteBut();
    void WriteComn();

    QLabel *DestID() const { return destId_; }
    QLineEdit *EFT() const { return eft_; }
    QTreeWidget *BankList() const { return list_; }
    QLineEdit *NameText() const { return name_; }
    QPushButton *CancelB() const { return cancel_; }
    QPushButton *WriteB() const { return write_; }
    QTimer *TimerStart() const { return timer_; }

private:
    QLabel *destId_ = nullptr;
    QLineEdit *eft_ = nullptr;
    QTreeWidget *list_ = nullptr;
    QLineEdit *name_ = nullptr;
    QPushButton *cancel_ = nullptr;
    QPushButton *write_ = nullptr;
    QTimer *timer_ = nullptr;
};

// The single instance: the open dialog, else a new one.
WriteObjDialog &WriteObj();
