#pragma once
#include <QString>
#include <QtGlobal>

class SetupArrangeClass;

namespace SetupArrangementFile {

// The file dialogs' kind of a setup arrangement file (.vstp).
inline constexpr int kKind = 14;

// Writes the arrangement's setup (as setupId) with what it uses: through the save dialog, the name
// proposed, when asked or when no path is given, else to the path. False when nothing was saved:
// no setup arranged, an arrangement that may not be written, or a cancelled or failed write.
bool Save(SetupArrangeClass &arrangement, qint64 setupId, bool ask, const QString &nameOrPath);

}  // namespace SetupArrangementFile
