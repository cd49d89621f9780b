#pragma once
#include <QByteArray>
#include <QDialog>

#include "controls/ListingText.h"

class QComboBox;
class QLabel;
class QLineEdit;
class PBarClass;
class QPushButton;
class QTreeWidget;
class SetupArrangeClass;

// The write-program dialog: the user picks a program ID by bank and row or by typing it, and the
// name and main category to store under. Mode 2 stores the current channel's edit buffer there,
// switches the channel to it and reads it back; modes 987 and 988 only hand the choice to the
// arrangement of the program arrangement window or of the whole-instrument data window. Modal;
// one instance, gone once closed.
class WritePRGDialog : public QDialog
{
    Q_OBJECT
public:
    explicit WritePRGDialog(QWidget *parent = nullptr);

    qint64 TypeX = 0;
    qint64 BankX = 0;
    qint64 ProgX = 1;
    qint64 C_Cat = 0;
    bool Usage = false;
    qint64 LastChecked = 0;
    bool gon = false;
    bool gonX = false;

    // Sets the dialog up for a mode with id as the target and returns once it has closed.
    void ShowMe(qint64 id, qint64 mode, const QByteArray &name, qint64 category);
    // Refills the name and the category from the current channel's edit buffer.
    void Prog_Set(const QByteArray &name, qint64 category);
    qint64 Target() const;

    void BankMenu_Change();
    void BankList_Change();
    void EFT_TextChange();
    void CatMainMenu_Change();
    void MoreB_Action();
    void RefreshB_Action();
    void WriteB_Action();

    QComboBox *BankMenu() const { return bankMenu_; }
    QLineEdit *EFT() const { return eft_; }
    QLabel *DestID() const { return destId_; }
    QTreeWidget *BankList() const { return list_; }
    QLineEdit *NameText() const { return name_; }
    QComboBox *CatMainMenu() const { return catMenu_; }
    QPushButton *MoreB() const { return more_; }
    QPushButton *CancelB() const { return cancel_; }
    QPushButton *WriteB() const { return write_; }
    QLabel *StatCap1() const { return statCap_; }
    PlainListing *EditF() const { return editF_; }
    QPushButton *RefreshB() const { return refresh_; }

protected:
    void done(int result) override;
    // Escape leaves the dialog open: Cancel has no key.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fillMenus();
    void listUsage(qint64 id);
    SetupArrangeClass *arrangement() const;

    QComboBox *bankMenu_ = nullptr;
    QLineEdit *eft_ = nullptr;
    QLabel *destId_ = nullptr;
    QTreeWidget *list_ = nullptr;
    QLineEdit *name_ = nullptr;
    QComboBox *catMenu_ = nullptr;
    QPushButton *more_ = nullptr;
    QPushButton *cancel_ = nullptr;
    QPushButton *write_ = nullptr;
    PBarClass *bar_ = nullptr;
    QLabel *statCap_ = nullptr;
    PlainListing *editF_ = nullptr;
    QPushButton *refresh_ = nullptr;
    bool writing_ = false;
};

// The single instance: the open dialog, else a new one.
WritePRGDialog &WritePRG();
