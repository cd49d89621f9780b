/*
 * Hands out one static Hooks object, built on first use.
 */
#include "ModelHooks.h"

namespace ModelHooks {

Hooks &Installed()
{
    static Hooks hooks;
    return hooks;
}

}  // namespace ModelHooks
