#pragma once
#include <QByteArray>

// The mixer's module: its two clipboards and its read of all sixteen channels' program commons,
// one channel per reply.
namespace Mix_Module {

inline bool Mix_Rec_ON = false;
// The channel whose program common the read waits for (-1: none). Only its reply carries the read
// on, so a read started again is not run twice by the replies still due from the first.
inline int Mix_Waiting = -1;
// How long the read waits for one reply before it gives up and says so.
inline int ReplyTimeoutMs = 3000;
// The read gave up and said so: an instrument that does not answer is told of once, not at every
// activation of the mixer, until a read is complete again or the mixer opens anew.
inline bool NoReplyTold = false;

// The all-channels clipboard (a mixer library record) and the single-channel clipboard (one
// channel block); neither outlives the run.
inline QByteArray COPY_MIXER;
inline QByteArray COPY_MIXER_CH;

// While the mixer read is on, asks for the program common of the channel's edit buffer; the read
// ends once it has asked for channel 15.
void Request_Mixer(int channel);
// Starts the read again from channel 0: the flag is set and channel 0's program common is asked
// for. Off line (no MIDI output) nothing is asked and the result is false: the mixer shows the
// edit buffers as they are.
bool Start_Request_Mixer();
// A channel's program common arrived: the read asks for the next one when this is the reply it
// waits for (any reply, when it waits for none in particular).
void ProgramCommonArrived(int channel);
// Stops the read and its timer without a word and forgets a told silence (tests, shut-down).
void Reset();

}  // namespace Mix_Module
