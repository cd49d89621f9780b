#pragma once
#include "dialogs/M_REC.h"
#include "dialogs/M_TRN.h"

// The receive and transmit dialogs as the menus open them; both return once the dialog has closed.
inline void M_REC_ShowMe(qint64 code, qint64 bank, qint64 mode)
{
    M_REC().ShowMe(code, bank, mode);
}
inline void M_TRN_ShowMe(qint64 code, qint64 bank)
{
    M_TRN().ShowMe(code, bank);
}
