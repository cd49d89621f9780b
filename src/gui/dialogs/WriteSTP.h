#pragma once
#include <QByteArray>
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class SetupArrangeClass;

// The write-setup dialog: the user picks a setup ID from the list of all 2560 or by typing it, and
// the name to store under. Mode 11 stores the setup edit buffer there, switches to it, reads it
// back and selects it in the setup browser; modes 987 and 988 only hand the choice to the
// arrangement of the setup arrangement window or of the whole-instrument data window. Modal; one
// instance, gone once closed.
class WriteSTPDialog : public QDialog
{
    Q_OBJECT
public:
    explicit WriteSTPDialog(QWidget *parent = nullptr);

    qint64 TypeX = 0;
    qint64 C_SetNo = 0;
    bool gonX = false;

    // Fills the dialog and returns once it has closed. Mode 11 starts at the current setup, the
    // arrangement modes at id; the last argument is not used.
    void ShowMe(qint64 id, qint64 mode, const QByteArray &name, qint64 unused);
    void BankList_Change();
    void EFT_TextChange();
    void Write_Action();

    QLineEdit *EFT() const { return eft_; }
    QTreeWidget *BankList() const { return list_; }
    QLabel *DestID() const { return destId_; }
    QLineEdit *NameText() const { return name_; }
    QPushButton *CancelB() const { return cancel_; }
    QPushButton *WriteB() const { return write_; }

protected:
    void done(int result) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    SetupArrangeClass *arrangement() const;

    QLineEdit *eft_ = nullptr;
    QTreeWidget *list_ = nullptr;
    QLabel *destId_ = nullptr;
    QLineEdit *name_ = nullptr;
    QPushButton *cancel_ = nullptr;
    QPushButton *write_ = nullptr;
    bool writing_ = false;
};

// The single instance: the open dialog, else a new one.
WriteSTPDialog &WriteSTP();
