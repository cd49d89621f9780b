#pragma once
#include <QByteArray>
#include <QDialog>

class AlgGridClass;
class QLabel;
class QPushButton;

// The write-algorithm dialog: stores the current layer's algorithm on the instrument under an ID
// the user picks (mode 0), or picks an ID for the whole-instrument data window (mode 997). Modal;
// one instance; it counts as open (WindowOpen) while it is open.
class WriteAlgDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr qint64 kStore = 0;
    static constexpr qint64 kPickForDataFile = 997;

    explicit WriteAlgDialog(QWidget *parent = nullptr);

    QByteArray WriteAlgStr;  // the algorithm last pictured, packed
    qint64 ToAlg = 0;  // the destination ID
    qint64 TypeX = 0;  // the mode

    // Prepares the dialog for a suggested ID and a mode and returns once it has closed.
    void ShowMe(qint64 id, qint64 mode);
    // Pictures a packed algorithm block.
    void SetAlg(const QByteArray &block);
    void AlgGrid_ValueChanged(qint64 row);
    void WriteB_Action();
    // True when the key was taken.
    bool Event_KeyDown(const QByteArray &key);

    AlgGridClass *AlgGrid() const { return grid_; }
    QPushButton *WriteB() const { return write_; }
    QPushButton *CancelB() const { return cancel_; }
    QLabel *DestCap() const { return destCap_; }
    QLabel *DestID() const { return destId_; }
    QLabel *AlgPic() const { return pic_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;

private:
    void prepare(qint64 id, qint64 mode);

    AlgGridClass *grid_ = nullptr;
    QPushButton *write_ = nullptr;
    QPushButton *cancel_ = nullptr;
    QLabel *destCap_ = nullptr;
    QLabel *destId_ = nullptr;
    QLabel *pic_ = nullptr;
};

// The single instance: the open dialog, else a new one.
WriteAlgDialog &WriteAlg();
