/*
 * Brings programs, layers, zones, setups and FX chains up for editing. The functions share the
 * selection held in CUR_CHANNEL, CUR_LAYER, CUR_Zone and Cur_Chain, and update it before they show
 * a window or request data. For programs, layers and setups, openWindow set shows the editor
 * window, while openWindow clear sets the function context and requests the data instead. Channels
 * marked in Qrn_MODE go to the organ window and have no layer editing. InstallEditorRequests lets
 * notifier signals reach the same windows and functions.
 */
#include "objects/EditorCommands.h"

#include <QApplication>

#include "app/OpenViews.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "app/UserInterface.h"
#include "controls/SingleWindows.h"
#include "fx/FXSelect.h"
#include "fx/FXWin.h"
#include "master/New_MasterModule.h"
#include "model/Program_Banks_Module.h"
#include "objects/CommandModule.h"
#include "organ/QrnWin.h"
#include "program/LAYR.h"
#include "program/PrgCOMM.h"
#include "protocol/ClockWin.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/Master_Module.h"
#include "protocol/NRPN_Module.h"
#include "protocol/ObjectModule.h"
#include "setup/SetupChanges.h"
#include "setup/SetupWin.h"
#include "setup/Setup_Module.h"
#include "shell/Win_Manage_Module.h"

namespace CommandModule {

namespace {

using namespace Declaration_Module;

constexpr qint64 kGeneralMidiParameter = 18;

void showWindow(QWidget &w)
{
    w.show();
    w.raise();
    w.activateWindow();
}

}  // namespace

void Edit_Program(qint64 channel, bool openWindow)
{
    if (channel < 0 || channel > 15)
        return;
    if (channel != CUR_CHANNEL)
        Select_ProgramChannel(channel);
    Loaded_PN = true;
    // The refusal comes after the channel is selected and Loaded_PN is set, so both remain in
    // effect although no editor opens.
    if (New_MasterModule::MST_PAR[kGeneralMidiParameter] == 1) {
        UI().message(QStringLiteral("Editing of programs General MIDI mode is not supported."));
        return;
    }
    VyxProgClass &buffer = Program_Banks_Module::EditBuffer(int(channel));
    // Read only after the channel selection above, because the flag is looked up for CUR_CHANNEL
    // and not for the argument.
    const bool organ = Qrn_MODE[size_t(CUR_CHANNEL)];
    if (openWindow) {
        if (organ) {
            // Reset before the window shows, so that a layer number left from another program is
            // not still current when it opens.
            CUR_LAYER = 0;
            showWindow(QrnWin());
        } else {
            showWindow(PrgCOMM());
        }
        buffer.Bring_Program(int(channel));
        return;
    }
    if (organ)
        CUR_LAYER = 0;
    buffer.Bring_Program(int(channel));
    Win_Manage_Module::FRM_FunctionSet(
        organ ? Win_Manage_Module::kContextOrgan : Win_Manage_Module::kContextProgram);
    if (organ)
        DumpReq_Module::ASK_PROGRAM_COMM(0, channel);
    else
        Request_PRG_COM(channel);
    NRPN_Module::NRPN_1 = 0;
}

void Edit_Layer(qint64 channel, qint64 layer, bool openWindow)
{
    // An organ program has no layers to edit: an open layer window is hidden and the call ends,
    // whichever layer was asked for.
    if (Qrn_MODE[size_t(CUR_CHANNEL)]) {
        if (LAYRWindow *w = LAYROpen(); w && VIEWS().IsOpen(OpenViews::LAYR))
            w->hide();
        return;
    }
    // Layer requests are ignored while the algorithm window is open.
    if (VIEWS().IsOpen(OpenViews::ALG) || channel < 0 || channel > 15)
        return;
    if (channel != CUR_CHANNEL)
        Select_ProgramChannel(channel);
    CUR_LAYER = int(layer);
    if (openWindow) {
        showWindow(LAYR());
        return;
    }
    // An open layer window follows the new selection; a closed one stays closed.
    if (LAYRWindow *w = LAYROpen(); w && VIEWS().IsOpen(OpenViews::LAYR)) {
        w->ShowCurrentLayer();
        w->setFocus();
    }
    NRPN_Module::NRPN_1 = 0;
    Win_Manage_Module::FRM_FunctionSet(Win_Manage_Module::kContextLayer);
    ClockWin().AskLayer();
}

void Edit_Zone(qint64 zone)
{
    // Must run while CUR_Zone still names the zone being left. The same zone again, no setup, or
    // an old index outside the zone list skips this part, but the new zone is selected all the
    // same.
    if (zone != CUR_Zone && Program_Banks_Module::VyxSET && CUR_Zone >= 0
        && CUR_Zone < int(Program_Banks_Module::VyxSET->DAT_Z.size())) {
        const QByteArray &current = Program_Banks_Module::VyxSET->DAT_Z.at(size_t(CUR_Zone));
        if (current.size() > 2) {
            // Moving on from a soloed zone keeps the solo on the zone moved to.
            const int status = uchar(current.at(2));
            // Leaving zone 2 for zone 4 with status 1 in zone 2 puts 5 into zone 4, and status 6
            // puts 6 there. Another status leaves zone 4 as it is.
            if (status == 1)
                New_SetupModule::PutValue(int(zone), Setup_Module::kZoneStatus, 5);
            else if (status == 6)
                New_SetupModule::PutValue(int(zone), Setup_Module::kZoneStatus, 6);
        }
    }
    CUR_Zone = int(zone);
    if (SetupWindow *w = SetupWinIfOpen())
        w->Select_Zone(zone);
    ClockWin().AskZone();
}

void Edit_Setup(bool openWindow)
{
    if (openWindow) {
        showWindow(SetupWin());
        return;
    }
    NRPN_Module::NRPN_1 = 0;
    DumpReq_Module::ASK_SETUP_BASE(0);
    DumpReq_Module::ASK_SETUP_ZONE(0, CUR_Zone);
    Win_Manage_Module::FRM_FunctionSet(Win_Manage_Module::kContextSetup);
}

void Edit_FXChain(qint64 context, qint64 layer, bool openWindow)
{
    // Context 504 takes the layer number as the chain, so layer 2 gives chain 2. Contexts 501 to
    // 503 give the fixed chains 32 to 34, whatever the layer. Another context keeps the chain
    // chosen earlier.
    switch (context) {
    case 504:
        ObjectModule::Cur_Chain = layer;
        break;
    case 501:
        ObjectModule::Cur_Chain = 32;
        break;
    case 502:
        ObjectModule::Cur_Chain = 33;
        break;
    case 503:
        ObjectModule::Cur_Chain = 34;
        break;
    default:
        break;
    }
    // The selector stays open (its flag set) while it is hidden behind the editor.
    QWidget *selector = FXSelect::Window();
    if (openWindow) {
        if (selector)
            selector->hide();
        Master_Module::COM_FXBOXenter(ObjectModule::Cur_Chain);
        FXWin().ShowMe(layer);
    } else {
        Master_Module::COM_FXBOXenter(ObjectModule::Cur_Chain);
        DumpReq_Module::ASK_FX_CHAIN(0, CUR_CHANNEL, ObjectModule::Cur_Chain);
    }
    // Shown last so that it ends up in front of the editor. The open flag is tested, not
    // visibility, because the selector may have been hidden just above.
    if (selector && VIEWS().IsOpen(OpenViews::FXSelect)) {
        selector->show();
        selector->raise();
        selector->activateWindow();
    }
}

void InstallEditorRequests()
{
    const QMetaObject::Connection organ
        = QObject::connect(&NOTIFY(), &Notify::organWindowRequested, qApp, [](int channel) {
              // The program may have moved on by the time the request is seen.
              if (channel != CUR_CHANNEL || !Qrn_MODE[size_t(channel)])
                  return;
              CUR_LAYER = 0;
              showWindow(QrnWin());
          });
    // The disconnect is left with SingleWindows for later. Installing again while the old
    // connection still stood would handle each request twice.
    SingleWindows::AddUndo([organ] { QObject::disconnect(organ); });
    const QMetaObject::Connection zone = QObject::connect(
        &NOTIFY(), &Notify::setupZoneEditRequested, qApp, [](int z) { Edit_Zone(z); });
    SingleWindows::AddUndo([zone] { QObject::disconnect(zone); });
}

}  // namespace CommandModule
