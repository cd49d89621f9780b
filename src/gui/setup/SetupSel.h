#pragma once
#include <QString>
#include <functional>

// The setup chooser window. ShowMe(mode) opens it, not modally; with mode "M" a chosen setup
// becomes master parameter 42 ("Control Multi"). The window installs it; until it does, nothing
// opens.
namespace SetupSel {

inline std::function<void(const QString &mode)> ShowMe;

}  // namespace SetupSel
