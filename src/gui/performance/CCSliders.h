#pragma once
#include <QTimer>
#include <QWidget>
#include <array>

#include "params/ParameterANY.h"

class QLabel;
class QLineEdit;

// "Controller Sliders": nine vertical sliders sending and following the drawbar controllers 12,
// 13 and 22-28 on the window's channel, which the channel label shows and chooses. The values
// live in the editor-wide controller table (Vyx_MIDI_Module::CC_DATA). Destroyed when closed.
class CCSlidersWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSliders = 9;
    static constexpr int kControllers[kSliders] = { 12, 13, 22, 23, 24, 25, 26, 27, 28 };

    // One slider: a vertical ParameterANY with its own channel and controller.
    class ParS : public ParameterANY
    {
    public:
        ParS(int index, QWidget *parent);
    };

    CCSlidersWindow();
    ~CCSlidersWindow() override;

    qint64 M_Channel = 0;
    bool NoDump = false;

    ParS *Slider(int i) const { return pars_[size_t(i)]; }
    QLabel *MIDIbox() const { return midiBox_; }
    QLineEdit *CloseField() const { return closeField_; }
    QTimer &TimCC() { return timCC_; }
    bool Closed() const { return closed_; }

    void ShowMe();
    void SetSliders();
    void ParS_ValueChanged(ParS *slider, qint64 value);
    // The channel menu under the label; a dismissed menu keeps the channel.
    void MIDIbox_MouseDown();
    // An incoming or sent controller on a channel: moves the slider of that controller when the
    // channel is the sliders'.
    void Follow(int channel, int controller, int value);
    void TimCC_Action();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void Event_Activate();
    // Gives every slider the window's channel and loads them.
    void takeChannel();
    QImage letterStrip() const;
    QImage captionStrip() const;

    std::array<ParS *, kSliders> pars_ {};
    QLabel *midiBox_ = nullptr;
    QLabel *canH_ = nullptr;
    QLabel *canH1_ = nullptr;
    QLineEdit *closeField_ = nullptr;
    QTimer timCC_;
    bool closed_ = false;
};

// The window's single instance, made when there is none.
CCSlidersWindow &CCSliders();
