#pragma once
#include <QTimer>

#include "params/ParamDomainHandler.h"

// The master pages' half of the master domain (711): the value menus, the re-read of the master
// settings after a General MIDI switch, and the windows General MIDI closes.
class MasterDomainHandler : public ParamDomainHandler
{
public:
    void ShowMenu(QmSVirPRGCont &control, qint64 first, qint64 second, qint64 parameter, qint64 value,
        qint64 dx, qint64 dy) override;

    // Asks for the master MIDI block once, half a second from now.
    void StartReread();
    bool RereadPending() const { return TimerR.isActive(); }

    // Registers the handler for 711 and the answers to the core's window requests of General MIDI.
    static void Install();
    static MasterDomainHandler &instance();

private:
    MasterDomainHandler();
    QTimer TimerR;
};
