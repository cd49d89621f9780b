#pragma once

class SimInstrument;

// Teaches a simulated instrument the short commands (mode, program, setup, channel, FX box), the
// edit-protocol delete and the master store: it acknowledges each with a 12-byte reply carrying the
// command byte (for a delete or store, the message's header) and code 0, or faults.nackCode when set.
void AnswerCommands(SimInstrument &sim);
