/*
 * Checks what the copy functions leave in the Copy_Module clipboards, and in which byte layout.
 * The first test fills the store and edit buffers and calls the copy functions directly. The other
 * two go through runProgress, where the simulated instrument has to deliver the object before it
 * is copied. The clipboards are reached by qualified name rather than through the fixture, so each
 * test sets up or replaces the entry it then reads.
 */
#include <gtest/gtest.h>

#include "HexBytes.h"
#include "SimModelFixture.h"
#include "core/model/ObjProgramTestImages.h"
#include "files/Vyx_File_Module.h"
#include "model/ObjSetupClass.h"
#include "model/MIDI_codec_Module.h"

namespace {

class Clipboards : public SimModelFixture
{
};

QByteArray nul(int n)
{
    return QByteArray(n, '\0');
}

}  // namespace

TEST_F(Clipboards, EntriesAsTheyAreBuilt)
{
    store->Program(5).CopyFrom(ObjProgramTestImages::program(1, "Org"));
    store->Program(5).ReCatM(7);
    // The pair (1, 0) used below leads here: 1 * 128 + 0 = 128. The pair (0, 0) reads the edit
    // buffer filled on the next line instead.
    store->Setup(128).CopyFrom(QByteArray("Big").leftJustified(20, '\0') + QByteArray(400, '\x05'));
    setup().Copy_FX(QByteArray(30, '\x06'));

    Copy_Module::Copy_Program_Fun(0, 5, true);
    // 21 bytes is one more than the 20 that still give the bare name, so this entry gets the data
    // markers.
    Copy_Module::Copy_Layer_Fun("Bell", QByteArray(21, 'x'));
    Copy_Module::Copy_Zone_Fun(VyxSetupClass::ZoneName(0).toLatin1(), QByteArray(60, 'z'));
    // value() gives an empty array if nothing was copied, so the cases fail with a message instead
    // of an index assertion.
    const QByteArray program = Copy_Module::Copy_Program.value(0);

    struct Case
    {
        const char *what;
        QByteArray got, expected;
    };
    const Case cases[] = {
        { "program: 3-byte name, 17 spaces, category", program.left(21),
            QByteArray("Org") + QByteArray(17, ' ') + char(7) },
        { "program: stored record with its ID", program.mid(21, 17),
            store->Program(5).Format_PRG(5).left(17) },
        { "layer: 4-byte name, 16 NUL, 21 bytes wrapped", Copy_Module::Copy_Layer,
            QByteArray("Bell") + nul(16) + "D_a_t_a-->" + QByteArray(21, 'x') + "<--D_a_t_a" },
        { "layer of 20 bytes: the name alone", Copy_Module::ClipText("Bell", QByteArray(20, 'x')),
            QByteArray("Bell") + nul(16) },
        { "a 25-byte name keeps 20", Copy_Module::ClipText(QByteArray(25, 'N'), QByteArray()),
            QByteArray(20, 'N') },
        { "zone 0", Copy_Module::Copy_Zone,
            QByteArray("Zone 1") + nul(14) + "D_a_t_a-->" + QByteArray(60, 'z') + "<--D_a_t_a" },
        { "setup FX (1, 0) is stored setup 128", Copy_Module::Copy_SetFX_Fun(1, 0),
            store->Setup(128).EXPORT_FXData() },
        { "setup FX (0, 0) is the edit buffer", Copy_Module::Copy_SetFX_Fun(0, 0),
            MIDI_codec_Module::Data_Pack(QByteArray(30, '\x06')) },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got, c.expected);
    }
    EXPECT_TRUE(program.contains("PRG**Data>0005") || program.contains("0005"));

    // A second copy replaces the first: one entry, the later program.
    store->Program(6).CopyFrom(ObjProgramTestImages::program(1, "Later"));
    // The slot is 0 again, so the entry has to be overwritten, not appended.
    Copy_Module::Copy_Program_Fun(0, 6, true);
    ASSERT_EQ(Copy_Module::Copy_Program.size(), 1);
    EXPECT_TRUE(Copy_Module::Copy_Program[0].startsWith("Later"));
}

TEST_F(Clipboards, CopiesFetchFromTheInstrumentFirst)
{
    // The instrument's layer 2 of channel 3 differs from what the editor last showed.
    VyxProgClass source;
    QByteArray layer(318, '\x11');
    // The name takes bytes 290 to 309; swapping 20 bytes for 20 keeps the layer at 318.
    layer.replace(290, 20, QByteArray("Fresh").leftJustified(20, '\0'));
    source.Set_Layer(2, layer);
    buffers->program[3].insert({ 1, 2 }, source.PackLayer(2));
    // The editor's copy is filled differently, so a copy made without fetching would show 0x22 and
    // no "Fresh".
    edit(3).Set_Layer(2, QByteArray(318, '\x22'));

    ASSERT_TRUE(runProgress({ 1011, 206, 3, 2, 0 }));
    EXPECT_TRUE(Copy_Module::Copy_Layer.startsWith(QByteArray("Fresh") + nul(15) + "D_a_t_a-->"));
    EXPECT_EQ(Vyx_File_Module::U_Format_DATA(Copy_Module::Copy_Layer), edit(3).LAY_X[2].MLbL);
    // The comparison above would also hold if both sides were stale; the 0x11 bytes prove that the
    // fetch reached the edit buffer.
    EXPECT_EQ(edit(3).LAY_X[2].MLbL.mid(0, 4), QByteArray(4, '\x11'));

    // A stored program comes through the object protocol into the store, then into the clipboard.
    const QByteArray image = ObjProgramTestImages::program(2, "Stored");
    // The name is handed over separately, so the image goes in without its first 20 bytes.
    reads->objects[{ 138, 300 }] = { "Stored", image.mid(20) };
    ASSERT_TRUE(runProgress({ 2008, -1, 0, 0, 300 }));
    ASSERT_EQ(Copy_Module::Copy_Program.size(), 1);
    EXPECT_TRUE(Copy_Module::Copy_Program[0].startsWith(QByteArray("Stored") + QByteArray(14, ' ')));
}

TEST_F(Clipboards, AFailedFetchKeepsTheClipboard)
{
    // A recognisable entry tells a kept clipboard from one that was emptied or overwritten.
    Copy_Module::Copy_Program = { QByteArray("Kept") };
    reads->refuse[{ 138, 301 }] = 2;
    runProgress({ 2008, -1, 0, 0, 301 });
    EXPECT_EQ(Copy_Module::Copy_Program, QList<QByteArray> { QByteArray("Kept") });
}
