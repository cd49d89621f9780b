#pragma once

// Follow-up steps that wait for the instrument's next acknowledgement. Only the pending code and
// its release live here so far; the steps themselves come with the edit-protocol commands.
namespace Opcode_Module {

// Code of the step that waits for the next acknowledgement; 0 (or below) means none.
inline int ACK_OPCODE = 0;

// Runs the pending step with the fields of the acknowledgement; the pending code is cleared first.
void ACK_ACTION(int id, int type, int where, int sub, int idx, int code);

}  // namespace Opcode_Module
