#pragma once
#include <QObject>
#include <QTimer>

// A timer with the system's three modes: off, single (fires once, one period after being armed)
// and multiple (fires every period until set off). Setting single or multiple (re)arms it.
class MidiTimer : public QObject
{
    Q_OBJECT
public:
    enum Mode { Off = 0, Single = 1, Multiple = 2 };

    explicit MidiTimer(int period, int mode = Off, QObject *parent = nullptr);

    void setMode(int mode);
    int mode() const { return mode_; }
    int period() const { return timer_.interval(); }

    // One tick now, as if the period had run out (the timer's mode is updated the same way).
    // Tests drive timers with it instead of waiting.
    void fire();

signals:
    // The timer's action.
    void Action(MidiTimer *timer);

private:
    QTimer timer_;
    int mode_ = Off;
};
