#pragma once
#include <memory>

class SpoolClass;

// The send queue the object senders fill. It belongs to the protocol, which releases its messages
// as the acknowledgements come in; it keeps the name it has among the store and write commands,
// where every sender reaches it.
namespace Write_Module {

// The current send queue; a sender replaces it by a new one, fills it and starts it.
inline std::shared_ptr<SpoolClass> SendSpool;
// True while a queue runs: acknowledgements release its next message only while it is set.
inline bool SendSpoolON = false;

}  // namespace Write_Module
