#pragma once
#include <QAbstractTableModel>
#include <QDialog>
#include <QStringList>

#include "librarian/ObjSelect.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class VyxClass;

// The rows of the destination picker: one per ID of a kind's range, with what the store holds
// there and, in italics, the arrangement object that is going to that ID.
class ObjSelectModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Fills the rows for the kind label from the store and the arrangement's destinations.
    void fill(VyxClass *store, const SetupArrangeClass &arrangement, const QString &kind);
    QString objectText(int row) const
    {
        return row >= 0 && row < objects_.size() ? objects_[row] : QString();
    }
    QString destinationText(int row) const
    {
        return row >= 0 && row < destinations_.size() ? destinations_[row] : QString();
    }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList objects_;
    QStringList destinations_;
};

// The destination picker: a modal dialog listing every ID of a kind. It answers the selected ID,
// -1 for Cancel, the ID + 10000 to number a run of objects from it, 777777 to give every object
// an empty ID. It changes nothing itself.
class ObjSelectDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ObjSelectDialog(QWidget *parent = nullptr);

    qint64 ShowMe(SetupArrangeClass &arrangement, const QString &kind, qint64 present, const QString &name);

    qint64 NewDest = 0;
    bool gonX = false;

    QLabel *NewD() const { return newD_; }
    QLabel *CurD() const { return curD_; }
    QLineEdit *EFT() const { return eft_; }
    QTableView *ListB() const { return list_; }
    ObjSelectModel *Model() const { return model_; }
    QPushButton *SeqUU() const { return seqUU_; }
    QPushButton *SeqP() const { return seqP_; }
    QPushButton *CanP() const { return canP_; }
    QPushButton *SelP() const { return selP_; }

    // The leading number of a text, cut toward zero; 0 when it does not begin with one.
    static qint64 LeadingNumber(const QString &text);
    // Builds the rows without running the dialog (what ShowMe does before it waits).
    void Prepare(SetupArrangeClass &arrangement, const QString &kind, qint64 present, const QString &name);

    // Installs the dialog as the arrangement engine's picker.
    static void Install();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void selectionChanged();
    void textChanged(const QString &text);
    void finish(qint64 result);
    void selectRow(int row);

    QLabel *newD_ = nullptr;
    QLabel *curD_ = nullptr;
    QLineEdit *eft_ = nullptr;
    QTableView *list_ = nullptr;
    ObjSelectModel *model_ = nullptr;
    QPushButton *seqUU_ = nullptr;
    QPushButton *seqP_ = nullptr;
    QPushButton *canP_ = nullptr;
    QPushButton *selP_ = nullptr;
};

// The open picker, or a new one.
ObjSelectDialog &ObjSelect_Window();
