/*
 * Turns menu descriptions into Qt pop-up menus and runs the command whose tag the user picks. The
 * PopUp functions build their entries, get a tag from PopMenu and pass it to the matching handler,
 * which can also be called without a menu. Zone commands work on the setup held in
 * Program_Banks_Module and on the clipboard in Copy_Module; EQ commands work on the setup's or the
 * master's FX block, picked by a context string. Nothing is kept here between calls: the buffers
 * are looked up afresh and may be absent.
 */
#include "Setup_Menu_Module.h"

#include <QAction>
#include <QMenu>

#include "SetupWin.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/UserInterface.h"
#include "app/ViewRegistry.h"
#include "app/WindowRequests.h"
#include "controls/GuiState.h"
#include "controls/PopupMenu.h"
#include "files/Vyx_File_Module.h"
#include "librarian/ArrangementLoaders.h"
#include "model/MasterClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/CommandModule.h"
#include "objects/Copy_Module.h"
#include "objects/Paste_Module_Layer.h"
#include "objects/Paste_Module_Zone.h"
#include "protocol/Sent_Module.h"
#include "setup/New_SetupModule.h"
#include "setup/WinCopyVIM.h"
#include "setup/WinCopyZoneHook.h"
#include "shell/Win_Manage_Module.h"

namespace Setup_Menu_Module {

namespace {

// Calls itself for a submenu, so entries may nest. A submenu made by addMenu belongs to its parent
// and goes with it. Only plain entries get a tag, which is why PopMenu turns away separators and
// submenu titles.
void fill(QMenu &menu, const Menu &entries)
{
    for (const MenuEntry &e : entries) {
        if (e.separator) {
            menu.addSeparator();
        } else if (e.isSubmenu()) {
            fill(*menu.addMenu(e.caption), e.items);
        } else {
            QAction *a = menu.addAction(e.caption);
            a->setData(e.tag);
            a->setEnabled(e.enabled);
        }
    }
}

// Null while no setup is held, so callers test the result before using it.
VyxSetupClass *setup()
{
    return Program_Banks_Module::VyxSET.get();
}

// A zone's MIDI channel as the setup pages last had it, else the one in its block.
qint64 zoneChannel(qint64 zone)
{
    // The range test comes first because zone serves as an index: -1 would turn into a huge
    // size_t. A page value outside 1 to 16, such as 0, is not taken as a channel, and the zone's
    // block is asked instead.
    if (zone >= 0 && zone < New_SetupModule::kZones) {
        const qint64 v = New_SetupModule::STP_PAR[size_t(zone)][3];
        if (v >= 1 && v <= 16)
            return v;
    }
    return Paste_Module_Zone::ZoneChannel(zone);
}

// The zone bytes of the zone clipboard.
QByteArray clipboardZone()
{
    return Vyx_File_Module::U_Format_DATA(Copy_Module::Copy_Zone);
}

// Shows the message itself, so a caller only has to skip its work on false.
bool zoneDataUsable(const QByteArray &bytes)
{
    if (bytes.size() >= Paste_Module_Zone::kMinZoneData)
        return true;
    UI().message(QStringLiteral("The copied zone holds no zone data!"));
    return false;
}

void openSetupLoader(const char *action)
{
    ArrangementLoaders::OpenSetupLoader(action, Declaration_Module::CUR_SetNo);
}

void showZoneImport(const QString &mode, qint64 zone, qint64 channel)
{
    // The spoken modes take the spoken dialog, opened once whichever of their flags is set.
    if (GuiState::V_M || GuiState::V_V) {
        WinCopyVIM().ShowMeS(mode, zone, channel);
        return;
    }
    if (auto *view = ViewRegistry::Require<WinCopyZoneHook::ZoneImportView>("the zone import window"))
        view->ShowMe(mode, zone, channel);
}

// An empty result means there is no buffer to take the block from.
QByteArray targetFX(const QString &context)
{
    if (context == QLatin1String("sfx"))
        return setup() ? setup()->PackFX() : QByteArray();
    return Vyx_Program_Setup_Module::VyxMASTER() ? Vyx_Program_Setup_Module::VyxMASTER()->PackFX()
                                                 : QByteArray();
}

// The EQ and compressor of source over the window's own block, sent at once; a block not yet
// received cannot keep its own routing head and is left alone.
void spliceAndSend(const QString &context, const QByteArray &source)
{
    // The window's own block goes first and the copied or default one second; swapped, the
    // source's routing head would be sent.
    const std::optional<QByteArray> spliced = SpliceFX(targetFX(context), source);
    if (!spliced) {
        UI().message(QStringLiteral("The FX settings have not been received from the instrument yet!"));
        return;
    }
    if (context == QLatin1String("sfx"))
        Sent_Module::Send_Edit_SetupFX(*spliced, 1, true);
    else
        Sent_Module::Send_Edit_MasterFX(*spliced, 1, true);
}

}  // namespace

// The menu lives only for this call and owns its actions, so the tag is read before it goes out of
// scope. A null action, a submenu title, a separator and a disabled entry all give kNoChoice.
qint64 PopMenu(const Menu &entries, qint64 x, qint64 y)
{
    QMenu menu;
    fill(menu, entries);
    const QAction *chosen = PopupMenu::exec(menu, QPoint(int(x), int(y)));
    if (!chosen || chosen->menu() || chosen->isSeparator() || !chosen->isEnabled())
        return kNoChoice;
    return chosen->data().toLongLong();
}

void PopUpFile(qint64, qint64 x, qint64 y)
{
    // The name is empty while no setup is held. A tag of 0 counts as no command here, just like
    // kNoChoice.
    const qint64 tag = PopMenu(FileMenu(setup() ? setup()->SetupName() : QByteArray()), x, y);
    if (tag != kNoChoice && tag != 0)
        HandlerPopUpFile(tag);
}

void HandlerPopUpFile(qint64 tag)
{
    switch (tag) {
    case kFileSave:
        openSetupLoader("SaveSetup");
        break;
    case kFileLoad:
        openSetupLoader("LoadSetup");
        break;
    case kFileInitial:
        CommandModule::Select_Setup(kInitialSetup);
        break;
    default:
        break;
    }
}

// A menu closed without a choice returns before the flag is touched. The flag is set here and not
// in HandlerPopUpEdit, so code that calls the handler directly gets no mark from it.
void PopUpEdit(qint64 zone, qint64 x, qint64 y)
{
    const qint64 tag = PopMenu(EditMenu(zone, Copy_Module::Copy_Zone), x, y);
    if (tag == kNoChoice || tag == 0)
        return;
    HandlerPopUpEdit(zone, tag);
    Declaration_Module::SetupHasChanged = true;
}

void HandlerPopUpEdit(qint64 zone, qint64 tag)
{
    VyxSetupClass *buffer = setup();
    // The zone must be a valid index for every command, even for those that insert a new zone and
    // do not use it.
    if (!buffer || zone < 0 || zone >= VyxSetupClass::kMaxZones)
        return;
    switch (tag) {
    case kEditCopy:
        Copy_Module::CALL_Zone_Copy(0, zone);
        break;
    case kEditPaste: {
        if (Copy_Module::Copy_Zone.isEmpty())
            return;
        // The zone the menu was opened for receives the copy, with its own channel.
        // Too few bytes for a zone are left alone by the paste itself.
        Paste_Module_Zone::Paste_Zone_Fun_One(zone, 1, zoneChannel(zone), clipboardZone());
        break;
    }
    case kEditInitialize: {
        const QByteArray bytes = DefaultZone();
        if (bytes.isEmpty())
            return;
        // The send is given only the zone number, so the buffer must hold the new bytes first.
        buffer->Set_Zone(int(zone), bytes);
        buffer->Send_Edit_SetupZone(int(zone), 1);
        break;
    }
    case kEditRemove:
        Paste_Module_Layer::Remove_Zone(zone);
        break;
    case kEditAddNew: {
        const QByteArray bytes = DefaultZone();
        if (!bytes.isEmpty())
            buffer->Insert_Zone(bytes);
        break;
    }
    // Unlike Paste, which leaves the size test to the paste function, this command tests the bytes
    // before they become a new zone.
    case kEditPasteAdd: {
        if (Copy_Module::Copy_Zone.isEmpty())
            return;
        const QByteArray bytes = clipboardZone();
        if (zoneDataUsable(bytes))
            buffer->Insert_Zone(bytes);
        break;
    }
    case kEditImport: {
        // Tested before the insert because the dialog is then aimed at the last zone: with no free
        // place, that would be a zone already in use.
        if (buffer->NoOfZones > VyxSetupClass::kMaxZones - 1) {
            UI().message(QStringLiteral("Cannot insert more zones!"));
            return;
        }
        const QByteArray bytes = DefaultZone();
        if (bytes.isEmpty())
            return;
        buffer->Insert_Zone(bytes);
        // The count is read again after the insert: if 3 zones became 4, the dialog opens for
        // index 3. The channel passed is that of the current zone.
        showZoneImport(QStringLiteral("A"), buffer->NoOfZones - 1, zoneChannel(Declaration_Module::CUR_Zone));
        break;
    }
    // Aims the dialog at the zone the menu was opened for, with that zone's channel; no zone is
    // inserted first.
    case kEditPasteFromSetup:
        showZoneImport(QStringLiteral("P"), zone, zoneChannel(zone));
        break;
    default:
        break;
    }
}

void PopUpMIDI(qint64 zone, qint64 x, qint64 y)
{
    const qint64 tag = PopMenu(MIDIMenu(), x, y);
    if (tag != kNoChoice && tag != 0)
        HandlerPopUpMIDI(zone, tag);
}

void HandlerPopUpMIDI(qint64, qint64 tag)
{
    if (tag == kMidiReceive)
        WINDOWS().M_BAR_PN_ShowRecR(4010, 10, 0, 0, 0);
}

void PopUpEQ(const QString &context, qint64 x, qint64 y)
{
    const qint64 tag = PopMenu(EQMenu(Copy_Module::Copy_SetEQ), x, y);
    if (tag != kNoChoice && tag != 0)
        HandlerPopUpEQ(context, tag);
}

void HandlerPopUpEQ(const QString &context, qint64 tag)
{
    // The helpers treat every name but "sfx" as the master, so an unknown context has to stop here
    // or it would reach the master's FX.
    if (context != QLatin1String("sfx") && context != QLatin1String("mfx"))
        return;
    switch (tag) {
    // The whole block is kept, though a paste takes only the EQ and compressor from it. One
    // clipboard serves both contexts, so a setup's block can be pasted into the master and the
    // other way round.
    case kEQCopy:
        // Each window copies its own block.
        Copy_Module::Copy_SetEQ = targetFX(context);
        break;
    case kEQPaste:
        if (!Copy_Module::Copy_SetEQ.isEmpty())
            spliceAndSend(context, Copy_Module::Copy_SetEQ);
        break;
    // Takes the same splice as a paste, so a reset leaves the routing head as it was.
    case kEQReset: {
        const QByteArray source = DefaultFX();
        if (!source.isEmpty())
            spliceAndSend(context, source);
        break;
    }
    default:
        break;
    }
}

}  // namespace Setup_Menu_Module

namespace Setup_Module {

// The tag is returned as it stands. The command menus drop 0, but here it reaches the caller as a
// chosen value.
qint64 PopMenuSetupPar(qint64 kind, qint64 first, qint64 last, qint64 x, qint64 y)
{
    return Setup_Menu_Module::PopMenu(Setup_Menu_Module::ValueMenu(kind, first, last), x, y);
}

qint64 PopMenuWheelDes(qint64 x, qint64 y)
{
    return Setup_Menu_Module::PopMenu(Setup_Menu_Module::DestinationMenu(), x, y);
}

}  // namespace Setup_Module
