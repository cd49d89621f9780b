#pragma once
#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <functional>
#include <memory>

class VirtualMidiPeer;

// A simulated Vyx instrument on a VirtualMidiPeer: it answers the identity request and
// acknowledges (or refuses) the edit-protocol messages the editor writes, as the instrument does.
// Replies reach the editor the way real ones do: posted to its input, seen once the event loop runs.
//
// Extending it (in files of your own beside this one): add a handler with addHandler(). Handlers
// are asked newest first; the first that returns true has answered the message. A handler answers
// through reply(), which applies the fault injection below. Messages no handler takes get the
// built-in answers: identity reply, acknowledgement of writes, an empty data reply to requests.
class SimInstrument
{
public:
    using Handler = std::function<bool(const QByteArray &message, SimInstrument &sim)>;

    explicit SimInstrument(VirtualMidiPeer &peer);
    ~SimInstrument();

    // What the instrument is.
    int model = 0x0F;  // byte 9 of the identity reply
    QByteArray version = "1.02";  // four characters; a three-character version ends in 00
    int device = 0;  // device ID it answers with

    // Fault injection.
    struct Faults
    {
        bool silent = false;  // answers nothing at all
        int nackCode = 0;  // error code for refused writes (0: every write is acknowledged)
        int nackWrite = -1;  // refuse only the write with this index (counted from 0); -1: all
        int sizeDelta = 0;  // data replies grow (positive) or lose (negative) this many data bytes
        int delay_ms = 0;  // replies leave this much later (a slow instrument)
        // A line that loses messages: of the object-protocol messages it receives or sends,
        // counted together from 1, the last dropRun of every dropEvery are lost (never seen by
        // the instrument, or never reaching the editor). 0: none is lost.
        int dropEvery = 0;
        int dropRun = 1;
        bool dropEditToo = false;  // edit-protocol messages are counted (and lost) as well,
                                   // by this fault and by the loss of answers below
        // A line that loses answers: of the object-protocol messages the instrument receives,
        // counted from 1, the last answerLossRun of every answerLossEvery are taken and acted on
        // as usual, but every reply to them is lost on the way back. 0: none is lost.
        int answerLossEvery = 0;
        int answerLossRun = 1;
    } faults;
    // Messages on the line so far, as faults.dropEvery counts them, and how many of them it lost.
    qint64 objectMessages = 0;
    int dropped = 0;
    // Messages received so far, as faults.answerLossEvery counts them, and how
    // many replies were lost after the instrument had acted.
    qint64 objectRequests = 0;
    int answersLost = 0;

    // A silence of the given length from now on: the instrument drops everything that reaches it
    // (it neither takes nor answers it) and sends nothing, a reply already on its way included.
    void FallSilent(int ms);
    bool InSilence() const { return !silence_.hasExpired(); }
    // What reached the instrument while it was silent, oldest first.
    QList<QByteArray> lostInSilence;

    void addHandler(Handler handler);
    // Sends one reply to the editor, applying the delay (silence is applied before handlers run).
    void reply(const QByteArray &message);
    // A data reply (op 01) of the edit protocol answering the header of `request`, with payload
    // `data` (F7 appended), resized by faults.sizeDelta.
    QByteArray dataReply(const QByteArray &request, const QByteArray &data) const;
    // The acknowledgement (code 0) or error reply (code) of a message: its header with the code.
    QByteArray ackReply(const QByteArray &message, int code) const;

    // Every edit-protocol write received (op not 00, with data), oldest first.
    QList<QByteArray> writes;
    // Every message received, oldest first.
    QList<QByteArray> received;
    // Bytes of every reply sent so far (what the instrument puts on the wire).
    qint64 bytesSent = 0;

private:
    void onMessage(const QByteArray &message);
    // Counts a message on the line; true when faults.dropEvery loses it.
    bool lost(const QByteArray &message);
    // Counts a received message; true when faults.answerLossEvery loses its replies.
    bool answersLostFor(const QByteArray &message);
    bool builtIn(const QByteArray &message);
    void writeWireLog() const;

    VirtualMidiPeer &peer_;
    QList<Handler> handlers_;
    bool muted_ = false;  // the message being answered has its replies lost
    QDeadlineTimer silence_ { 0 };
    // Delayed replies die with the instrument, never reaching a peer a later test has replaced.
    std::unique_ptr<QObject> delayed_ = std::make_unique<QObject>();
};
