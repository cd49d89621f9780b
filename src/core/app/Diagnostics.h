#pragma once
#include <QString>
#include <QStringList>

// The diagnostics log: dropped messages, swallowed errors, sends with no port.
// Lines go to the Qt message log and are kept in memory for the developer windows and tests.
namespace Diagnostics {

void log(const QString &line);
// The lines logged so far in this run (bounded: the oldest are dropped first).
QStringList lines();
void clear();

}  // namespace Diagnostics
