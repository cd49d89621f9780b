#pragma once
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>

#include "SilenceWatch.h"

class QEventLoop;
class SpoolView;

// The send queue: complete SysEx messages sent one at a time, each released by the instrument's
// acknowledgement of the one before, in a modal progress window. Before a message goes out it is
// echoed into the receive dispatcher's edit handlers, so the edit buffers show what was sent.
// A sender makes a new queue in Write_Module::SendSpool, calls Add per message and then Start.
class SpoolClass : public std::enable_shared_from_this<SpoolClass>
{
public:
    SpoolClass();
    ~SpoolClass();

    QList<QByteArray> Item;     // the queued messages, F0 ... F7
    qint64 Count = 0;
    QList<QString> ItemDesc;    // one status-line description per message
    qint64 Pointer = 0;         // next message to send; while one is in flight, its index + 1
    bool Pause = false;         // pause request (the transfer window's Stop button)
    bool Paused = false;        // latched from Pause by the echo of every message
    QList<qint64> itemType;     // kind code of an object's first message, -1 or a sender's code
    SpoolView *WindX = nullptr; // the window the queue runs in (status line and progress bar)
    QString List;               // summary of a large queue by object kind (composed, not shown)

    // How long the queue waits for the reply to a message before it sends it again, or gives up;
    // 0 waits forever. The instrument answers a prepare, a chunk or a save within milliseconds,
    // and the receive side asks again after a second too: every loss on the line costs one such
    // wait, so a longer one only makes a lossy transfer crawl. An answer that comes later still
    // counts for the message sent again, and a save that went out twice is made good by Refused.
    static constexpr int kReplyTimeout_ms = 1000;
    static inline int ReplyTimeout_ms = kReplyTimeout_ms;
    // A line that drops a message now and then must not stop a send: an unanswered message goes
    // out again this many times, each after the reply time-out, before the queue gives up. An
    // object the instrument no longer holds open goes out again from its prepare as often.
    static constexpr int kRepeats = 3;

    void Add(const QByteArray &message, const QString &description, qint64 tag);
    void Send();
    // An acknowledgement came in: it releases the next message only when it names the one in
    // flight, so a late answer to a message that was sent again cannot release one early.
    void Acknowledged(const QByteArray &reply);
    // The reply names the message in flight (or no message is in flight to compare it with).
    bool NamesInFlight(const QByteArray &reply) const;
    // The instrument refused the message in flight (an object-protocol NACK). A refusal of a
    // message that went out again because its answer never came may only mean that the first
    // copy did arrive: a save heard twice finds its object closed already. That object goes out
    // again from its prepare, so it ends stored as sent; any other refusal halts the queue, whose
    // window shows it until the user ends the queue (a queue without a window ends and tells it).
    void Refused(const QByteArray &reply);
    void Finish();
    void Contin();
    void VyxERRORMESS(const QByteArray &reply);
    // Mode 0 large (transfer window), 1 small (small progress window), 2 mixed (transfer window
    // without its range fields). Returns when the queue has ended. Off line (no MIDI output) no
    // window shows and nothing waits: the messages go into the edit buffers as their echo would
    // and each acknowledged-action runs, so the editor's own store takes what was written.
    void Start(qint64 mode);

    // Runs action once the instrument has acknowledged the queued message of that index (0 = the
    // first added). A queue that stops early (refused, cancelled, silent) never runs the actions
    // of the messages it did not get through, so a sender can keep its own records in step with
    // what the instrument really took.
    void WhenAcknowledged(qint64 index, std::function<void()> action);

    // The user closed the window: the modal wait ends.
    void WindowClosed();
    // A newer queue takes the place of this one while it sends: it sends nothing more, stops
    // waiting, and a small window it runs in closes (the transfer window goes on with the newer
    // queue). What it did not get acknowledged stays out of the store.
    void Drop();
    // A window closed: every queue waiting in it stops waiting (also one a newer queue replaced).
    static void ViewClosed(SpoolView *view);
    // True while the queue waits in Start.
    bool isRunning() const { return loop_ != nullptr; }

    // The text shown when the instrument stays silent.
    static QString noReplyText();

private:
    void Clear();
    void Update(qint64 index);
    void UpdateOBJ(qint64 index);
    void StartLarge();
    void StartSmall();
    void StartMixed();
    void StartInTransferWindow(bool hideRange);
    void MakeList();
    void RunModal();
    void RunOffLine();
    void SendItem(qint64 index);
    void setStatus(const QString &text);
    void TimedOut();

    void RunAcknowledged(qint64 upTo);
    // Sends the object whose message is in flight again from its prepare; false when that is
    // not possible or was done too often for this object already.
    bool RestartObject();
    void SendFrom(qint64 index);

    std::map<qint64, std::function<void()>> onAcknowledged_;
    qint64 acknowledged_ = 0;   // messages below this index have been acknowledged
    int repeated_ = 0;          // how often the message in flight went out again
    qint64 restartedFrom_ = -1; // the prepare the last object sent again started from
    int restarts_ = 0;          // how often that object went out again
    bool bound_ = false;
    QEventLoop *loop_ = nullptr;
    SilenceWatch replyTimer_ { [this] { TimedOut(); } };
};
