#pragma once
#include <QString>

// While no MIDI output is open every edit would log a line per message it could not send; a
// musician turning a knob off line would bury the log. The first unsent message of a stretch is
// logged, the rest of the stretch is only counted. A stretch ends when an output opens or when
// nothing has been sent for QuietGap_ms.
namespace OffLineNotice {

// The pause after which the next unsent message starts a new stretch.
inline int QuietGap_ms = 3000;

// One message could not go out; what says which (logged only for the first of a stretch).
void NotSent(const QString &what);
// An output opened (or the tests start over): the next unsent message is logged again.
void Reset();
// Messages not sent in the running stretch, the logged one included.
int CountInStretch();

}  // namespace OffLineNotice
