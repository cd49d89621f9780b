#include <QDir>
#include <QTimer>

#include "HexBytes.h"
#include "TestData.h"
#include "TestOpenViews.h"
#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "core/model/FXChainFixtures.h"
#include "core/model/ModelFixture.h"
#include "files/Check_Obj_Module.h"
#include "files/Vyx_File_Module.h"
#include "model/FXChainClass.h"
#include "model/MIDI_codec_Module.h"
#include "model/ModToVP_module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/Write_Module.h"
#include "protocol/M_REC_SM_Module.h"
#include "protocol/SpoolClass.h"
#include "shell/Win_Manage_Module.h"

using namespace Vyx_File_Module;

namespace {

class SingleFiles : public ModelFixture
{
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        MacModule::GetSystemFolders();
    }
    static QString temp(const char *name) { return MacModule::app_pref_path + QLatin1String(name); }
    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QByteArray layerImage(int seed)
    {
        QByteArray b(318, '\0');
        for (int i = 0; i < b.size(); ++i)
            b[i] = char((i * 13 + seed) & 0x7F);
        return b;
    }
};

}  // namespace

TEST_F(SingleFiles, TheAlgorithmTextIs137BytesAndReadsBack)
{
    QByteArray alg(28, '\x11');
    alg.append(char(0xF7));
    ModArray a {}, b {}, c {}, d {};
    a[0] = -1;
    b[14] = 127;
    c[3] = -128;
    d[7] = 5;
    const QByteArray text = S_Format_vYx_AlgFun(alg, a, b, c, d);
    ASSERT_EQ(text.size(), 137);
    EXPECT_TRUE(text.startsWith("Alg**Data>0000" + alg + "<Alg**Data0000AlgFnData>"));
    EXPECT_TRUE(text.endsWith("<AlgFnData"));
    EXPECT_EQ(uchar(text.at(67)), 255);

    AlgText back;
    U_Format_Vyx_AlgFun(text, back);
    EXPECT_EQ(back.alg, alg);
    EXPECT_EQ(back.a[0], 255);
    EXPECT_EQ(back.b[14], 127);
    EXPECT_EQ(back.c[3], 128);
    EXPECT_EQ(back.d[7], 5);

    QByteArray only;
    U_Format_Vyx_Alg(text, only);
    EXPECT_EQ(only, alg);
    QByteArray kept("kept");
    U_Format_Vyx_Alg("Alg**Data>0007" + QByteArray(24, 'x') + "<Alg**Data0007", kept);
    EXPECT_EQ(kept, "kept");
    EXPECT_EQ(U_Format_Vyx_Alg_One("Alg**Data>2560abc<Alg**Data2560", 2560), "abc");
}

TEST_F(SingleFiles, ALoadedAlgorithmSetsTheModSettingsThenSendsAlgorithmAndLayer)
{
    edit(0).Set_Layer(0, layerImage(1));
    ModArray a {}, b {}, none {};
    a[2] = 9;
    // Entry 14 is the block's DSP function, taken like the other settings.
    a[14] = 15;
    b[14] = 200;
    QByteArray alg(28, '\x01');
    alg.append(char(0xF7));
    ASSERT_TRUE(MacModule::Save_File(temp("one.vag"), S_Format_vYx_AlgFun(alg, a, b, none, none)));
    takeSysex();
    ASSERT_TRUE(LoadTo_Single_Alg_Edit(0, 0, false, temp("one.vag")));
    EXPECT_EQ(ModToVP_module::Mod_A_Box[0][2], 9);
    EXPECT_EQ(ModToVP_module::Mod_A_Box[0][14], 15);
    EXPECT_EQ(ModToVP_module::Mod_B_Box[0][14], 200);
    const QList<QByteArray> sent = takeSysex();
    ASSERT_GE(sent.size(), 2);
    EXPECT_EQ(uchar(sent[0].at(4)), 5);  // algorithm edit message first
    EXPECT_EQ(uchar(sent[1].at(4)), 2);  // then the layer, with the blocks' functions
    EXPECT_EQ(uchar(edit(0).LAY_X[0].MLbL.at(163)), 15);
    EXPECT_EQ(uchar(edit(0).LAY_X[0].MLbL.at(185)), 200);

    // A text without an algorithm record (or with an empty one) sends the layer's own algorithm
    // again; MOD settings beyond a short or missing section read as 0. Nothing is said.
    const QByteArray mods = S_Format_vYx_AlgFun(alg, a, none, none, none).mid(43 + 14);
    struct Taken
    {
        const char *what;
        QByteArray text;
        bool ownAlgorithm;
        qint64 a2, a3;  // MOD settings A2 and A3 afterwards
    };
    const Taken taken[] = {
        { "no algorithm record", mods, true, 9, 0 },
        { "an empty algorithm record", "Alg**Data>0000<Alg**Data0000" + mods, true, 9, 0 },
        { "MOD settings under 60 bytes",
            "Alg**Data>0000" + alg + "<Alg**Data0000AlgFnData>" + QByteArray(3, 7) + "<AlgFnData", false, 7, 0 },
        { "no MOD settings", "Alg**Data>0000" + alg + "<Alg**Data0000", false, 0, 0 },
    };
    for (const Taken &t : taken) {
        SCOPED_TRACE(t.what);
        ui.messages.clear();
        ModToVP_module::Mod_A_Box[0][3] = 44;
        ModToVP_module::Mod_D_Box[0][5] = 55;
        const QByteArray own = edit(0).LAY_X[0].MakeAlg();
        ASSERT_TRUE(MacModule::Save_File(temp("taken.vag"), t.text));
        takeSysex();
        EXPECT_TRUE(LoadTo_Single_Alg_Edit(0, 0, false, temp("taken.vag")));
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('|').toStdString();
        EXPECT_EQ(ModToVP_module::Mod_A_Box[0][2], t.a2);
        EXPECT_EQ(ModToVP_module::Mod_A_Box[0][3], t.a3);
        EXPECT_EQ(ModToVP_module::Mod_D_Box[0][5], 0);
        const QList<QByteArray> went = takeSysex();
        ASSERT_GE(went.size(), 2);
        EXPECT_EQ(uchar(went[0].at(4)), 5);
        EXPECT_EQ(hex(went[0].mid(11)), hex(t.ownAlgorithm ? own : alg));
        EXPECT_EQ(uchar(went[1].at(4)), 2);
    }

    // Only bytes that make one SysEx message go into the edit message: an algorithm with a byte of
    // 80h or more before its end, or without its closing F7, is refused with a message, and
    // nothing is sent.
    QByteArray highByte = alg;
    highByte[5] = char(0x82);
    struct Case
    {
        const char *what;
        QByteArray text;
    };
    const Case cases[] = {
        { "short, without F7", "Alg**Data>0000short<Alg**Data0000" },
        { "the 24-byte unpacked form", "Alg**Data>0000" + QByteArray(24, char(0x90)) + "<Alg**Data0000" + mods },
        { "a packed form with a byte of 82h", "Alg**Data>0000" + highByte + "<Alg**Data0000" + mods },
        { "a packed form without its F7", "Alg**Data>0000" + alg.left(28) + '\x01' + "<Alg**Data0000" + mods },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ui.messages.clear();
        ASSERT_TRUE(MacModule::Save_File(temp("bad.vag"), c.text));
        EXPECT_FALSE(LoadTo_Single_Alg_Edit(0, 0, false, temp("bad.vag")));
        EXPECT_TRUE(takeSysex().isEmpty());
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_TRUE(ui.messages[0].startsWith("The file \"bad.vag\" was not loaded"));
    }
}

// Ordinary MOD settings can spell the MOD section's own closer: the algorithm file the editor
// writes of them loads back with all sixty settings, the ones behind that spelling included.
TEST_F(SingleFiles, ModSettingsSpellingTheirCloserLoadBackWhole)
{
    edit(0).Set_Layer(2, layerImage(2));
    QByteArray alg(28, '\x03');
    alg.append(char(0xF7));
    ModArray m[4] {};
    const qint64 spelled[] = { 60, 65, 108, 103, 70, 110, 68, 97, 116, 97 };  // "<AlgFnData"
    std::copy(std::begin(spelled), std::end(spelled), m[0].begin());
    for (int k = 0; k < 4; ++k)
        for (int j = k == 0 ? 10 : 0; j < 14; ++j)
            m[k][size_t(j)] = (k * 15 + j) % 2 ? -(k * 15 + j) : k * 15 + j;
    for (int k = 0; k < 4; ++k)
        m[k][14] = 20 + k;  // the block's DSP function
    const QByteArray text = S_Format_vYx_AlgFun(alg, m[0], m[1], m[2], m[3]);
    ASSERT_EQ(text.size(), 137);
    ASSERT_EQ(text.mid(67, 10), "<AlgFnData");

    ASSERT_TRUE(Save_Single_Alg(text, false, temp("spelled.vag")));
    ASSERT_EQ(read(temp("spelled.vag")), text);
    AlgText back;
    U_Format_Vyx_AlgFun(text, back);
    EXPECT_EQ(back.alg, alg);
    QByteArray only;
    U_Format_Vyx_Alg(text, only);
    EXPECT_EQ(only, alg);

    takeSysex();
    ASSERT_TRUE(LoadTo_Single_Alg_Edit(0, 2, false, temp("spelled.vag")));
    EXPECT_TRUE(ui.messages.isEmpty());
    const QList<QByteArray> sent = takeSysex();
    ASSERT_GE(sent.size(), 2);
    EXPECT_EQ(hex(sent[0].mid(11)), hex(alg));
    const ModArray *read[] = { &back.a, &back.b, &back.c, &back.d };
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        for (int j = 0; j < 15; ++j) {
            SCOPED_TRACE(j);
            EXPECT_EQ((*read[k])[size_t(j)], m[k][size_t(j)] & 0xFF);
            // The settings go into the layer's tables signed (the function column is the layer's own).
            if (j != ModToVP_module::kFunctionColumn) {
                EXPECT_EQ(ModToVP_module::BlockBox(k)[2][size_t(j)], m[k][size_t(j)]);
            }
        }
    }
    EXPECT_EQ(S_Format_vYx_AlgFun(back.alg, back.a, back.b, back.c, back.d), text);
}

TEST_F(SingleFiles, ALayerFileIs391BytesAndOnlyAWholeLayerIsSent)
{
    edit(0).Set_Layer(4, layerImage(4));
    const QByteArray record = S_Format_Vyx_Layer(edit(0), 4);
    ASSERT_EQ(record.size(), 391);
    EXPECT_TRUE(record.startsWith("Layer*Dat>004"));
    EXPECT_TRUE(record.endsWith("<Layer*Dat004"));
    EXPECT_EQ(uchar(record.at(377)), 0xF7);
    EXPECT_EQ(U_Format_Vyx_Layer(record, -1).size(), 365);
    EXPECT_EQ(U_Format_Vyx_Layer(record, 4).size(), 365);
    EXPECT_EQ(U_Format_Vyx_Layer(record, 3), QByteArray());

    ASSERT_TRUE(Save_Single_Layer(edit(0), 4, false, temp("l.vly")));
    takeSysex();
    ASSERT_TRUE(LoadTo_Single_Layer_Edit(1, 0, false, temp("l.vly")));
    EXPECT_FALSE(takeSysex().isEmpty());
    EXPECT_TRUE(ui.messages.isEmpty());

    // No layer record, or a packed layer under 100 bytes: nothing is sent and nothing is shown.
    // A layer that is no whole layer, or packed bytes of 80h or more, are refused with a word.
    struct Case
    {
        const char *what;
        QByteArray text;
        bool told;
    };
    const QByteArray shortLayer = MIDI_codec_Module::Data_Pack(layerImage(1).left(317));
    const Case cases[] = {
        { "empty file", QByteArray(), false },
        { "packed layer under 100 bytes", "Layer*Dat>000" + QByteArray(99, '\x01') + "<Layer*Dat000", false },
        { "closer missing", record.left(378), false },
        { "another kind", "Alg**Data>0000" + QByteArray(29, '\x01') + "<Alg**Data0000", false },
        { "layer of 317 bytes", "Layer*Dat>000" + shortLayer + "<Layer*Dat000", true },
        { "a packed byte of 80h or more", QByteArray(record).replace(100, 1, "\x85"), true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ui.messages.clear();
        ASSERT_TRUE(MacModule::Save_File(temp("bad.vly"), c.text));
        EXPECT_FALSE(LoadTo_Single_Layer_Edit(1, 0, false, temp("bad.vly")));
        EXPECT_TRUE(takeSysex().isEmpty());
        ASSERT_EQ(ui.messages.size(), c.told ? 1 : 0);
        if (c.told) {
            EXPECT_TRUE(ui.messages[0].startsWith("The file \"bad.vly\" was not loaded"));
        }
    }
    // The index in the file is ignored, and the record is cut by its tags: bytes after it do not
    // stop the load.
    ui.messages.clear();
    ASSERT_TRUE(MacModule::Save_File(temp("tail.vly"), record + "trailing"));
    EXPECT_TRUE(LoadTo_Single_Layer_Edit(1, 0, false, temp("tail.vly")));
    EXPECT_FALSE(takeSysex().isEmpty());
    EXPECT_TRUE(ui.messages.isEmpty());
}

// Ordinary values on a layer's AMP envelope or on its envelope 2 pack to the text of the record's
// own closer: the layer file the editor writes of it loads whole, and writes again the same.
TEST_F(SingleFiles, ALayerWhosePackingSpellsItsCloserLoadsBackWhole)
{
    for (const char *file :
        { "layer/amp-envelope-packs-to-the-closer.vly", "layer/envelope-2-packs-to-the-closer.vly" }) {
        SCOPED_TRACE(file);
        const QByteArray text = TestData(QLatin1String(file));
        ASSERT_EQ(text.size(), 391);
        const QByteArray packed = text.mid(13, 365);
        ASSERT_TRUE(packed.contains("<Layer*Dat"));
        EXPECT_EQ(U_Format_Vyx_Layer(text, -1), packed);
        EXPECT_EQ(U_Format_Vyx_Layer(text, 0), packed);

        ui.messages.clear();
        takeSysex();
        ASSERT_TRUE(LoadTo_Single_Layer_Edit(1, 0, false, TestDataPath(QLatin1String(file))));
        const QList<QByteArray> sent = takeSysex();
        ASSERT_EQ(sent.size(), 1);
        EXPECT_TRUE(sent[0].endsWith(packed));
        EXPECT_TRUE(ui.messages.isEmpty());

        edit(0).Set_Layer(0, MIDI_codec_Module::Data_Unpack(packed));
        ASSERT_TRUE(Save_Single_Layer(edit(0), 0, false, temp("again.vly")));
        EXPECT_EQ(read(temp("again.vly")), text);
    }
}

// While the open dialog is up over the layer window, the window's activation asks the instrument
// for nothing; without the window, or without a dialog, nothing is held back.
TEST_F(SingleFiles, TheLayerWindowAsksForNothingWhileALayerFileIsChosen)
{
    edit(0).Set_Layer(4, layerImage(4));
    ASSERT_TRUE(Save_Single_Layer(edit(0), 4, false, temp("l.vly")));
    QList<bool> held;
    ui.whileOpenDialog = [&held] { held << Declaration_Module::LAYR_NoDump; };
    for (bool open : { true, false }) {
        SCOPED_TRACE(open);
        TestViews().Set(OpenViews::LAYR, open);
        held.clear();
        ui.fileAnswer = temp("l.vly");
        takeSysex();
        ASSERT_TRUE(LoadTo_Single_Layer_Edit(1, 0, true, QString()));
        EXPECT_EQ(held, QList<bool> { open });
        EXPECT_FALSE(Declaration_Module::LAYR_NoDump);
        EXPECT_FALSE(takeSysex().isEmpty());
        // Cancelled: the flag is down again and nothing is sent.
        ui.fileAnswer.clear();
        EXPECT_FALSE(LoadTo_Single_Layer_Edit(1, 0, true, QString()));
        EXPECT_FALSE(Declaration_Module::LAYR_NoDump);
        EXPECT_TRUE(takeSysex().isEmpty());
    }
    TestViews().Set(OpenViews::LAYR, false);
    ui.whileOpenDialog = nullptr;
}

TEST_F(SingleFiles, FXChainFilesAreCheckedBeforeTheyAreSavedOrSent)
{
    using namespace FXChainFixtures;
    EXPECT_EQ(Check_Obj_Module::Check_FXChain(nullptr), "FXChain data missing - Receive object again.");
    FXChainClass chain;
    EXPECT_FALSE(Save_Single_FXChain(&chain, false, temp("c.vfx")));
    EXPECT_EQ(ui.messages, QStringList { "FXChain data missing - Receive object again." });

    QByteArray base(500, '\0');
    base.replace(2, 200, storedBase(3));
    ASSERT_TRUE(chain.SetChain(baseText("Hall", base), 0));
    const auto box = [](int n) {
        return MIDI_codec_Module::Data_Pack(storedBox(Box { n, 2, { n, n } }).mid(2));
    };
    ASSERT_TRUE(chain.SetChainBox(box(0), 0));
    ASSERT_TRUE(chain.SetChainBox(box(2), 2));
    EXPECT_EQ(Check_Obj_Module::Check_FXChain(&chain), "FXChain Box No. 2 - Receive object again.");
    ASSERT_TRUE(chain.SetChainBox(box(1), 1));
    EXPECT_EQ(Check_Obj_Module::Check_FXChain(&chain), QByteArray());
    ASSERT_TRUE(Save_Single_FXChain(&chain, false, temp("c.vfx")));
    EXPECT_EQ(read(temp("c.vfx")), chain.Format_FXC(0));

    takeSysex();
    // The send waits for acknowledgements no one gives here: the first message is enough.
    QTimer::singleShot(0, [] {
        if (Write_Module::SendSpool)
            Write_Module::SendSpool->WindowClosed();
    });
    ASSERT_TRUE(LoadTo_Single_FXChain_Edit(0, false, temp("c.vfx")));
    const QList<QByteArray> sent = takeSysex();
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(uchar(sent[0].at(4)), 13);
    // The blocks are found by their tags: bytes around the record do not stop the load.
    ASSERT_TRUE(MacModule::Save_File(temp("framed.vfx"), "lead" + chain.Format_FXC(0) + "tail"));
    QTimer::singleShot(0, [] {
        if (Write_Module::SendSpool)
            Write_Module::SendSpool->WindowClosed();
    });
    ASSERT_TRUE(LoadTo_Single_FXChain_Edit(0, false, temp("framed.vfx")));
    EXPECT_FALSE(takeSysex().isEmpty());
    ui.messages.clear();
    const QByteArray noBase = "FX***Data>0000FXBX*Data>00" + box(0) + "<FXBX*Data00<FX***Data0000";
    ASSERT_TRUE(MacModule::Save_File(temp("nobase.vfx"), noBase));
    EXPECT_FALSE(LoadTo_Single_FXChain_Edit(0, false, temp("nobase.vfx")));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].contains("base"));
}

TEST_F(SingleFiles, StoredProgramsAndSetupsAreSavedAsOneRecord)
{
    VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
    ASSERT_TRUE(Save_Single_Program_ROM(300, false, temp("p.vpr")));
    EXPECT_EQ(read(temp("p.vpr")), "Prog*Dat*>0300Prog_Dat*><Prog_Dat*<Prog*Dat*0300");
    EXPECT_FALSE(Save_Single_Setup_ROM(5, false, temp("s.vss")));
    EXPECT_FALSE(QFile::exists(temp("s.vss")));
    store.Setup(5).CopyFrom(QByteArray(200, 'S'));
    ASSERT_TRUE(Save_Single_Setup_ROM(5, false, temp("s.vss")));
    EXPECT_TRUE(read(temp("s.vss")).startsWith("Set**Dat*>0005Set*-Dat*>SSS"));
    ASSERT_TRUE(Save_Single_Program(edit(0), false, temp("e.vpr")));
    EXPECT_TRUE(read(temp("e.vpr")).startsWith("Prog*Dat*>0000"));
}

// The deferred save suggests a stored program's or setup's name field as it stands, and trims only
// the edit buffer's program name.
TEST_F(SingleFiles, TheDeferredSaveSuggestsTheNamesAsItsCallersGiveThem)
{
    VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
    store.Program(300).CopyFrom(QByteArray("Piano").leftJustified(20, ' ') + QByteArray(280, '\x01'));
    store.Setup(5).CopyFrom(QByteArray(" Stage").leftJustified(20, ' ') + QByteArray(180, '\x01'));
    edit(0).pName = QByteArray("  Lead").leftJustified(20, ' ');
    Save_Received(5, 0, 300);
    Save_Received(9, 0, 5);
    Save_Received(205, 0, 0);
    EXPECT_EQ(ui.fileSuggestions,
        (QStringList { "Piano               ", " Stage              ", "Lead" }));
}

TEST_F(SingleFiles, TheDeferredSaveAndTheAlgorithmClipboardEndInTheFiles)
{
    ui.fileAnswer = temp("again");
    M_REC_SM_Module::Actions({ QStringLiteral("saveas"), 5, 0, 0, 300 });
    EXPECT_EQ(ui.fileTitles, QStringList { "Save VyxK Program As..." });
    EXPECT_TRUE(read(temp("again.vpr")).startsWith("Prog*Dat*>0300"));
    EXPECT_FALSE(Diagnostics::lines().join(" ").contains("saveas"));

    edit(0).Set_Layer(0, layerImage(2));
    Declaration_Module::CUR_LAYER = 0;
    Win_Manage_Module::EditorModelCalls &calls = Win_Manage_Module::EditorModelCalls::Instance();
    const QByteArray copied = calls.CopyCurrentLayerAlgorithm();
    EXPECT_EQ(copied.size(), 137);
    takeSysex();
    calls.PasteAlgorithm(copied);
    const QList<QByteArray> sent = takeSysex();
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(uchar(sent[0].at(4)), 5);
}
