#pragma once
#include <QStringList>

#include "app/Diagnostics.h"

// True when the editor's JACK client was told of overrun periods (since the diagnostics log was last
// cleared). A server that runs late (a machine loaded past its cores, no real-time scheduling) runs
// the next period before every client has read the last one, and the MIDI of that period is lost
// inside the server, which no client can prevent. A real-port test whose message went missing then
// cannot tell anything about the editor, and says so instead of failing.
inline bool jackOverran()
{
    return Diagnostics::lines().join('\n').contains(QLatin1String("JACK periods overrun"));
}

inline constexpr const char *kLostInJack
    = "the JACK server overran periods meanwhile: their MIDI is lost inside the server";
