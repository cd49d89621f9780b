#pragma once
#include <QtGlobal>

// The live messages of the setup's base and FX parameters, shared by the setup edit buffer and a
// stored setup's own parameter writes: they carry no setup ID and always reach the instrument's
// setup edit buffer.
namespace SetupParameterSends {

// Base parameter key (0-24). A key without a message of its own sends nothing: segment 0, page 0
// is another base parameter's address.
void Base(int key, qint64 value);
// FX byte index. The EQ and compressor bytes send nothing themselves: they arm the send of the
// edit buffer's whole FX block. A byte without a message of its own sends nothing. True when a
// message of its own went.
bool FX(int index, qint64 value);
// Whether FX byte index is one of those that go with the whole block.
bool GoesWithTheBlock(int index);

}  // namespace SetupParameterSends
