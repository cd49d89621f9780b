#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>

class ProgressView;

// The core of the deferred action window: it has the instrument send data again (a read sequence
// of the receive dispatcher) and then runs one named action on the fresh data.
namespace M_REC_SM_Module {

struct Request
{
    QString FunctionX;   // "AddLib", "LMix", "saveas", "RemLay" or "LoadToPrgLoader"
    qint64 RecType = 0;  // 205 a channel's whole program, 502 the FX chain being edited
    qint64 ChanX = 0;
    qint64 LayerX = 0;
    qint64 PrNo = 0;
};

// A named action, run on the fresh data. The areas that own them install them at start-up
// (ViewRegistry), each under an interface of its own.
class DeferredAction
{
public:
    virtual ~DeferredAction() = default;
    virtual void Run(const Request &request) = 0;
};
// "saveas" saves the object just received again (record type 5 a stored program, 205 a channel's
// program, 9 a stored setup, 502 the FX chain being edited, its ID in PrNo) through the file
// dialogs; installed for the data files.
class SaveAsAction : public DeferredAction
{
};
// "LMix" puts the layer mixer's effect and output columns in again.
class LMixAction : public DeferredAction
{
};
// "RemLay" removes the layer from the channel's program.
class RemLayAction : public DeferredAction
{
};
// "AddLib" adds the channel's program to the program library.
class AddLibAction : public DeferredAction
{
};
// "LoadToPrgLoader" hands the channel's freshly received program to the program arrangement
// window, which the GUI registers (ViewRegistry).
class ProgramLoaderView
{
public:
    virtual ~ProgramLoaderView() = default;
    virtual void LoadToPrgLoader(const Request &request) = 0;
};

// Replaces the dispatcher by a fresh one and starts the read with the view as status line,
// progress bar and close timer.
void Start(const Request &request, ProgressView *view);
// The dispatcher's pending record is cleared (no further part asked, no timer armed).
void Cancel();
// The timer's step: clears the pending record and runs the action.
void Actions(const Request &request);
// Off line (no MIDI output) nothing is asked: the action runs at once on what the editor holds.
// False when on line.
bool DoneOffLine(const Request &request);

}  // namespace M_REC_SM_Module
