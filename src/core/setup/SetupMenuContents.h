#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <utility>

// The contents of the setup editor's pop-up menus, as data: the value menus of the setup
// controls, the controller destination menu and the File, Edit, MIDI and EQ command menus. The
// GUI pops a tree up and hands the chosen entry's tag to the menu's handler.
namespace Setup_Menu_Module {

// What a value menu returns when it was closed without a choice (-1 is a real value: "OFF").
inline constexpr qint64 kNoChoice = 999;

// An entry: a caption with its tag, a submenu (caption and entries), or a separator.
struct MenuEntry
{
    MenuEntry() = default;
    MenuEntry(QString text, qint64 value = 0)
        : caption(std::move(text))
        , tag(value)
    {
    }

    QString caption;
    qint64 tag = 0;
    bool enabled = true;
    bool separator = false;
    QList<MenuEntry> items;
    bool isSubmenu() const { return !items.isEmpty(); }
};
using Menu = QList<MenuEntry>;

// One entry per value first..last that has a text of the kind, in ascending order, tagged with
// the value.
Menu ValueMenu(qint64 kind, qint64 first, qint64 last);
// The controller destinations: ten entries, then eight groups; 180 leaves in all.
Menu DestinationMenu();

// File: save and load a setup arrangement of the setup being edited, select the initial setup.
enum FileTag : qint64 { kFileSave = 1, kFileLoad = 2, kFileInitial = 3 };
Menu FileMenu(const QByteArray &setupName);

// Edit: what a zone of the setup edit buffer can have done to it.
enum EditTag : qint64 {
    kEditCopy = 1,
    kEditPaste = 2,
    kEditInitialize = 3,
    kEditRemove = 4,
    kEditAddNew = 5,
    kEditPasteAdd = 6,
    kEditImport = 8,
    kEditPasteFromSetup = 9,
};
// zone 0-15; clipboard is the zone clipboard (empty: only a disabled "Paste").
Menu EditMenu(qint64 zone, const QByteArray &clipboard);

enum MidiTag : qint64 { kMidiReceive = 1 };
Menu MIDIMenu();

enum EQTag : qint64 { kEQCopy = 1, kEQPaste = 2, kEQReset = 3 };
Menu EQMenu(const QByteArray &clipboard);

// The EQ and compressor part of a packed FX block laid over another: the target's first 176
// packed bytes (raw bytes 0-153, the block's own routing head), then the source from its packed
// byte 177 on. None when either block is too short to hold the head.
inline constexpr qsizetype kSpliceHead = 176;
inline constexpr qsizetype kSpliceRawHead = 154;
std::optional<QByteArray> SpliceFX(const QByteArray &target, const QByteArray &source);

// The initial setup, whose first zone is the default zone and whose FX block is the EQ default.
inline constexpr int kInitialSetup = 128;
// The default zone: a copy of zone 0 of the stored setup 128; empty when the store has none.
QByteArray DefaultZone();
// The packed FX block of the stored setup 128; empty when the store has none.
QByteArray DefaultFX();

}  // namespace Setup_Menu_Module
