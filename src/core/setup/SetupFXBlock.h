#pragma once
#include <QByteArray>

// The setup FX block (319 bytes: the channels' FX allocation, aux send levels and positions, the
// two aux chains with their overrides, the EQ and compressor, the channel outputs) as setup
// values: row 0 of New_SetupModule::STP_PAR, at 2000 + byte for the EQ and compressor and at the
// routing numbers 3000-3715.
namespace New_SetupModule {

// The block's values into row 0, in the instrument's order. A block too short for them is read
// only up to its end: the values whose bytes are missing keep what they held, the shortfall is
// reported, and the answer is false (the windows are then not refreshed from it).
bool APL_SetupEQCOMP(const QByteArray &block);

}  // namespace New_SetupModule
