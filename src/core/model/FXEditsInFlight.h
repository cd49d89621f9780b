#pragma once
#include <QByteArray>
#include <vector>

// The edits of an effect block that an answer of the instrument may not hold yet. The instrument
// answers the requests for the block in turn and takes each edit as its message arrives, so an
// answer holds the edits whose messages left before its request did, and none that left after.
// An edit whose message has not left yet (the EQ and compressor go out as the whole block, on a
// timer) is laid over every answer until it leaves; one that has left is laid over the answers to
// the requests that were outstanding when it left.
class FXEditsInFlight
{
public:
    // A request for the block went out.
    void Asked() { ++requests_; }
    // Byte index of the block took value; sent: its message left at once, else it waits for the
    // block to be sent.
    void Edited(int index, qint64 value, bool sent);
    // The whole block left: the edits waiting for it went with it.
    void BlockSent();
    // An answer to a request arrived as block: the edits it predates are laid over it.
    void Answered(QByteArray &block);
    // The block is no longer this one's (another setup taken): no edit is laid over what comes
    // next. The requests outstanding are still answered.
    void ClearEdits() { edits_.clear(); }
    // The block is whole anew from elsewhere than the instrument: nothing is outstanding.
    void Reset();

private:
    struct Edit
    {
        int index;
        qint64 value;
        int answersBefore;  // answers still to come that predate it; kUnsent while it waits
    };
    static constexpr int kUnsent = -1;
    int requests_ = 0;  // requests not answered yet
    std::vector<Edit> edits_;
};
