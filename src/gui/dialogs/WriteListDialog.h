#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// What the write-object and write-FX-chain dialogs share: the destination caption and ID, the
// typed ID, the list of every ID with its stored name, the name field and the Cancel and Write
// buttons, and the way a chosen row and a typed ID follow each other. PNX is the ID chosen.
class WriteListDialog : public QDialog
{
    Q_OBJECT
public:
    qint64 PNX = 0;
    bool gonX = false;

    void BankList_Change();
    void EFT_TextChange();

    QLabel *DestID() const { return destId_; }
    QLineEdit *EFT() const { return eft_; }
    QTreeWidget *BankList() const { return list_; }
    QLineEdit *NameText() const { return name_; }
    QPushButton *CancelB() const { return cancel_; }
    QPushButton *WriteB() const { return write_; }

protected:
    // The frame, the destination caption and ID (showing destination), the typed ID and the list.
    WriteListDialog(QWidget *parent, const QString &name, const QString &title, const QString &destination);
    // The name caption and field with their top at nameTop, and Cancel (at cancelLeft) and Write;
    // then the tab order and the list's, the field's and Cancel's connections. Write's own action
    // is the dialog's to connect.
    void AddNameAndButtons(int nameTop, int cancelLeft, int buttonPoints);
    // Escape leaves the dialog open: Cancel has no key.
    void keyPressEvent(QKeyEvent *event) override;

    QLabel *destId_ = nullptr;
    QLineEdit *eft_ = nullptr;
    QTreeWidget *list_ = nullptr;
    QLineEdit *name_ = nullptr;
    QPushButton *cancel_ = nullptr;
    QPushButton *write_ = nullptr;
};
