/*
 * Logs the first unsent message of a stretch and counts the rest, reporting that count only when
 * the next stretch begins.
 */
#include "OffLineNotice.h"

#include <QElapsedTimer>

#include "app/Diagnostics.h"

namespace OffLineNotice {

namespace {
QElapsedTimer lastUnsent;
int inStretch = 0;
}  // namespace

void NotSent(const QString &what)
{
    const bool fresh = inStretch == 0 || !lastUnsent.isValid() || lastUnsent.elapsed() >= QuietGap_ms;
    lastUnsent.start();
    if (!fresh) {
        ++inStretch;
        return;
    }
    // A stretch of five reports four here, its first having been logged already; Reset drops the
    // count unreported.
    if (inStretch > 1)
        Diagnostics::log(QStringLiteral("%1 more messages were not sent while off line").arg(inStretch - 1));
    inStretch = 1;
    Diagnostics::log(what + QStringLiteral("; further messages are not sent until an output opens"));
}

void Reset()
{
    inStretch = 0;
    lastUnsent.invalidate();
}

int CountInStretch()
{
    return inStretch;
}

}  // namespace OffLineNotice
