#pragma once
#include <QString>
#include <QtGlobal>

class ProgressView;

// The core of the transfer progress window: which request each action code starts, and the
// deferred action that runs once the requested data is in. The window (src/gui) shows the status
// line and stays modal; its close timer calls Actions.
namespace M_BAR_PN_Module {

// What the window asked for; read by Actions.
struct Request
{
    qint64 FunctionX = 0;
    qint64 RecType = 0;
    qint64 ChanX = 0;
    qint64 LayerX = 0;
    qint64 PrNo = 0;
};

// Starts the request of an action code on a fresh receive dispatcher, or as a single-object read
// of the object protocol, with the view as status line, progress bar and close timer. Sets the
// view's status to the code's caption; returns true when the code started a request.
bool Start(const Request &request, ProgressView *view);
// The deferred step: clears the dispatcher's pending record and runs the code's action.
void Actions(const Request &request);
// Off line (no MIDI output) nothing waits for the instrument: an action that can work on the
// editor's own edit buffers and store (the copies, the duplicate, the removals) runs at once, a
// plain receive tells the user that no instrument is connected. False when on line: the request
// is to be started as usual.
bool DoneOffLine(const Request &request);
// The copies, the duplicate and the layer removal; the objects area installs them at start-up
// (ViewRegistry).
class ProgressActions
{
public:
    virtual ~ProgressActions() = default;
    // False when the code is none of these.
    virtual bool ProgressAction(const Request &request) = 0;
};

}  // namespace M_BAR_PN_Module
