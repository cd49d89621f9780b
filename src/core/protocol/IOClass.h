#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class ProgressView;

// The chunked object protocol (messages whose byte 4 is 5Ah, replies also 5Bh): the builders of
// every request, the send of a whole object onto the send queue, and the receive walk that reads
// stored objects one after another, chunk by chunk, into the object store.
//
// A receive is a walk over a range of IDs of one kind: open request, info reply (or refusal), read
// requests until the object is whole, store, next ID. Only one request is outstanding at a time;
// every request of the walk arms the retry timer (ClockWin::TimerRR), and every reply cancels it.
// One instance lives in ObjectModule::I_O_I.
class IOClass
{
public:
    IOClass();
    virtual ~IOClass();

    // --- State of the transfer.
    qint64 Ob_ID = 0;        // object worked on
    qint64 Ob_Type = 0;      // its kind code
    qint64 Ob_Len = 0;       // size field of the last reply
    qint64 Ob_Offs = 0;      // offset of the last read request or data reply
    qint64 Range_Hi = 0;     // last ID of the walk
    qint64 Range_Lo = 0;     // first ID of the walk; the progress bar counts from it
    qint64 Action_Type = 0;  // 0 none, 783 delete sent, 786 bank receive, 787 single receive
    qint64 RQ_Len = 0;       // kept from the start operation, not used
    QList<QByteArray> oName; // name of each object as its info reply gave it, by ID
    bool Receive_ON = false; // a walk runs: open requests go out only while it is set
    bool Controls_ON = false;
    qint64 Expected_Size = 0;  // size of the object being read; 0 when none is
    QByteArray RecBlock;     // pieces of an object read in chunks
    QString MES;             // "Done" once an open request has ended the walk
    qint64 mOb_Type = 0;     // kind and ID of the last open request (what a retry asks again)
    qint64 mOb_ID = 0;
    bool RepeatReq = false;  // a retry is armed
    int Repeats = 0;         // how often the pending object's open request went out again

    static constexpr qint64 kActionDelete = 783;
    static constexpr qint64 kActionBank = 786;
    static constexpr qint64 kActionOne = 787;

    // --- Entry points.
    // One complete reply, F0 to F7, from the receive dispatcher.
    virtual void Receive(const QByteArray &block);
    // Sends the open request of the walk (see the .cpp for when it goes out); "Done" past the range.
    QString Open_Object(qint64 type, qint64 id);
    // Sends the read request for the object worked on.
    QString Get_Opened_Obj(qint64 offset, qint64 size);
    void REQUEST_ROM_BANK(qint64 type, qint64 first, qint64 last, qint64 offset, qint64 length);
    void STOP_RECEIVE();
    // The starter's status line, progress bar and completion timer (closeAfter with the delay).
    void PREPARE_CONTROLS(ProgressView *view, int closeDelay_ms = 20);
    // Forgets the starter's controls without firing them (their window is going away); the walk
    // keeps Controls_ON until it stops.
    void DetachControls(ProgressView *view);
    // Sends an open request outside any walk; returns the bytes sent as hex text.
    QString Open_Object_Test(qint64 type, qint64 id);
    void REQUEST_ROM_ONE(qint64 type, qint64 first, qint64 last, qint64 offset, qint64 length);

    // --- Builders of the requests the editor queues or sends itself.
    QByteArray Format_Object(const QByteArray &chunk, qint64 offset, qint64 type, qint64 id) const;
    // Appends to Write_Module::SendSpool the messages that write one object to a stored ID:
    // prepare (empty caption, the kind code as its number), write chunks of at most
    // ObjectModule::Chunk_Size_OUT raw bytes and save (each with the caption and -1).
    void SPOOL_OBJECT(const QByteArray &data, const QByteArray &name, qint64 type, qint64 id,
                      const QString &caption);
    QByteArray PPREPARE_OBJECT(qint64 type, qint64 id, qint64 size, const QByteArray &name) const;
    QByteArray SAVE_OBJECT_AS(qint64 type, qint64 id, const QByteArray &name) const;
    QByteArray SAVE_OBJECT(qint64 type, qint64 id) const;
    QByteArray DELETE_OBJECT(qint64 type, qint64 id);
    void Clean_Object(qint64 type, qint64 id);
    void SEND_ONE(const QByteArray &, qint64, qint64, const QByteArray &) {}
    void RepeatReqest();
    void RepeatReqestCancel();

    // The instrument acknowledged a message: the send queue may release its next one.
    void Resp_Dack(const QByteArray &reply);

    // The text shown when a walk gives up on a silent instrument.
    static QString noReplyText();
    // The status line of the object being received: "Receiving... 0012  name".
    QString receivingText(qint64 id) const;

private:
    void Resp_Nack(const QByteArray &reply);
    void Resp_Info(const QByteArray &reply);
    void Receive_Load(const QByteArray &reply);
    static qint64 MakeCheckSum(const QByteArray &block);

    void startReceive(qint64 action, qint64 type, qint64 first, qint64 last, qint64 offset, qint64 length);
    void nextObject();
    void finishObject();
    void storeObject(const QByteArray &object);
    void askChunk(qint64 offset, qint64 size);
    void badPiece(const QString &report);
    void setStatus(const QString &text);
    void setProgress(qint64 id);
    // The reply names the object the receive works on; after a stop too, so that the answer to
    // the request in flight at the stop still brings its object in.
    bool awaited(qint64 type, qint64 id) const;
    // A bank or single-object receive is running.
    bool walking() const;
    // The reply is long enough to name a kind and an ID, and names the object the walk waits for.
    bool namesAwaited(const QByteArray &reply) const;

    ProgressView *view_ = nullptr;
    int closeDelay_ = 20;
    QString status_;             // what the status line shows now
    bool chunked_ = false;       // the object worked on is read in chunks
    qint64 readOffset_ = 0;      // the read request in flight
    qint64 readSize_ = 0;
    bool readPending_ = false;   // a read request awaits its data (also for an object of 0 bytes)
    bool readAgain_ = false;     // the read in flight repeats a damaged piece
    qint64 deletedType_ = -1;    // the object a delete was sent for
    qint64 deletedId_ = -1;
    QStringList refusals_;       // refusals of the walk other than "no such object"
};
