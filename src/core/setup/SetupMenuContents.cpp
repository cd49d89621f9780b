/*
 * Builds the setup menus as nested lists of MenuEntry values, where an entry's tag is either a
 * value to choose or the number of a command. Small helpers make the entries, and the public
 * functions assemble them from their arguments, such as the zone and the clipboard, without
 * carrying out a command. The last functions work on raw bytes instead: they join two FX blocks
 * and fetch zone and FX data from the initial setup.
 */
#include "SetupMenuContents.h"

#include "Setup_Module.h"
#include "app/Declaration_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace Setup_Menu_Module {

namespace {

MenuEntry item(const char *caption, qint64 tag)
{
    return { QString::fromLatin1(caption), tag };
}

MenuEntry separator()
{
    MenuEntry e { QStringLiteral("-") };
    e.separator = true;
    return e;
}

// Takes its items by value and moves them in, so a temporary list is not copied and a named one,
// like midi below, stays intact.
MenuEntry group(const char *caption, Menu items)
{
    MenuEntry e { QString::fromLatin1(caption) };
    e.items = std::move(items);
    return e;
}

struct Leaf
{
    const char *caption;
    qint64 tag;
};

Menu leaves(std::initializer_list<Leaf> rows)
{
    Menu menu;
    for (const Leaf &r : rows)
        menu.append(item(r.caption, r.tag));
    return menu;
}

// The controller numbers the "MIDI" group offers by number: those without a name of their own.
bool numberedController(int n)
{
    return n == 3 || n == 9 || (n >= 12 && n <= 15) || (n >= 20 && n <= 31) || (n >= 33 && n <= 63) || n == 65
        || (n >= 70 && n <= 90) || n == 92 || n == 95 || (n >= 102 && n <= 119);
}

VyxClass *store()
{
    return Vyx_Program_Setup_Module::VyxOBJ();
}

}  // namespace

Menu ValueMenu(qint64 kind, qint64 first, qint64 last)
{
    Menu menu;
    // Both ends are included, and a value without a label is left out. For 0 to 2 with no label
    // for 1, the menu holds two entries tagged 0 and 2, so the tag, not the position, gives the
    // value.
    for (qint64 v = first; v <= last; ++v) {
        const QString text = Setup_Module::Let_Setup_Label(kind, v);
        if (!text.isEmpty())
            menu.append({ text, v });
    }
    return menu;
}

// The tags are the destination numbers themselves, with -1 for OFF. Entries are not in number
// order: Tempo (133) stands after Continue (144).
Menu DestinationMenu()
{
    // clang-format off
    Menu menu = leaves({
        {"OFF", -1}, {"Start", 142}, {"Stop", 143}, {"Continue", 144}, {"Tempo", 133},
        {"Tap Tempo", 168}, {"Panic", 161}, {"Solo Zone", 162}, {"Mute Zone", 149}, {"Qrn Mutes", 169},
    });
    menu.append(group("CONTROLLERS", leaves({
        {"Mod Wheel", 1}, {"Breath", 2}, {"Foot", 4}, {"Port Time", 5}, {"Data", 6}, {"Volume", 7},
        {"Balance", 8}, {"Pan", 10}, {"Expression", 11}, {"Sustain", 64}, {"Sos Pedal", 66},
        {"Soft Pedal", 67}, {"Legato Switch", 68}, {"Frez Pedal", 69}, {"Portamento", 84},
        {"GM Reverb", 91}, {"GM Chorus", 93}, {"Pressure", 132}, {"Control A", 16}, {"Control B", 17},
        {"Control C", 18}, {"Control D", 19}, {"Sound OFF", 120}, {"Rst Cntrs", 121}, {"Local", 122},
        {"Notes OFF", 123}, {"Poly", 124}, {"Omni", 125}, {"Mono ON", 126}, {"Mono OFF", 127},
    })));
    menu.append(group("PITCH", leaves({
        {"Pitch", 128}, {"Pitch Rev", 129}, {"Pitch Up", 130}, {"Pitch Down", 131},
        {"Transp Up", 145}, {"Transp Down", 146},
    })));
    // 0 and 32 are entered by hand because the loop starts at 3 and numberedController turns 32
    // down.
    Menu midi = leaves({{"Bank MSB 0", 0}, {"Bank LSB 32", 32}});
    for (int n = 3; n <= 119; ++n)
        if (numberedController(n))
            midi.append({ QStringLiteral("MIDI %1").arg(n), n });
    menu.append(group("MIDI", midi));
    menu.append(group("ARP", leaves({
        {"Arp ON", 147}, {"Arp OFF", 148}, {"Arp Order", 150}, {"Arp Beats", 151}, {"Arp Shift", 152},
        {"-Arp Shift", 170}, {"Arp Limit", 153}, {"Arp Lmt Op", 154}, {"Arp Vel", 155}, {"Arp Dur", 156},
        {"Latch", 157}, {"Latch 2", 158}, {"Arp Gliss", 159}, {"Sus Latch", 160}, {"Shift Patt", 171},
        {"Shift Bank", 172}, {"Vel Patt", 173}, {"Vel Bank", 174}, {"Vel Fixed", 175},
    })));
    menu.append(group("RIFF", leaves({
        {"Riff ON", 163}, {"Riff OFF", 164}, {"Riff Duration", 165}, {"Riff Velocity", 166}, {"Riff Delay", 167},
    })));
    menu.append(group("DATA", leaves({
        {"Data Incr", 96}, {"Data Decr", 97}, {"NRegParL", 98}, {"NRegParM", 99}, {"RegParL", 100},
        {"RegParM", 101}, {"Shift Key Num", 176}, {"Shift Key", 177}, {"Shift Key Num+Vel", 178},
        {"Key Num", 134}, {"Key Vel", 135},
    })));
    menu.append(group("PROGRAM CHANGE", leaves({{"Prog Incr", 136}, {"Prog Decr", 137}, {"Prog Goto", 138}})));
    menu.append(group("SETUP CHANGE", leaves({{"Setup Incr", 139}, {"Setup Decr", 140}, {"Setup GoTo", 141}})));
    // clang-format on
    return menu;
}

Menu FileMenu(const QByteArray &setupName)
{
    return { { QStringLiteral("Save ") + QString::fromLatin1(setupName) + QStringLiteral(" As..."),
                 kFileSave },
        item("Load Setup from file", kFileLoad), separator(), item("Initial Setup", kFileInitial) };
}

Menu EditMenu(qint64 zone, const QByteArray &clipboard)
{
    // The zone counts from 0, the caption from 1: zone 0 reads "Zone 1".
    const QString label = QStringLiteral("Zone %1").arg(zone + 1);
    Menu menu { { QStringLiteral("Copy ") + label, kEditCopy } };
    if (clipboard.isEmpty()) {
        // With nothing copied, a disabled entry with tag 0 takes the place of Paste, and Paste-Add
        // is left out.
        MenuEntry paste = item("Paste", 0);
        paste.enabled = false;
        menu.append(paste);
    } else {
        // The name field is NUL-padded: the caption ends where the name does.
        QByteArray name = clipboard.left(20);
        // A name that fills all 20 bytes may have no NUL; indexOf then gives -1 and the whole name
        // is kept.
        if (const qsizetype nul = name.indexOf('\0'); nul >= 0)
            name.truncate(nul);
        menu.append({ QStringLiteral("Paste Zone ") + QString::fromLatin1(name), kEditPaste });
        menu.append(item("Paste-Add Zone ", kEditPasteAdd));
    }
    menu.append(separator());
    menu.append(item("Paste Zone From Other Setup", kEditPasteFromSetup));
    menu.append(item("Import Zone", kEditImport));
    menu.append(item("Add New Zone ", kEditAddNew));
    menu.append(separator());
    menu.append({ QStringLiteral("Remove ") + label, kEditRemove });
    menu.append(separator());
    menu.append({ QStringLiteral("Initialize ") + label, kEditInitialize });
    return menu;
}

Menu MIDIMenu()
{
    return { item("Receive Current Setup", kMidiReceive) };
}

Menu EQMenu(const QByteArray &clipboard)
{
    Menu menu { item("Reset ", kEQReset), separator(), item("Copy EQ + Comp ", kEQCopy) };
    menu.append(clipboard.isEmpty() ? item("", 0) : item("Paste EQ + Comp", kEQPaste));
    return menu;
}

std::optional<QByteArray> SpliceFX(const QByteArray &target, const QByteArray &source)
{
    // Both must hold the whole head: a shorter target would move the source's bytes forward from
    // their places.
    if (target.size() < kSpliceHead || source.size() < kSpliceHead)
        return std::nullopt;
    // The result has the source's length: a 319-byte source gives 319 bytes, even with a longer
    // target.
    return target.left(kSpliceHead) + source.mid(kSpliceHead);
}

QByteArray DefaultZone()
{
    // The null test comes first because the second test goes through the pointer. An empty array
    // tells the caller that there is no usable initial setup.
    if (!store() || !store()->Setup(kInitialSetup).OK())
        return {};
    return store()->Setup(kInitialSetup).GET_ZONE(0);
}

QByteArray DefaultFX()
{
    // Same guard as in DefaultZone, so the caller has to expect an empty array here too.
    if (!store() || !store()->Setup(kInitialSetup).OK())
        return {};
    return store()->Setup(kInitialSetup).EXPORT_FXData();
}

}  // namespace Setup_Menu_Module
