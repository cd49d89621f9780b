/*
 * Provides the single signal hub, created at the first instance() call.
 */
#include "Notify.h"

#include <QMetaMethod>

Notify &Notify::instance()
{
    static Notify hub;
    return hub;
}

bool Notify::BlockControlsTaken() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&Notify::layerBlockControlEdited));
}
