#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>

class SetupArrangeClass;

namespace SetupArrangementFile {

// The file dialogs' kind of a setup arrangement file (.vstp).
inline constexpr int kKind = 14;

// What an arrangement file (a setup arrangement, or a program arrangement when `program`) is not,
// in words for the user's message; empty when it reads whole. The file is its records back to back,
// the setup's (or the program's) first; each record is framed by its tags and four ID digits, its
// closer matching its opener, and holds an object of its kind that would read back as written (or
// the empty image of a missing one) with no record's tags inside it. Nothing but a setup record
// carries ID 0000, and no ID stands twice with different objects. The arrangement readers look
// records up by their tags; only a file that passes is theirs to read.
QString Damage(const QByteArray &text, bool program = false);

// Writes the arrangement's setup (as setupId) with what it uses: through the save dialog, the name
// proposed, when asked or when no path is given, else to the path. False when nothing was saved:
// no setup arranged, an arrangement that may not be written, one whose file would not read back
// (said, naming the object), or a cancelled or failed write.
bool Save(SetupArrangeClass &arrangement, qint64 setupId, bool ask, const QString &nameOrPath);

}  // namespace SetupArrangementFile
