#include "HexBytes.h"
#include "ModelFixture.h"
#include "ObjProgramTestImages.h"
#include "files/Vyx_File_Module.h"
#include "model/MIDI_codec_Module.h"
#include "model/ObjProgramClass.h"
#include "model/VyxClass.h"
#include "objects/Copy_Module.h"
#include "program/Layer_Menu_Module.h"
#include "program/Program_Menu_Module.h"

using MIDI_codec_Module::Data_Pack;
using MIDI_codec_Module::Data_Unpack;

// The packing of a block, or a name, may spell the tags of the blocks that follow it in a program
// record, or of the clipboard's wrapper: whatever the editor writes reads back whole.
class SpelledTags : public ModelFixture
{
protected:
    static QByteArray common(int layers)
    {
        QByteArray c = patternBlock(133, 9);
        c[35] = char(layers);
        c[132] = 0;
        return c;
    }
    static QByteArray layer(int seed, const QByteArray &name = "Layer")
    {
        QByteArray img = patternBlock(LayerIntClass::kImageSize, seed);
        img.replace(290, 20, name.leftJustified(20, '\0'));
        return img;
    }
    // A layer whose packed form holds `text` from its 100th byte on: every septet below 80h, so
    // the 318 bytes it unpacks to pack to it again.
    static QByteArray layerPackingTo(const QByteArray &text)
    {
        QByteArray packed = Data_Pack(layer(1));
        packed.replace(100, text.size(), text);
        const QByteArray img = Data_Unpack(packed);
        EXPECT_EQ(Data_Pack(img), packed);
        return img;
    }
    // A two-layer program with info pages and a parameter table that the stored image reads.
    void fill(VyxProgClass &b, const QByteArray &name, const QByteArray &layer0)
    {
        b.CopyFrom_Common(name, common(2));
        b.Set_Layer(0, layer0);
        b.Set_Layer(1, layer(2));
        b.CopyFrom_Info(QByteArray("\x01\x02\x00\x01\x00\x00\x00\x05\x00\x40\x00\x02\x41\x42", 14));
        b.CopyFrom_VPS(QByteArray("\x01\x02\x00\x01\x01\x02\x03\x04", 8));
    }
};

// Each row spells one tag in the packed layer 0 or in the program's name; the record the edit
// buffer writes reads back whole into an edit buffer (.vpr, program clipboard), through the
// program clipboard's own reader, and into the stored image (data folder, clipboard, conversion).
TEST_F(SpelledTags, AProgramRecordReadsBackWholeWhateverItsBlocksSpell)
{
    struct Case
    {
        const char *what;
        QByteArray name, layer0;
    };
    const Case cases[] = {
        { "nothing spelled", "Sine", layer(1) },
        { "layer spells the info opener", "Sine", layerPackingTo("<InfoPages") },
        { "layer spells the info closer", "Sine", layerPackingTo("InfoPages>") },
        { "layer spells the table opener", "Sine", layerPackingTo("<VirParTab") },
        { "layer spells the table closer", "Sine", layerPackingTo("VirParTab>") },
        { "layer spells the whole form's opener", "Sine", layerPackingTo("Prog_Dat*>") },
        { "layer spells the whole form's tags", "Sine", layerPackingTo("Prog_Dat*><Prog_Dat*") },
        { "name is the info closer", "InfoPages>", layer(1) },
        { "name is the table opener", "<VirParTab", layer(1) },
        { "name is the whole form's opener", "Prog_Dat*>", layer(1) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        VyxProgClass &b = edit(0);
        fill(b, c.name, c.layer0);
        const QByteArray record = b.Format_PRG(5);

        VyxProgClass &buffer = edit(1);
        buffer.U_Format_PRG(record);
        EXPECT_TRUE(buffer.Format_PRG(5) == record);

        Copy_Module::Copy_Program_Fun(0, 0, true);
        VyxProgClass pasted;
        EXPECT_TRUE(Program_Menu_Module::ReadProgramClip(Copy_Module::Copy_Program.value(0), pasted));
        EXPECT_TRUE(pasted.Format_PRG(5) == record);

        ObjProgramClass stored, converted;
        stored.U_Format_PRG(record);
        converted.Convert(b);
        for (const ObjProgramClass *p : { &stored, &converted }) {
            SCOPED_TRACE(p == &stored ? "stored image" : "converted");
            if (!p->OK()) {
                ADD_FAILURE() << "nothing read";
                continue;
            }
            EXPECT_EQ(p->Name(), c.name);
            EXPECT_EQ(p->FUN_Layer_Count(), 2);
            EXPECT_TRUE(p->GET_Layer(0) == b.LAY_X[0].MLbL);
            EXPECT_TRUE(p->GET_Layer(1) == b.LAY_X[1].MLbL);
            EXPECT_EQ(hex(p->GET_Info()), hex(b.DAT_I));
            EXPECT_EQ(hex(p->GET_VPS()), hex(b.DAT_VPS));
        }
    }
}

// A layer named with the wrapper's opener or closer: the layer clipboard gives the layer back.
TEST_F(SpelledTags, TheLayerClipboardGivesBackALayerWhoseNameSpellsItsWrapper)
{
    for (const char *name : { "D_a_t_a-->", "<--D_a_t_a", "x<--D_a_t_a" }) {
        SCOPED_TRACE(name);
        VyxProgClass &b = edit(0);
        b.CopyFrom_Common("Sine", common(1));
        b.Set_Layer(0, layer(1, name));
        ASSERT_EQ(b.LAY_X[0].Layer_Name, QByteArray(name));
        Copy_Module::Copy_Layer_Fun(b.LAY_X[0].Layer_Name, b.LAY_X[0].MLbL);
        EXPECT_TRUE(Layer_Menu_Module::ClipboardLayerData() == b.LAY_X[0].MLbL);
    }
}

// A stored program's clipboard entry is in the whole form, whatever its name spells: pasted into an
// edit buffer or over a stored program, it is read as that form.
TEST_F(SpelledTags, AStoredProgramsEntryIsReadWholeWhateverItsNameSpells)
{
    for (const char *name : { "Prog*Comm>", "Prog_Dat*>", "<Prog*Comm" }) {
        SCOPED_TRACE(name);
        ObjProgramClass &source = Vyx_Program_Setup_Module::VyxOBJ()->Program(5);
        source.CopyFrom(ObjProgramTestImages::program(2, name));
        Copy_Module::Copy_Program_Fun(0, 5, true);
        const QByteArray entry = Copy_Module::Copy_Program.value(0);
        ASSERT_TRUE(entry.startsWith(name));
        ObjProgramClass over;
        over.U_Format_PRG(entry);
        EXPECT_TRUE(over.DATA == source.DATA);
        VyxProgClass pasted;
        EXPECT_TRUE(Program_Menu_Module::ReadProgramClip(entry, pasted));
        EXPECT_EQ(pasted.ProgramName(), QByteArray(name));
        EXPECT_TRUE(pasted.LAY_X[1].MLbL == source.GET_Layer(1));
    }
}
