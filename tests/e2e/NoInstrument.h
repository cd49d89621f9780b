#pragma once
#include <QPair>
#include <QString>

#include "midi/VirtualMidiBackend.h"

// A session whose remembered ports lead to something other than the instrument: the editor starts
// off line, and no request it sends is answered.
template <class Session> class NoInstrument : public Session
{
protected:
    QPair<QString, QString> plugInInstrument() override
    {
        this->backend = &VirtualMidiBackend::install();
        this->peer = &this->backend->addPeer(QStringLiteral("Something else"));
        return { Session::kInstrument, Session::kInstrument };
    }
};
