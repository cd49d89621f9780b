#include "Notify.h"

Notify &Notify::instance()
{
    static Notify hub;
    return hub;
}
