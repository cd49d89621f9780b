/*
 * Keeps the table of master values, MST_PAR, in step with edits made in the editor and with blocks
 * received from the instrument. An edit enters through MST_ValueChanged, which hands it to
 * parameter domain 711; that domain stores into the same table and calls GM_Change when the
 * General MIDI switch is sent. Received blocks take another path: the two APL functions check the
 * length first, then write the table directly, without the domain's Store and Send.
 */
#include "New_MasterModule.h"

#include <exception>

#include "MasterBlockReader.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "app/OpenViews.h"
#include "app/ViewRegistry.h"
#include "params/ParamDomain.h"

namespace New_MasterModule {

namespace {

// The last offsets the unpackers read.
constexpr int kMidiBlockSize = 73;
// Parameter 284 is read at byte 284, so 285 bytes are the least that will do.
constexpr int kFXBlockSize = 285;

// One-byte and signed fields of the master MIDI block: parameter, offset.
struct Field
{
    int parameter;
    int offset;
};
// The offset is not always the parameter number: 2 and 8 sit at their own byte, from 10 on the
// byte is the number plus 2 (70 is at 72, the last byte read).
constexpr Field kMidiBytes[] = { { 2, 2 }, { 8, 8 }, { 10, 12 }, { 14, 16 }, { 16, 18 }, { 18, 20 },
    { 20, 22 }, { 24, 26 }, { 26, 28 }, { 29, 31 }, { 30, 32 }, { 33, 35 }, { 34, 36 }, { 36, 38 },
    { 40, 42 }, { 43, 45 }, { 45, 47 }, { 47, 49 }, { 48, 50 }, { 51, 53 }, { 52, 54 }, { 53, 55 },
    { 55, 57 }, { 57, 59 }, { 58, 60 }, { 59, 61 }, { 60, 62 }, { 70, 72 } };
constexpr Field kMidiSigned[] = { { 4, 3 }, { 6, 5 }, { 62, 63 } };
constexpr Field kMidiWords[] = { { 12, 13 }, { 32, 33 }, { 42, 43 } };

// The windows General MIDI closes, in the order they close.
struct Closing
{
    const char *name;
    OpenViews::View view;
};
const Closing kGeneralMidiCloses[] = {
    { "SetupWin", OpenViews::Setup },
    { "WinCopyZone", OpenViews::WinCopyZone },
    { "PrgCOMM", OpenViews::PrgCOMM },
    { "QrnWin", OpenViews::QrnWin },
    { "LAYR", OpenViews::LAYR },
    { "LayMix", OpenViews::LayMix },
};

// The browser codes of a General MIDI switch: both only reset the search box and the sort list.
constexpr int kBrowserGeneralMidiOff = 0;
constexpr int kBrowserGeneralMidiOn = 32;

// A received block holds every field the unpacker reads, or it is not taken at all.
bool longEnough(const QByteArray &block, int size, const char *what)
{
    // Tested before the first write, so a short block leaves the old values whole rather than half
    // replaced.
    if (block.size() >= size)
        return true;
    Diagnostics::log(
        QStringLiteral("%1 of %2 bytes is too short: not taken").arg(QLatin1String(what)).arg(block.size()));
    return false;
}

}  // namespace

bool MST_ValueChanged(qint64 parameter, qint64 value)
{
    ParamDomain *master = ParamDomain::Find(711);
    return master && master->Change({}, int(parameter), value);
}

void MST_Update(qint64 parameter)
{
    emit NOTIFY().parameterChanged(711, 0, 0, int(parameter));
}

void GM_Change()
{
    // The switch is read from the table, not passed in, so the new value must be stored before
    // this is called.
    if (MST_PAR[kGeneralMidi] == 0) {
        emit NOTIFY().programBrowserView(kBrowserGeneralMidiOff);
        return;
    }
    if (Declaration_Module::Vyx_Mode == 1) {
        if (ModeSwitch *modes = ViewRegistry::Require<ModeSwitch>("General MIDI: the mode switch"))
            modes->ChangeMode(0);
    }
    // Each window has its own try, so one failure is logged and the next window still gets its
    // request.
    for (const Closing &w : kGeneralMidiCloses) {
        if (!VIEWS().IsOpen(w.view))
            continue;
        // A window that fails to close keeps the others from staying open.
        try {
            emit NOTIFY().windowCloseRequested(QLatin1String(w.name));
        } catch (const std::exception &e) {
            Diagnostics::log(QStringLiteral("General MIDI: %1 did not close: %2")
                                 .arg(QLatin1String(w.name), QString::fromLocal8Bit(e.what())));
        } catch (...) {
            Diagnostics::log(QStringLiteral("General MIDI: %1 did not close").arg(QLatin1String(w.name)));
        }
    }
    emit NOTIFY().programBrowserView(kBrowserGeneralMidiOn);
}

bool APL_Master(const QByteArray &block)
{
    if (!longEnough(block, kMidiBlockSize, "master MIDI block"))
        return false;
    const MasterBlockReader b(block);
    for (const Field &f : kMidiBytes)
        MST_PAR[size_t(f.parameter)] = b.byte(f.offset);
    for (const Field &f : kMidiSigned)
        MST_PAR[size_t(f.parameter)] = b.signedMidi(f.offset);
    for (const Field &f : kMidiWords)
        MST_PAR[size_t(f.parameter)] = b.word(f.offset);
    // Any byte other than 1 counts as 0.
    MST_PAR[49] = b.byte(51) == 1 ? 1 : 0;
    // The block counts channels from 1: a 0 there is kept as -1, so the page shows what came.
    MST_PAR[50] = b.byte(52) - 1;
    // One word carries both tempo parameters: 12050 gives 120 in 21 and 50 in 22.
    const qint64 tempo = b.word(23);
    MST_PAR[21] = tempo / 100;
    MST_PAR[22] = tempo % 100;

    // Comes last, once 21 and 22 hold the new tempo. With no setup registered the block still
    // counts as taken.
    if (SetupTempo *setup = ViewRegistry::Require<SetupTempo>("the setup's copy of the master tempo"))
        setup->SetupTakesMasterTempo();
    return true;
}

bool APL_MasterEQCOMP(const QByteArray &block)
{
    if (!longEnough(block, kFXBlockSize, "master FX block"))
        return false;
    const MasterBlockReader b(block);
    // Below 3000 a parameter's number is also its byte in the block; the signed ones are read from
    // the offset one lower.
    for (int p : { 284, 282, 283, 189, 231, 233, 235, 239 })
        MST_PAR[size_t(p)] = b.byte(p);
    for (int p = 191; p <= 217; p += 2)
        MST_PAR[size_t(p)] = b.signedEQ(p - 1);
    MST_PAR[237] = b.signedEQ(236);
    for (int p = 241; p <= 279; p += 2)
        MST_PAR[size_t(p)] = b.signedEQ(p - 1);
    // Two rows of 16 bytes make one value: 2 at byte 2 and 5 at byte 18 store 7 in 3000, while 0
    // at byte 2 stores 0 whatever byte 18 holds.
    for (int k = 0; k < 16; ++k)
        MST_PAR[size_t(3000 + k)] = b.byte(2 + k) > 0 ? b.byte(2 + k) + b.byte(18 + k) : 0;
    MST_PAR[3167] = b.byte(167);
    MST_PAR[3169] = b.byte(169);
    MST_PAR[3162] = b.word(162);
    MST_PAR[3164] = b.word(164);
    for (int p : { 3171, 3173, 3174, 3175 })
        MST_PAR[size_t(p)] = b.byte(p - 3000);
    // Four tables of 16 entries, two bytes apart: for k = 15 the offsets are 128, 160, 64 and 96.
    for (int k = 0; k < 16; ++k) {
        MST_PAR[size_t(3100 + k)] = b.low(98 + 2 * k);
        MST_PAR[size_t(3200 + k)] = b.low(130 + 2 * k);
        MST_PAR[size_t(3300 + k)] = b.send(34 + 2 * k);
        MST_PAR[size_t(3400 + k)] = b.send(66 + 2 * k);
    }
    return true;
}

void Reset()
{
    MST_PAR.fill(0);
    WarnA = false;
    WarnB = false;
}

}  // namespace New_MasterModule
