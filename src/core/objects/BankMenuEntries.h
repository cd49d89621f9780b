#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>

// The entries of the bank browsers' pop-up menus, as data: each entry is a text with the command
// code it runs; "-" is a separator (code 0) and a disabled entry runs nothing. The menus show
// these in order; the handlers dispatch on the codes.
namespace Menu_Module {

struct MenuEntry
{
    QString text;
    qint64 code = 0;
    bool enabled = true;
    bool checked = false;  // shown with a check mark
    bool isSeparator() const { return text == QLatin1String("-"); }
};
using MenuEntries = QList<MenuEntry>;

// Program bank codes.
enum BankCode : qint64 {
    kReceiveBank = 200,
    kSendBank = 300,
    kLoadBank = 500,
    kSaveBank = 600,
    kInitializeBank = 700,
    kObjectLoader = 900
};
// Setup store codes (the setup File menu's 3 and 4 go to the per-setup handler).
enum SetupBankCode : qint64 {
    kReceiveSetups = 2,
    kSendSetups = 3,
    kLoadSetups = 5,
    kSaveSetups = 6,
    kInitializeSetups = 7
};
// Per-object codes of the grids' context menus.
enum ObjectCode : qint64 {
    kCopy = 1,
    kPaste = 2,
    kSaveArrangement = 3,
    kLoadArrangement = 4,
    kDelete = 5,
    kRename = 6,
    kInfoPage = 9,
    kAddToLibrary = 10,
    kProperties = 11
};

MenuEntries PrgFileEntries(qint64 bank);
MenuEntries PrgMIDIEntries(qint64 bank);
MenuEntries SetupFileEntries();
MenuEntries SetupMIDIEntries();
// The context menus of one program or setup of a bank grid, for the store and clipboards as they are.
MenuEntries PrgInBankEntries(qint64 id);
MenuEntries SetupInBankEntries(qint64 id);
// "(" + ID + ")  " + the stored name.
QString ProgramLabel(qint64 id);
QString SetupLabel(qint64 id);

}  // namespace Menu_Module
