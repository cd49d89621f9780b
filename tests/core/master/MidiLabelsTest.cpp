#include <gtest/gtest.h>

#include "master/Vyx_MIDI_MODE_Module.h"
#include "model/Vyx_Program_Setup_Module.h"

using Vyx_MIDI_MODE_Module::Let_MIDI_Label;

// The value texts of the master MIDI and common settings, by kind.
TEST(MidiLabels, TextsByKind)
{
    Vyx_Program_Setup_Module::InitializeVyxClass();
    struct Case
    {
        qint64 kind, value;
        const char *text;
    };
    const Case cases[] = {
        { 202, 0, "1" },
        { 202, 15, "16" },
        { 203, -12, "-12 ST" },
        { 221, -5, "-5 ct" },
        { 226, 5, "05" },
        { 212, 0, "NONE" },
        { 212, 16, "16" },
        { 220, 60000, "NONE" },
        { 206, 2, "" },
        { 208, 1, "OMNI" },
        { 208, 3, "MULTI" },
        { 0, 58, "58" },
        { 0, -3, "-3" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(Let_MIDI_Label(c.kind, c.value), QLatin1String(c.text)) << c.kind << " " << c.value;
}

// Setup and song names are read only for IDs the store holds: any other ID reads as its number,
// or, in the menu kinds that list named objects only, as nothing.
TEST(MidiLabels, NamesOutsideTheStoreAreNumbers)
{
    Vyx_Program_Setup_Module::InitializeVyxClass();
    for (const qint64 id : { -1, 50000 }) {
        for (const qint64 kind : { 200, 220 })
            EXPECT_TRUE(Let_MIDI_Label(kind, id).startsWith(QString::number(id))) << kind << " " << id;
        for (const qint64 kind : { 1200, 1220 })
            EXPECT_EQ(Let_MIDI_Label(kind, id), QString()) << kind << " " << id;
    }
}
