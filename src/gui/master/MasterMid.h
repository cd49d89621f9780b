#pragma once
#include <QDialog>

class QPushButton;
class ParamPageCanvas;

// "MIDI Settings": the sixteen master MIDI transmit and receive settings on one drawn page and a
// "Close" button. Every activation asks the instrument for the master MIDI block, and every block
// that arrives while the window is open is shown; edits go out at once through the master domain.
// Closing asks the instrument for its channel. One instance, made hidden on first use.
class MasterMidWindow : public QDialog
{
    Q_OBJECT
public:
    explicit MasterMidWindow(QWidget *parent = nullptr);

    ParamPageCanvas *CMN_MSTmidi() const { return CMN_MSTmidi_; }
    QPushButton *ExitC() const { return ExitC_; }

    // Shows every setting again from the master values, in the instrument's block order.
    void DisplayMTR();
    // The order DisplayMTR repaints in.
    static const int kDisplayOrder[16];

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    ParamPageCanvas *CMN_MSTmidi_;
    QPushButton *ExitC_;
    QMetaObject::Connection blocks_;
};

// The one "MIDI Settings" window, made hidden on first use.
MasterMidWindow &MasterMid();
