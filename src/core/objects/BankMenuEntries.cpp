/*
 * Turns a bank number or an object ID into the list of menu entries to show, without running any
 * command. The per-object menus read names from the object store and the paste text from
 * Copy_Module's clipboards at the time of the call, so a list must be built again after either
 * changes. Codes are unique only within one menu: 3 sends all setups in the setup MIDI menu but
 * saves an arrangement in the setup File menu, so a handler must know which menu a code came from.
 */
#include "BankMenuEntries.h"

#include "app/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/Copy_Module.h"

namespace Menu_Module {

namespace {

const MenuEntry kSeparator { QStringLiteral("-"), 0 };

// The program IDs that are not the General MIDI bank.
constexpr qint64 kGeneralMidiFirst = 4096;

// Tested before each store access here; it covers both a store not yet created and an ID outside
// its entries.
bool inStore(qint64 id)
{
    return Vyx_Program_Setup_Module::VyxOBJ() && id >= 0 && id < VyxClass::kStoreEntries;
}

QString label(qint64 id, const QByteArray &name)
{
    return QStringLiteral("(%1)  ").arg(id) + QString::fromLatin1(name);
}

// Returns a reference, so an empty clipboard needs a static object to refer to. The reference
// holds only while the clipboard list is unchanged.
const QByteArray &firstEntry(const QList<QByteArray> &clipboard)
{
    static const QByteArray none;
    return clipboard.isEmpty() ? none : clipboard.front();
}

// "Paste/Write: " and the first 20 bytes of the copied object, or the disabled entry.
MenuEntry pasteEntry(const QList<QByteArray> &clipboard, const QString &emptyText)
{
    // An empty list and an empty first entry both lead to the disabled entry, whose code 0 runs
    // nothing.
    const QByteArray &entry = firstEntry(clipboard);
    if (entry.isEmpty())
        return { emptyText, 0, false };
    return { QStringLiteral("Paste/Write: ") + QString::fromLatin1(entry.left(20)), kPaste };
}

}  // namespace

QString ProgramLabel(qint64 id)
{
    // An ID outside the store still gets a label, with the number and no name: "(7)  " when there
    // is no store.
    return label(
        id, inStore(id) ? Vyx_Program_Setup_Module::VyxOBJ()->Program(int(id)).Name() : QByteArray());
}

QString SetupLabel(qint64 id)
{
    return label(id, inStore(id) ? Vyx_Program_Setup_Module::VyxOBJ()->Setup(int(id)).Name() : QByteArray());
}

MenuEntries PrgFileEntries(qint64 bank)
{
    const QString name = Program_Banks_Module::BankNameLG(bank);
    MenuEntries e { { QStringLiteral("Load Bank To Bank ") + name, kLoadBank },
        { QStringLiteral("Save Program Bank ") + name, kSaveBank }, kSeparator,
        { QStringLiteral("Program Object Loader "), kObjectLoader } };
    // The General MIDI bank gets no initialize entry, so its menu ends with the object loader.
    if (bank != Program_Banks_Module::kGeneralMidiBank)
        e << kSeparator << MenuEntry { QStringLiteral("Initialize Bank"), kInitializeBank };
    return e;
}

MenuEntries PrgMIDIEntries(qint64 bank)
{
    const QString name = Program_Banks_Module::BankNameLG(bank);
    return { { QStringLiteral("Receive Bank ") + name, kReceiveBank },
        { QStringLiteral("Send Bank ") + name, kSendBank } };
}

MenuEntries SetupFileEntries()
{
    return { { QStringLiteral("Load/Write Setup Arrangement from File"), kLoadArrangement },
        { QStringLiteral("Save Setup Arrangement As..."), kSaveArrangement }, kSeparator,
        { QStringLiteral("Load Setup Bank Data"), kLoadSetups },
        { QStringLiteral("Save Setup Bank Data"), kSaveSetups }, kSeparator,
        { QStringLiteral("Initialize Setup Bank Data"), kInitializeSetups } };
}

MenuEntries SetupMIDIEntries()
{
    return { { QStringLiteral("Receive Setup All  Data"), kReceiveSetups }, kSeparator,
        { QStringLiteral("Send Setup All Data "), kSendSetups } };
}

MenuEntries PrgInBankEntries(qint64 id)
{
    // The ID decides which groups appear. IDs 2-4095 get all of them; ID 1 has no paste, rename,
    // load or save; from 4096 on only copying and adding to the library remain.
    const QString l = ProgramLabel(id);
    const bool editable = id > 1 && id < kGeneralMidiFirst;
    const bool belowGm = id < kGeneralMidiFirst;
    MenuEntries e { { QStringLiteral("Copy ") + l, kCopy } };
    if (editable) {
        e << pasteEntry(Copy_Module::Copy_Program, QStringLiteral("Paste/Write Program"))
          << MenuEntry { QStringLiteral("Rename ") + l, kRename } << kSeparator
          << MenuEntry { QStringLiteral("Load/Write Program from File"), kLoadArrangement }
          << MenuEntry { QStringLiteral("Save ") + l + QStringLiteral(" As..."), kSaveArrangement };
    }
    e << MenuEntry { QStringLiteral("Add to Program Library"), kAddToLibrary };
    if (belowGm) {
        e << kSeparator << MenuEntry { QStringLiteral("Delete ") + l, kDelete } << kSeparator
          << MenuEntry { QStringLiteral("Info Page") + l, kInfoPage }
          << MenuEntry { QStringLiteral("Program Properties"), kProperties };
    }
    return e;
}

MenuEntries SetupInBankEntries(qint64 id)
{
    const QString l = SetupLabel(id);
    // Unlike the program menu, this one has the same entries for every ID; only the label and the
    // paste entry vary.
    return { { QStringLiteral("Copy ") + l, kCopy },
        pasteEntry(Copy_Module::Copy_Setup, QStringLiteral("Paste/Write Setup")),
        { QStringLiteral("Rename ") + l, kRename }, kSeparator,
        { QStringLiteral("Load/Write Setup from File"), kLoadArrangement },
        { QStringLiteral("Save ") + l + QStringLiteral(" As..."), kSaveArrangement }, kSeparator,
        { QStringLiteral("Delete ") + l, kDelete } };
}

}  // namespace Menu_Module
