/*
 * Keeps a list of pending sends, one per key, which Hold fills and Resume empties.
 */
#include "HeldEdits.h"

#include <QList>
#include <utility>

#include "Declaration_Module.h"
#include "Diagnostics.h"

namespace HeldEdits {

namespace {

struct Held
{
    QString key;
    std::function<void()> send;
};

QList<Held> &held()
{
    static QList<Held> list;
    return list;
}

}  // namespace

void Hold(const QString &key, std::function<void()> send)
{
    for (Held &h : held()) {
        if (h.key == key) {
            // The entry keeps its place: holding A, B, then A again sends the newer A before B.
            h.send = std::move(send);
            return;
        }
    }
    held().append({ key, std::move(send) });
}

void Resume()
{
    Declaration_Module::GONOT = false;
    // The list is emptied before any send runs, so a send that calls Hold cannot alter the list
    // being walked.
    const QList<Held> due = std::exchange(held(), {});
    if (!due.isEmpty())
        Diagnostics::log(QStringLiteral("%1 edit(s) made while the MIDI ports were set now sent").arg(due.size()));
    for (const Held &h : due)
        if (h.send)
            h.send();
}

int Count()
{
    return int(held().size());
}

void Forget()
{
    held().clear();
}

}  // namespace HeldEdits
