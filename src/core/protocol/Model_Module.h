#pragma once
#include <QtGlobal>

// The instrument model the editor talks to.
namespace Model_Module {

inline qint64 Model_ID = 15;     // SysEx model byte of every message
inline qint64 Device_ID = 0;     // SysEx device byte
inline bool OFF_LINE = false;    // set at start-up; every reader takes its off-line branch

}  // namespace Model_Module
