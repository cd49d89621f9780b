#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>

// Waits for the instrument's answer to a store command. The write dialogs switch to the stored
// object and read it back only once the instrument has taken the store; a refusal or silence is
// told instead, and nothing else is sent.
namespace StoreAnswer {

struct Answer
{
    bool acknowledged = false;
    QString text;  // on failure: the instrument's error line, or the no-reply text
};

// Runs send, which sends one store command of the edit protocol for (type, id, where, idx), then
// runs the event loop until the instrument acknowledges or refuses that command, or stays silent
// for SpoolClass::ReplyTimeout_ms. The reply echoes idx (the FX chain's context, say), so the
// answer is matched on it too.
Answer Await(qint64 type, qint64 id, qint64 where, const std::function<void()> &send, qint64 idx = 0);

}  // namespace StoreAnswer
