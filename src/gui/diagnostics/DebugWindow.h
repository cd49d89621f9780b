#pragma once
#include <QByteArray>
#include <array>

#include "DevWindow.h"

class QLineEdit;
class QScrollBar;
class QSlider;
class QTreeWidget;

// "Debug": the traffic monitor. SysEx messages sent and received, one row each with their bytes
// and what they are, and parameter messages sent, one row each with their eight fields. It keeps
// the bytes of every SysEx row, so one byte of the chosen message can be changed and the message
// sent again.
class DebugWindow : public DevWindow
{
    Q_OBJECT
public:
    DebugWindow();
    ~DebugWindow() override;

    static constexpr int kSlots = 1001;

    void RecSysex(const QByteArray &message);
    void TrnSysex(const QByteArray &message);
    void PrintNRPN(qint64 channel, qint64 dom, qint64 lay, qint64 seg, qint64 ins, qint64 pag, qint64 msb,
                   qint64 lsb);
    void ChangeDescription(const QString &text);
    void ResizeMe();

    void ListSysex_Change();
    void SliderV_ValueChanged();
    void EditV_KeyDown(int key);
    void BevelButton6_Action();

    QTreeWidget *ListSysex = nullptr;
    QTreeWidget *ListNRPN = nullptr;
    QPushButton *BevelButton1 = nullptr, *BevelButton2 = nullptr, *BevelButton3 = nullptr, *BevelButton6 = nullptr;
    QScrollBar *SB = nullptr;
    QSlider *SliderV = nullptr;
    QLabel *STNo = nullptr, *StatV = nullptr;
    QLineEdit *EditV = nullptr;

    std::array<QByteArray, kSlots> SysRRR;
    qint64 Togg = 0;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closing() override;

private:
    void addSysex(bool received, const QByteArray &message);
    // The slot of the chosen SysEx row, or null when none is chosen or its slot is empty.
    QByteArray *chosenSlot();
};
