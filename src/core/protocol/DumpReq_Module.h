#pragma once

// Dump requests: ask the instrument to send an object or a block.
namespace DumpReq_Module {

// The master volume/program block: the current program of every channel.
void ASK_MASTER_VOLP();

}  // namespace DumpReq_Module
