#include <gtest/gtest.h>

#include <QMap>

#include "app/ViewRegistry.h"
#include "master/Vyx_MIDI_MODE_Module.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "params/ObjectNames.h"

using Vyx_MIDI_MODE_Module::Let_MIDI_Label;

namespace {

struct Case
{
    qint64 kind, value;
    const char *text;
};

void expectTexts(std::initializer_list<Case> cases)
{
    for (const Case &c : cases)
        EXPECT_EQ(Let_MIDI_Label(c.kind, c.value), QLatin1String(c.text)) << c.kind << " " << c.value;
}

}  // namespace

// The value texts of the master MIDI and common settings, by kind.
TEST(MidiLabels, TextsByKind)
{
    Vyx_Program_Setup_Module::InitializeVyxClass();
    expectTexts({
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
    });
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

// A setup reads as its number, one space and its name, whatever the name holds; a song as its
// number, two spaces and its name. The menu kinds leave out the unnamed and the blank-led ones.
TEST(MidiLabels, SetupAndSongNames)
{
    class Names : public ObjectNames
    {
    public:
        std::optional<QByteArray> name(Kind kind, qint64 id) const override
        {
            return id >= 1 && id <= 2560 ? std::optional(names.value({ kind, id })) : std::nullopt;
        }
        QMap<std::pair<Kind, qint64>, QByteArray> names;
    } store;
    store.names[{ ObjectNames::Kind::Setup, 5 }] = "Stage";
    store.names[{ ObjectNames::Kind::Setup, 6 }] = " Soft";
    store.names[{ ObjectNames::Kind::Song, 1 }] = "Groove";
    ViewRegistry::Register<ObjectNames>(store);
    expectTexts({
        { 200, 5, "5 Stage" },
        { 200, 6, "6  Soft" },
        { 200, 7, "7 " },
        { 1200, 5, "5 Stage" },
        { 1200, 6, "" },
        { 1200, 7, "" },
        { 220, 1, "1  Groove" },
        { 220, 2, "2  " },
        { 1220, 2, "" },
    });
    ViewRegistry::Withdraw<ObjectNames>(store);
}
