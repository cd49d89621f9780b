#include "MidiTimer.h"

MidiTimer::MidiTimer(int period, int mode, QObject *parent) : QObject(parent)
{
    timer_.setInterval(period);
    connect(&timer_, &QTimer::timeout, this, &MidiTimer::fire);
    setMode(mode);
}

void MidiTimer::setMode(int mode)
{
    mode_ = (mode == Single || mode == Multiple) ? mode : Off;
    timer_.stop();
    if (mode_ != Off) {
        timer_.setSingleShot(mode_ == Single);
        timer_.start();
    }
}

void MidiTimer::fire()
{
    if (mode_ == Single) {
        // Off before the action runs, so the action may arm it again.
        mode_ = Off;
        timer_.stop();
    }
    emit Action(this);
}
