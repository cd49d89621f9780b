#pragma once

// The mixer's read of all sixteen channels' program commons, one channel per reply.
namespace Mix_Module {

inline bool Mix_Rec_ON = false;

// While the mixer read is on, asks for the program common of the channel's edit buffer; the read
// ends once it has asked for channel 15.
void Request_Mixer(int channel);
// Starts the read: the flag is set and channel 0's program common is asked for.
void Start_Request_Mixer();

}  // namespace Mix_Module
