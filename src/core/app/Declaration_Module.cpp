/*
 * Turns a dialog's key text into a code by its first byte; an empty text counts as 0 and gives
 * -999.
 */
#include "Declaration_Module.h"

namespace Declaration_Module {

int Select_Key(const QByteArray &key)
{
    const int code = key.isEmpty() ? 0 : uchar(key.front());
    switch (code) {
    case 3:
    case 13:
        return 100;
    case 27:
        return 999;
    case 28:
    case 31:
        return -1;
    case 29:
    case 30:
        return 1;
    default:
        return -999;
    }
}

}  // namespace Declaration_Module
