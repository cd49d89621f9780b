/*
 * Passes each line to Qt's log and keeps it in a list guarded by a mutex; at 2000 lines, one more
 * drops the oldest.
 */
#include "Diagnostics.h"

#include <QDebug>
#include <QMutex>

namespace {
constexpr int kMaxLines = 2000;
QMutex mutex;
QStringList kept;
}  // namespace

namespace Diagnostics {

void log(const QString &line)
{
    qInfo().noquote() << "vyx:" << line;
    QMutexLocker lock(&mutex);
    kept.append(line);
    if (kept.size() > kMaxLines)
        kept.removeFirst();
}

QStringList lines()
{
    QMutexLocker lock(&mutex);
    return kept;
}

void clear()
{
    QMutexLocker lock(&mutex);
    kept.clear();
}

}  // namespace Diagnostics
