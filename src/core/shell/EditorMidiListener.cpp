/*
 * Passes the MIDI layer's events on to the modules that act on them and keeps no state of its own.
 * The settings that decide an outcome, such as the General MIDI switch, the piano's channel and
 * the current channel, are read from globals at each call, so a change counts from the next event.
 * OrganDrawbar also stores the value itself, and announces it afterwards so that listeners find
 * the new value in place.
 */
#include "EditorMidiListener.h"

#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "app/OpenViews.h"
#include "listmode/Speech_Module.h"
#include "master/New_MasterModule.h"
#include "model/Select_Prg_Program.h"
#include "performance/Key_Piano_Module.h"
#include "program/OrganValues.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/NRPN_Module.h"

EditorMidiListener &EditorMidiListener::Instance()
{
    static EditorMidiListener listener;
    return listener;
}

bool EditorMidiListener::ProgramChangesIgnored()
{
    return New_MasterModule::MST_PAR[New_MasterModule::kGeneralMidi] == 1;
}

void EditorMidiListener::SelectProgram(int channel, qint64 program)
{
    Vyx_Program_Setup_Module::Select_Prg_Program(channel, program);
}

bool EditorMidiListener::PianoListensTo(int channel)
{
    return VIEWS().IsOpen(OpenViews::VPiano) && channel == Key_Piano_Module::MIDI_CH;
}

// A drawbar controller into the current channel's organ values, in the scale of its drawbar mode.
void EditorMidiListener::OrganDrawbar(int parameter, int value)
{
    const int ch = Declaration_Module::CUR_CHANNEL;
    if (ch < 0 || ch > 15 || parameter < 0 || parameter >= New_ProgramModule::kOrganParameters)
        return;
    auto &organ = New_ProgramModule::PRG_Qrn[ch];
    // Element 8 selects the scale: 1 converts the controller value through Drawbar_8_Value_Get, 0
    // stores it unconverted.
    if (organ[8] == 1)
        organ[parameter] = New_ProgramModule::Drawbar_8_Value_Get(value);
    else if (organ[8] == 0)
        organ[parameter] = value;
    emit NOTIFY().organDrawbarChanged(parameter);
}

void EditorMidiListener::ThruController(int controller)
{
    NRPN_Module::Thru_Controller(controller);
}

void EditorMidiListener::Speak()
{
    Speech_Module::SpeakNow(Speech_Module::SpeakText);
}

void EditorMidiListener::InterfaceFound()
{
    DumpReq_Module::ASK_MASTER_MIDI();
}
