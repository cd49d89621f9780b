#pragma once
#include <QByteArray>
#include <QtGlobal>

// The instrument model the editor talks to.
namespace Model_Module {

inline qint64 Model_ID = 15;     // SysEx model byte of every message
inline qint64 Device_ID = 0;     // SysEx device byte; nothing assigns it, so every message carries 0
inline bool OFF_LINE = false;    // set at start-up; every reader takes its off-line branch

// The message F0 07 model device type (id div 128) (id mod 128) where sub idx op, followed by
// data unchanged (data brings its own F7). Builds only; sends nothing.
QByteArray Dump_Print(qint64 id, qint64 type, qint64 where, qint64 sub, qint64 idx, const QByteArray &data,
                      qint64 op);
// The same message, sent at once through the model's sender to the instrument (and, when the
// option is on, to the virtual output); not queued, no reply awaited.
void Dump_Send(qint64 id, qint64 type, qint64 where, qint64 sub, qint64 idx, const QByteArray &data, qint64 op);

}  // namespace Model_Module
