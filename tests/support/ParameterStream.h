#pragma once
#include <optional>
#include <string>

#include "model/ModelSender.h"
#include "protocol/NRPN_Module.h"

// A built parameter message as the hex of its whole controller stream (every address controller,
// as after a message of another domain), the messages one after the other; "none" for no message.
std::string fullStream(const std::optional<NRPN_Module::Message> &message);
// The same for a message the model built, split into its pair as its sender does.
std::string fullStream(const std::optional<ModelSender::Parameter> &message);
