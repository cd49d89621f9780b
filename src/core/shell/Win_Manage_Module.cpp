/*
 * Turns Edit-menu commands, bank actions and mode changes into calls on the model and the windows.
 * FRM_FunctionSet records which context is in front and builds the menu texts from the clipboards
 * in Copy_Module; FRM_Function later routes a command letter by that recorded context and, in the
 * main context, by Vyx_Mode as well. Model work goes through the ModelCalls found in ViewRegistry,
 * for which EditorModelCalls is the forwarding implementation, while dialogs and layout go through
 * WINDOWS(). Change_Mode wraps Apply_Mode with the General MIDI question before it and the
 * messages to the instrument after it.
 */
#include "Win_Manage_Module.h"

#include <QThread>
#include <stdexcept>

#include "algorithm/Alg_Menu_Actions.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/MacModule.h"
#include "app/OpenViews.h"
#include "app/UserInterface.h"
#include "app/ViewRegistry.h"
#include "app/WindowRequests.h"
#include "files/Vyx_File_Module.h"
#include "master/New_MasterModule.h"
#include "midi/Vyx_MIDI_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/CommandModule.h"
#include "objects/Copy_Module.h"
#include "objects/Paste_Module_Layer.h"
#include "objects/Paste_Module_Zone.h"
#include "program/Program_Menu_Module.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/Master_Module.h"
#include "protocol/Sent_Module.h"

namespace Win_Manage_Module {

namespace {

using namespace Declaration_Module;

constexpr qint64 kGeneralMidiParameter = 18;
constexpr unsigned long kGeneralMidiExitPauseMs = 500;

// The model's operations; none installed is reported missing (what names the step).
ModelCalls *model(const char *what)
{
    return ViewRegistry::Require<ModelCalls>(what);
}

// The program id of the current channel; a channel outside 0-15 throws std::out_of_range, which
// ends the command that asked without touching anything.
int &currentProgram()
{
    if (CUR_CHANNEL < 0 || CUR_CHANNEL > 15)
        throw std::out_of_range("current channel outside 0-15");
    // Handed out by reference, so Write_Program can change the entry in CUR_Prg itself.
    return CUR_Prg[size_t(CUR_CHANNEL)];
}

// Setup mode gives the setup number. Any other mode, song mode (2) included, gives the current
// channel's program and so shares the channel check of currentProgram.
qint64 currentObjectId()
{
    return Vyx_Mode == 1 ? CUR_SetNo : currentProgram();
}

// Whether the browsers' current object is in the store: a new name for anything else would go
// nowhere.
bool currentObjectStored()
{
    const qint64 id = currentObjectId();
    // The null test has to come first, since the lines below go through the store pointer. Valid
    // ids run from 1 to kStoreEntries - 1; 0 means no object.
    if (!Vyx_Program_Setup_Module::VyxOBJ() || id < 1 || id >= VyxClass::kStoreEntries)
        return false;
    return Vyx_Mode == 1 ? Vyx_Program_Setup_Module::VyxOBJ()->Setup(int(id)).OK()
                         : Vyx_Program_Setup_Module::VyxOBJ()->Program(int(id)).OK();
}

const QByteArray &firstEntry(const QList<QByteArray> &clipboard)
{
    // Static, so that the reference returned for an empty clipboard stays valid after the call.
    static const QByteArray none;
    return clipboard.isEmpty() ? none : clipboard.front();
}

// An empty clipboard gives an empty text, which marks the command as unavailable. Otherwise the
// first 20 bytes of the entry follow the prefix: "Paste Zone " has 11 bytes, so that label is at
// most 31 long.
QByteArray pasteLabel(const char *prefix, const QByteArray &clipboard)
{
    return clipboard.isEmpty() ? QByteArray() : QByteArray(prefix) + clipboard.left(20);
}

void pasteProgram()
{
    const QByteArray &entry = firstEntry(Copy_Module::Copy_Program);
    // Tested before model() is asked, so an empty clipboard does not report a missing model step.
    // The layer, zone and algorithm pastes keep the same order.
    if (entry.isEmpty())
        return;
    if (ModelCalls *calls = model("program paste"))
        calls->PasteProgramToChannel(entry, qint64(CUR_CHANNEL));
}

void pasteLayer()
{
    if (Copy_Module::Copy_Layer.isEmpty())
        return;
    if (ModelCalls *calls = model("layer paste"))
        calls->Paste_Layer_Fun_One(qint64(CUR_CHANNEL), qint64(CUR_LAYER), qint64(1),
            Vyx_File_Module::U_Format_DATA(Copy_Module::Copy_Layer));
}

void pasteZone()
{
    if (Copy_Module::Copy_Zone.isEmpty())
        return;
    // The pasted zone keeps the channel of the zone it lands on.
    const qint64 channel = Paste_Module_Zone::ZoneChannel(CUR_Zone);
    if (ModelCalls *calls = model("zone paste"))
        calls->Paste_Zone_Fun_One(
            qint64(CUR_Zone), qint64(1), channel, Vyx_File_Module::U_Format_DATA(Copy_Module::Copy_Zone));
}

void copyAlgorithm()
{
    // Without registered operations the algorithm clipboard keeps its former text.
    if (ModelCalls *calls = model("algorithm copy"))
        Copy_Module::Copy_Alg = calls->CopyCurrentLayerAlgorithm();
}

void pasteAlgorithm()
{
    if (Copy_Module::Copy_Alg.isEmpty())
        return;
    if (ModelCalls *calls = model("algorithm paste"))
        calls->PasteAlgorithm(Copy_Module::Copy_Alg);
}

// Type and id are both taken from Vyx_Mode, so they name the same kind of object. An id of 0 needs
// no test for copy, paste and write, because Editor_ROM_Functions drops ids below 1; rename does
// not pass through there and checks the store instead.
void routeMain(char letter)
{
    if (Vyx_Mode != 0 && Vyx_Mode != 1)
        return;
    const qint64 type = Vyx_Mode == 1 ? kTypeSetup : kTypeProgram;
    switch (letter) {
    case 'c':
        Editor_ROM_Functions(type, kRomCopy, currentObjectId());
        break;
    case 'p':
        Editor_ROM_Functions(type, kRomPaste, currentObjectId());
        break;
    case 'w':
        Editor_ROM_Functions(type, kRomWrite, currentObjectId());
        break;
    case 'r':
        if (!currentObjectStored())
            return;
        if (Vyx_Mode == 1)
            WINDOWS().RenameSetupHere();
        else
            WINDOWS().RenameProgramHere();
        break;
    default:
        break;
    }
}

}  // namespace

EditorModelCalls &EditorModelCalls::Instance()
{
    // Made on the first call and shared from then on. The class has no fields, so sharing it
    // carries no state from one caller to another.
    static EditorModelCalls calls;
    return calls;
}

QByteArray EditorModelCalls::ProgramName()
{
    return Program_Banks_Module::EditBuffer(CUR_CHANNEL).ProgramName();
}

qint64 EditorModelCalls::ProgramCatM()
{
    return Program_Banks_Module::EditBuffer(CUR_CHANNEL).ProgramCatM;
}

QByteArray EditorModelCalls::SetupName()
{
    return Program_Banks_Module::VyxSET ? Program_Banks_Module::VyxSET->SetupName() : QByteArray();
}

void EditorModelCalls::Select_Program(qint64 channel, qint64 id, bool organ)
{
    CommandModule::Select_Program(channel, id, organ);
}

void EditorModelCalls::PasteProgramToChannel(const QByteArray &entry, qint64 channel)
{
    Program_Menu_Module::PasteProgramEntry(entry, channel);
}

// The pasted object goes to the instrument from a copy of the stored image; the store takes it
// once the instrument has acknowledged the write, as every object write does.
void EditorModelCalls::PasteStoredObject(qint64 type, qint64 id, const QByteArray &entry)
{
    // Needed before either branch, as both read the stored object through this pointer. A type
    // other than program or setup sends nothing.
    if (!Vyx_Program_Setup_Module::VyxOBJ())
        return;
    if (type == kTypeProgram) {
        ObjProgramClass image = Vyx_Program_Setup_Module::VyxOBJ()->Program(int(id));
        image.U_Format_PRG(entry);
        image.Send_ROM(id, true);
    } else if (type == kTypeSetup) {
        ObjSetupClass image = Vyx_Program_Setup_Module::VyxOBJ()->Setup(int(id));
        image.U_Format_STP(entry);
        // Pasted over the setup being edited, the setup is taken up again once the store holds
        // it: the setup editor and the main window then show the pasted setup alike.
        image.Send_ROM(id, true, [id] {
            // The id is captured by value, but CUR_SetNo is read when the callback runs. If
            // another setup has become current by then, that one stays selected.
            if (id == CUR_SetNo)
                CommandModule::Select_Setup(id);
        });
    }
}

void EditorModelCalls::Paste_Layer_Fun_One(qint64 channel, qint64 layer, qint64 mode, const QByteArray &data)
{
    Paste_Module_Layer::Paste_Layer_Fun_One(channel, layer, mode, data);
}

void EditorModelCalls::Paste_Zone_Fun_One(qint64 zone, qint64 mode, qint64 value, const QByteArray &block)
{
    Paste_Module_Zone::Paste_Zone_Fun_One(zone, mode, value, block);
}

// The algorithm menus' copy and paste, for the current layer.
QByteArray EditorModelCalls::CopyCurrentLayerAlgorithm()
{
    return Alg_Menu_Module::CopyText(CUR_CHANNEL, CUR_LAYER);
}

void EditorModelCalls::PasteAlgorithm(const QByteArray &clipboard)
{
    Alg_Menu_Module::PasteAlgorithm(CUR_CHANNEL, CUR_LAYER, clipboard, false);
}

void AskToSaveSetup() { }

void Change_Mode(qint64 mode)
{
    // Only setup mode asks. Declining returns before Apply_Mode, so the mode, the layout and the
    // instrument all stay as they were.
    if (mode == 1 && New_MasterModule::MST_PAR[kGeneralMidiParameter] == 1) {
        if (!UI().question(QStringLiteral(
                "Setup mode not supported by General MIDI. Do you want to exit General MIDI mode?")))
            return;
        New_MasterModule::MST_ValueChanged(kGeneralMidiParameter, 0);
        // Blocks the calling thread for half a second between the parameter change and the mode
        // change that follows.
        QThread::msleep(kGeneralMidiExitPauseMs);
    }
    // Has to run before COM_Mode, which is given Vyx_Mode and would otherwise send the previous
    // mode.
    Apply_Mode(mode);
    if (mode == 0 && SetupHasChanged)
        AskToSaveSetup();
    Master_Module::COM_Mode(Vyx_Mode);
    if (mode == 0)
        Master_Module::COM_GetChannel();
    DumpReq_Module::ASK_MASTER_VOLP();
}

void Apply_Mode(qint64 mode)
{
    // Set first, because FRM_FunctionSet at the end reads Vyx_Mode to choose between the setup and
    // the program texts.
    Vyx_Mode = mode;
    Vyx_MIDI_Module::Accept_Note = mode == 1 ? 3 : 0;
    WINDOWS().LayoutForMode(mode);
    FRM_FunctionSet(kContextMain);
}

// The texts are a snapshot of the clipboards at the time of the call: something copied afterwards
// shows in the Paste text only after another call with the context code.
void FRM_FunctionSet(qint64 code)
{
    FRMcur = code;
    // All four are emptied first, so each case names just the commands that apply. A code without
    // a case, such as kContextFXChain (300), leaves every command unavailable.
    FRM_Copy.clear();
    FRM_Paste.clear();
    FRM_Write.clear();
    FRM_Rename.clear();
    switch (code) {
    case kContextMain:
        // The browsers write and rename from their own menus and display: Write and Rename stay
        // off here.
        if (Vyx_Mode == 1) {
            FRM_Copy = "Copy Setup ";
            FRM_Paste = pasteLabel("Paste/Write: ", firstEntry(Copy_Module::Copy_Setup));
        } else if (Vyx_Mode == 0) {
            FRM_Copy = "Copy Program ";
            FRM_Paste = pasteLabel("Paste/Write: ", firstEntry(Copy_Module::Copy_Program));
        }
        break;
    case kContextProgram:
    case kContextOrgan:
        FRM_Copy = "Copy Program ";
        FRM_Paste = pasteLabel("Paste ", firstEntry(Copy_Module::Copy_Program));
        FRM_Write = "Write Program";
        break;
    case kContextLayer:
        FRM_Copy = "Copy Layer";
        FRM_Paste = pasteLabel("Paste Layer ", Copy_Module::Copy_Layer);
        FRM_Write = "Write Program";
        if (VIEWS().IsOpen(OpenViews::LAYR))
            FRM_Rename = "Rename Layer";
        break;
    case kContextAlgorithm:
        FRM_Copy = "Copy Alg ";
        if (!Copy_Module::Copy_Alg.isEmpty())
            FRM_Paste = "Paste Alg";
        FRM_Write = "Write Alg";
        break;
    case kContextSetup:
        FRM_Copy = "Copy Zone";
        FRM_Paste = pasteLabel("Paste Zone ", Copy_Module::Copy_Zone);
        FRM_Write = "Write Setup";
        break;
    default:
        break;
    }
    // Comes after the switch, so the menu is told once the texts are complete, also when they are
    // all empty.
    WINDOWS().EditMenuChanged();
}

// Routes by the context last given to FRM_FunctionSet and does not look at the FRM_ texts. The
// paste helpers therefore test their clipboards again, and the layer rename repeats the test for
// an open LAYR window. Letters without a branch are ignored.
void FRM_Function(const QByteArray &letterText)
{
    if (letterText.size() != 1)
        return;
    const char letter = letterText.front();
    switch (FRMcur) {
    case kContextMain:
        routeMain(letter);
        break;
    case kContextProgram:
    case kContextOrgan:
        if (letter == 'c')
            WINDOWS().M_BAR_PN_ShowRecR(1201, 205, CUR_CHANNEL, 0, 0);
        else if (letter == 'p')
            pasteProgram();
        else if (letter == 'w')
            Write_Program();
        break;
    case kContextLayer:
        if (letter == 'c')
            Copy_Module::CALL_Layer_Copy(0, CUR_CHANNEL, CUR_LAYER);
        else if (letter == 'p')
            pasteLayer();
        else if (letter == 'w')
            Write_Program();
        else if (letter == 'r' && VIEWS().IsOpen(OpenViews::LAYR))
            WINDOWS().LAYR_RenameMe();
        break;
    case kContextAlgorithm:
        if (letter == 'c')
            copyAlgorithm();
        else if (letter == 'p')
            pasteAlgorithm();
        else if (letter == 'w')
            WINDOWS().WriteAlg_ShowMe(0);
        break;
    case kContextSetup:
        if (letter == 'c')
            Copy_Module::CALL_Zone_Copy(0, CUR_Zone);
        else if (letter == 'p')
            pasteZone();
        else if (letter == 'w')
            Editor_ROM_Functions(kTypeSetup, kRomWrite, CUR_SetNo);
        break;
    default:
        break;
    }
}

void Write_Program()
{
    if (Vyx_Mode != 0 && Vyx_Mode != 1)
        return;
    // A reference into CUR_Prg: an id of 0 is replaced by 1 in the array itself, not just for the
    // dialog, and stays 1 whatever the user does there.
    int &id = currentProgram();
    if (id == 0)
        id = 1;
    if (ModelCalls *calls = model("program name and category"))
        WINDOWS().WritePRG_ShowMe(id, 2, calls->ProgramName(), calls->ProgramCatM());
}

void Program_Info()
{
    // As long as nothing counts as loaded, program 1 is selected on the current channel first.
    if (!CommandModule::Loaded_PN) {
        if (ModelCalls *calls = model("program selection"))
            calls->Select_Program(qint64(CUR_CHANNEL), qint64(1), false);
        CommandModule::Loaded_PN = true;
    }
    // Read after the selection above, so an id changed by it is the one shown. With 0 there is no
    // program to show.
    const qint64 id = currentProgram();
    if (id == 0)
        return;
    // An open window is closed first, then shown again for the new id.
    if (VIEWS().IsOpen(OpenViews::VinfoP))
        WINDOWS().VinfoP_Close();
    WINDOWS().VinfoP_ShowMeObj(id);
}

void Editor_ROM_Functions(qint64 type, qint64 action, qint64 id)
{
    if (id < 1)
        return;
    switch (action) {
    case kRomCopy:
        if (type == kTypeProgram)
            WINDOWS().M_BAR_PN_ShowRecR(2008, -1, 0, 0, id);
        else if (type == kTypeSetup)
            WINDOWS().M_BAR_PN_ShowRecR(2009, -1, 0, 0, id);
        break;
    case kRomPaste: {
        // Mixing a reference with a temporary in the conditional makes the result a temporary
        // copy, which the const reference keeps alive to the end of this case. An unknown type
        // gives an empty entry.
        const QByteArray &entry = type == kTypeProgram ? firstEntry(Copy_Module::Copy_Program)
            : type == kTypeSetup                       ? firstEntry(Copy_Module::Copy_Setup)
                                                       : QByteArray();
        if ((type == kTypeProgram || type == kTypeSetup) && !entry.isEmpty())
            if (ModelCalls *calls = model("paste over stored object"))
                calls->PasteStoredObject(type, id, entry);
        break;
    }
    case kRomWrite: {
        // A program is written through the program write dialog; everything else through the
        // setup one, as from the setup editor.
        ModelCalls *calls = model("program or setup name");
        if (!calls)
            break;
        // Name and category come from the current channel's edit buffer, and the setup name from
        // the setup edit buffer, not from the stored object that id names.
        if (type == kTypeProgram)
            WINDOWS().WritePRG_ShowMe(id, 2, calls->ProgramName(), calls->ProgramCatM());
        else
            WINDOWS().WriteSTP_ShowMe(id, 11, calls->SetupName(), 0);
        break;
    }
    default:
        break;
    }
}

bool Win_Key_CommandCloses(const QByteArray &key, bool commandHeld)
{
    // Through uchar, a byte above 127 stays positive: 0xE9 gives 233 rather than -23 where char is
    // signed. An empty key counts as 0, which matches no letter.
    const int code = key.isEmpty() ? 0 : uchar(key.front());
    return MacModule::MACX && commandHeld && (code == 'W' || code == 'w');
}

// Escape (27) closes the window. Whatever is not listed plays the piano, including an empty key
// (0) and the W of a Command+W, whose closing is settled separately by Win_Key_CommandCloses.
KeyAction Win_Key_Decide(const QByteArray &key)
{
    const int code = key.isEmpty() ? 0 : uchar(key.front());
    switch (code) {
    case 3:
    case 13:
    case 28:
    case 29:
    case 30:
    case 31:
        return KeyAction::PassToControl;
    case 27:
        return KeyAction::CloseWindow;
    default:
        return KeyAction::PlayPiano;
    }
}

// Sets the variables directly instead of calling Apply_Mode, so the accepted notes, the window
// layout and the clipboards are not touched and the menu is not notified. FRMcur 0 is no context:
// FRM_Function ignores letters until FRM_FunctionSet is called again.
void Reset()
{
    Vyx_Mode = 0;
    SetupHasChanged = false;
    FRMcur = 0;
    FRM_Copy.clear();
    FRM_Paste.clear();
    FRM_Write.clear();
    FRM_Rename.clear();
    Pref_Control.fill(0);
    Pref_StartUp.fill(0);
    LEdiType = 0;
}

}  // namespace Win_Manage_Module
