#pragma once

class SimInstrument;

// Teaches a simulated instrument the short commands (mode, program, setup, channel, FX box) and
// the edit-protocol delete: it acknowledges each with a 12-byte reply carrying the command byte
// (for a delete, the deleted object's header) and code 0, or faults.nackCode when set.
void AnswerCommands(SimInstrument &sim);
