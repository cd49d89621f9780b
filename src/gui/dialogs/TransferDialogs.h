#pragma once
#include "app/StandInWindow.h"

// The receive and transmit dialogs; both are modal.
inline StandInWindow &M_REC() { return StandInWindow::Named(QStringLiteral("M_REC")); }
inline StandInWindow &M_TRN() { return StandInWindow::Named(QStringLiteral("M_TRN")); }

inline void M_REC_ShowMe(qint64 type, qint64 bank, qint64 flag)
{
    M_REC().setProperty("RecType", type);
    M_REC().setProperty("Bank", bank);
    M_REC().setProperty("Flag", flag);
    M_REC().ShowModal();
}
inline void M_TRN_ShowMe(qint64 type, qint64)
{
    M_TRN().setProperty("TrnType", type);
    M_TRN().ShowModal();
}
// The transmit dialog proposing a range of IDs (a bank) in place of its preset range.
inline void M_TRN_ShowRange(qint64 type, qint64 first, qint64 last)
{
    M_TRN().setProperty("RangeFirst", first);
    M_TRN().setProperty("RangeLast", last);
    M_TRN_ShowMe(type, 0);
}
