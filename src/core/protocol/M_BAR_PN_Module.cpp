/*
 * Turns an action code into a read from the instrument and later runs the action that needed the
 * data. Start looks the code up in one table, whose row decides between a dispatcher sequence and
 * a single-object read; Actions is the second half, called once the data is in. DoneOffLine is the
 * way round Start when there is no MIDI output, and goes straight to Actions. The paths share the
 * global dispatcher, which Start and DoneOffLine reset before anything else.
 */
#include "M_BAR_PN_Module.h"

#include <algorithm>

#include "FIFOClass.h"
#include "IOClass.h"
#include "ObjectKinds.h"
#include "ObjectModule.h"
#include "app/ViewRegistry.h"
#include "app/Diagnostics.h"
#include "app/ProgressView.h"
#include "app/UserInterface.h"
#include "midi/MIDI_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxProgClass.h"
#include "model/VyxSetupClass.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"

namespace M_BAR_PN_Module {

namespace {

enum class Arg { Zero, Chan, Layer };
enum class Road { Dispatcher, Object };

struct Row
{
    // Places a row does not need hold -1; a row with several codes starts the same read for each
    // of them.
    qint64 codes[4];
    const char *caption;  // null: the status line is left as it is
    Road road;
    int kind;             // object protocol: the kind read
    // Object rows carry Zero here, but Start does not read these two for them.
    Arg i, j;             // dispatcher: the two values handed to StartRec
};

// In the window's order: the first row that holds the code is taken.
constexpr Row kRows[] = {
    {{340, -1, -1, -1}, "Removing Layer...", Road::Dispatcher, 0, Arg::Zero, Arg::Chan},
    {{341, -1, -1, -1}, "Removing Zone...", Road::Dispatcher, 0, Arg::Zero, Arg::Zero},
    {{342, -1, -1, -1}, "Removing FX Box...", Road::Dispatcher, 0, Arg::Chan, Arg::Layer},
    {{1011, -1, -1, -1}, "Copying Layer...", Road::Dispatcher, 0, Arg::Chan, Arg::Layer},
    {{4011, -1, -1, -1}, "Duplicating Layer...", Road::Dispatcher, 0, Arg::Chan, Arg::Layer},
    {{1012, -1, -1, -1}, "Copying Zone...", Road::Dispatcher, 0, Arg::Chan, Arg::Layer},
    {{1013, -1, -1, -1}, "Copying FX Box...", Road::Dispatcher, 0, Arg::Chan, Arg::Layer},
    {{1201, -1, -1, -1}, "Copying Program..", Road::Dispatcher, 0, Arg::Zero, Arg::Chan},
    {{1202, -1, -1, -1}, "Copying Setup...", Road::Dispatcher, 0, Arg::Zero, Arg::Zero},
    {{1200, -1, -1, -1}, "Copying FX Chain...", Road::Dispatcher, 0, Arg::Chan, Arg::Layer},
    {{4010, -1, -1, -1}, "Receiving Setup...", Road::Dispatcher, 0, Arg::Zero, Arg::Zero},
    {{4020, -1, -1, -1}, "Receiving Program...", Road::Dispatcher, 0, Arg::Zero, Arg::Chan},
    {{4040, -1, -1, -1}, "Receiving FX Chain...", Road::Dispatcher, 0, Arg::Chan, Arg::Layer},
    {{506, 2008, 3002, 403}, "Receiving Program...", Road::Object, ObjectKinds::kProgram, Arg::Zero, Arg::Zero},
    {{508, 2009, 3003, 402}, "Receiving Setup...", Road::Object, ObjectKinds::kSetup, Arg::Zero, Arg::Zero},
    {{501, 207, 3001, 404}, "Receiving FX Chain...", Road::Object, ObjectKinds::kFXChain, Arg::Zero, Arg::Zero},
    {{509, -1, -1, -1}, "Receiving FX Song...", Road::Object, ObjectKinds::kSong, Arg::Zero, Arg::Zero},
    {{503, -1, -1, -1}, nullptr, Road::Object, ObjectKinds::kIntonation, Arg::Zero, Arg::Zero},
    {{505, -1, -1, -1}, nullptr, Road::Object, ObjectKinds::kVelocityPattern, Arg::Zero, Arg::Zero},
    {{504, -1, -1, -1}, nullptr, Road::Object, ObjectKinds::kShiftPattern, Arg::Zero, Arg::Zero},
    {{507, -1, -1, -1}, "Receiving Sample...", Road::Object, ObjectKinds::kSample, Arg::Zero, Arg::Zero},
    {{502, -1, -1, -1}, "Receiving Keymap...", Road::Object, ObjectKinds::kKeyMap, Arg::Zero, Arg::Zero},
    {{500, -1, -1, -1}, nullptr, Road::Object, ObjectKinds::kAlgorithm, Arg::Zero, Arg::Zero},
};

// Null for a code no row holds, which Start reports as false.
const Row *find(qint64 code)
{
    for (const auto &row : kRows)
        for (qint64 c : row.codes)
            if (c == code)
                return &row;
    return nullptr;
}

// Picks the request's field at run time, so the table can stay constant; Zero takes the default
// branch.
qint64 value(Arg a, const Request &r)
{
    switch (a) {
    case Arg::Chan: return r.ChanX;
    case Arg::Layer: return r.LayerX;
    default: return 0;
    }
}

}  // namespace

// Codes whose only job is to bring the instrument's data in: off line there is nothing to do.
constexpr qint64 kReceiveOnly[] = { 4010, 4020, 4040, 506, 508, 501, 509, 503, 505, 504, 507, 502, 500 };

bool DoneOffLine(const Request &request)
{
    if (MIDI_Module::HasOutput())
        return false;
    // The reset comes before the choice below, so a sequence still running is dropped even when
    // the user only gets the message.
    Vyx_MIDI_Declarations_Module::Reset_FIFO();
    // Code 4020 only receives, so it ends with the message; 1011 is not in the list and its copy
    // runs at once on the data the editor holds.
    if (std::find(std::begin(kReceiveOnly), std::end(kReceiveOnly), request.FunctionX)
        != std::end(kReceiveOnly)) {
        UI().message(MIDI_Module::NoInstrumentText());
        return true;
    }
    Actions(request);
    return true;
}

bool Start(const Request &request, ProgressView *view)
{
    // Whatever the code, a sequence the dispatcher was running is dropped.
    Vyx_MIDI_Declarations_Module::Reset_FIFO();
    const Row *row = find(request.FunctionX);
    if (!row)
        return false;
    // The view may be null here; the request then starts without a caption.
    if (row->caption && view)
        view->setStatusText(QString::fromLatin1(row->caption));
    if (row->road == Road::Dispatcher) {
        // The order of the two values differs by row: with ChanX 3 and LayerX 2, code 340 hands
        // over 0 and 3, code 1011 hands over 3 and 2.
        Vyx_MIDI_Declarations_Module::FIFO->StartRec(request.RecType, value(row->i, request),
                                                     value(row->j, request), view);
        return true;
    }
    // Made on first use and kept in ObjectModule for later reads.
    if (!ObjectModule::I_O_I)
        ObjectModule::I_O_I = std::make_unique<IOClass>();
    // The view is handed over before the request is made. PrNo is then passed twice, and the
    // dispatcher's RecType plays no part on this road.
    ObjectModule::I_O_I->PREPARE_CONTROLS(view);
    ObjectModule::I_O_I->REQUEST_ROM_ONE(row->kind, request.PrNo, request.PrNo, 0, 0);
    return true;
}

void Actions(const Request &r)
{
    // There may be no dispatcher yet; the action below still runs. Clearing the record before the
    // action means it starts with nothing pending.
    FIFOClass *fifo = Vyx_MIDI_Declarations_Module::FIFO.get();
    if (fifo) {
        fifo->RecType = 0;
        fifo->TIMR_ON = false;
        fifo->FON = false;
    }
    switch (r.FunctionX) {
    case 341:
        // The zone index comes in LayerX. Without a setup edit buffer there is no zone to remove
        // and the call does nothing.
        if (Program_Banks_Module::VyxSET)
            Program_Banks_Module::VyxSET->Delete_Zone(int(r.LayerX));
        break;
    default:
        // The copies, the duplicate, the layer removal and the addition to the program library;
        // any other request was the whole job.
        if (ProgressActions *actions = ViewRegistry::Require<ProgressActions>("the progress window's action"))
            actions->ProgressAction(r);
        break;
    }
    // Cleared again, so that a record type set on this dispatcher during the action does not
    // outlive the call.
    if (fifo)
        fifo->RecType = 0;
}

}  // namespace M_BAR_PN_Module
