#pragma once
#include <QByteArray>
#include <QMetaObject>
#include <QWidget>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

// The developer window of the object protocol ("Object IO"): sends open requests for a typed
// kind and ID and shows the bytes sent; shows the image of every program, setup and FX chain the
// object receive stores, byte by byte from a chosen offset, beside a second view it can be
// compared with and searched against.
class DebugIOWindow : public QWidget
{
    Q_OBJECT
public:
    explicit DebugIOWindow(QWidget *parent = nullptr);

    // Shows the block in the object view from offset start and keeps it.
    void SetOB(const QByteArray &block, qint64 start);
    // The same for the second view.
    void SetPC(const QByteArray &block, qint64 start);

    void BevelButton1_Action();
    void ScrollBar1_ValueChanged();
    void BevelButton2_Action();
    void ScrollBO_ValueChanged();
    void ScrollP_ValueChanged();
    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton3_Action();
    // Configures the shared algorithm diagram from the first layer of stored program 1 and shows
    // the caption of each block's first control.
    void BevelButton4_Action();

    QScrollBar *ScrollBar1 = nullptr;
    QPushButton *BevelButton1 = nullptr, *BevelButton2 = nullptr, *BevelButton3 = nullptr, *BevelButton4 = nullptr;
    QComboBox *EType = nullptr;
    QLineEdit *EId = nullptr;
    QLabel *Stat = nullptr, *Stat1 = nullptr;
    QLineEdit *TextO = nullptr, *TextO1 = nullptr, *TextP = nullptr, *TextP1 = nullptr;
    QScrollBar *ScrollBO = nullptr, *ScrollP = nullptr;
    QLabel *OfsLabO = nullptr, *OfsLabP = nullptr, *OKLab = nullptr;
    QPushButton *PushButton1 = nullptr, *PushButton2 = nullptr, *PushButton3 = nullptr;
    std::array<QLabel *, 4> Cap{};

    QByteArray TESTOB;  // block of the object view
    QByteArray TESTOP;  // block of the second view

    // The leading decimal number of a text (0 when there is none).
    static qint64 leadingNumber(const QString &text);
    // "F0  07  ..." of at most 101 bytes from start; and the 100 bytes from start as characters.
    static QString hexLine(const QByteArray &block, qint64 start);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool readRequest(qint64 &kind, qint64 &id) const;
    void find(const QByteArray &pattern);
    QMetaObject::Connection feed_;
};

// The single instance, made on first use.
DebugIOWindow &DebugIO_Window();
