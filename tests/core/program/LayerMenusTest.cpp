/*
 * Checks the menus offered for a program's layers and the commands behind their codes. Menus are
 * built as plain lists and compared by tag, code and caption; commands go through the handlers to
 * the edit buffer of channel 0. Their effect is read from the SysEx messages sent, the recorded
 * window calls, the messages to the user and the layer count. The copied layer and the sync flags
 * are globals, so the fixture clears them before and after each test. Two of the tables run their
 * cases on the same state, so the order of their rows matters.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <set>

#include "HexBytes.h"
#include "core/model/ObjProgramTestImages.h"
#include "core/protocol/EditProtocolFixture.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/Copy_Module.h"
#include "params/ParamDomain.h"
#include "params/Vyx_Labels_Module.h"
#include "program/LayerValueMenus.h"
#include "program/LayerDomain.h"
#include "program/Layer_Menu_Module.h"
#include "program/Layer_Module.h"

using namespace Layer_Module;
using namespace Layer_Menu_Module;

namespace {

// Every tag of a menu, through its submenus, and the number of choosable items.
void collect(const ValueMenu &menu, QList<qint64> &tags)
{
    // Goes depth first, so the tags come in menu order. A submenu's own tag is left out and
    // repeated tags are kept, which lets a test find duplicates by comparing the list's size with
    // that of a set.
    for (const ValueMenuEntry &e : menu)
        if (e.isSubmenu())
            collect(e.items, tags);
        else
            tags << e.tag;
}

QList<qint64> tagsOf(const ValueMenu &menu)
{
    QList<qint64> tags;
    collect(menu, tags);
    return tags;
}

// Looks at one level only. The slash marks a submenu, so an item that turns into a submenu of the
// same name fails the comparison.
QStringList captions(const ValueMenu &menu)
{
    QStringList texts;
    for (const ValueMenuEntry &e : menu)
        texts << (e.isSubmenu() ? e.caption + QLatin1Char('/') : e.caption);
    return texts;
}

// The result points into the menu passed in, so that menu must outlive it; the tests keep it in a
// local variable for this reason. Null means that no entry on the top level has the caption.
const ValueMenuEntry *submenu(const ValueMenu &menu, const char *caption)
{
    for (const ValueMenuEntry &e : menu)
        if (e.caption == QLatin1String(caption))
            return &e;
    return nullptr;
}

// Writes an entry as text=code, with " off" for a disabled and " x" for a checked one. A separator
// appears as "-=0".
QStringList texts(const LayerMenu &menu)
{
    QStringList list;
    for (const LayerMenuEntry &e : menu)
        list << QStringLiteral("%1=%2%3%4")
                    .arg(e.text)
                    .arg(e.code)
                    .arg(e.enabled ? "" : " off")
                    .arg(e.checked ? " x" : "");
    return list;
}

// A four-layer program on channel 0 with its layer images, the store services recorded.
class LayerMenus : public EditProtocolFixture
{
protected:
    void SetUp() override
    {
        EditProtocolFixture::SetUp();
        ParamDomain::Reset();
        New_ProgramModule::ResetLayerValues();
        Copy_Module::Copy_Layer.clear();
        SyncLayON = {};
        SyncLayer = false;
        edit(0).ProgramLayerNo = 4;
        for (int l = 0; l < 4; ++l)
            edit(0).Set_Layer(l, QByteArray(LayerIntClass::kImageSize, '\0'));
        // The store's template program gives the initial layer.
        Vyx_Program_Setup_Module::VyxOBJ()
            ->Program(ObjProgramClass::kTemplateProgram)
            .CopyFrom(ObjProgramTestImages::program(2, "Template"));
        // Drops whatever the set-up has sent, so that a test sees just its own messages.
        takeSysex();
    }
    void TearDown() override
    {
        Copy_Module::Copy_Layer.clear();
        SyncLayON = {};
        SyncLayer = false;
        EditProtocolFixture::TearDown();
    }
    static void fillClipboard(const QByteArray &name, const QByteArray &data)
    {
        // The name field is 20 bytes, filled up with zeros. Cutting the name first keeps the fill
        // count from going negative.
        QByteArray field = name.left(20);
        field.append(QByteArray(20 - field.size(), '\0'));
        Copy_Module::Copy_Layer = field + "D_a_t_a-->" + data + "<--D_a_t_a";
    }
    // The head of each SysEx message sent since the last call: type, operation, channel, kind and
    // layer bytes.
    QStringList take()
    {
        QStringList heads;
        // Skips the start byte and the three after it: "F0 07 0F 00 02 00 00 00 01 02 00 F7"
        // becomes "02 00 00 00 01 02". The data is left out, so these checks show which parts were
        // addressed and in what order, not what was written.
        for (const QByteArray &m : takeSysex())
            heads << QString::fromStdString(hex(m.mid(4, 6)));
        return heads;
    }
};

}  // namespace

// The control sources: 132 codes once each, 106 of them global; the MIDI numbers without captions
// of their own; the global-only menu keeps its groups.
TEST_F(LayerMenus, ControlSources)
{
    const QList<qint64> full = tagsOf(ControlSourceMenu(false));
    const QList<qint64> global = tagsOf(ControlSourceMenu(true));
    // 38 + 90 + 4 = 132 codes, with gaps at 38 to 42 and 133 to 251. As the list has the same size
    // as this set, no code can occur twice.
    std::set<qint64> expected;
    for (int n = 0; n <= 37; ++n)
        expected.insert(n);
    for (int n = 43; n <= 132; ++n)
        expected.insert(n);
    for (int n = 252; n <= 255; ++n)
        expected.insert(n);
    EXPECT_EQ(full.size(), 132);
    EXPECT_EQ(std::set<qint64>(full.begin(), full.end()), expected);
    EXPECT_EQ(global.size(), 106);
    EXPECT_EQ(std::set<qint64>(global.begin(), global.end()).size(), 106u);

    const ValueMenu menu = ControlSourceMenu(false);
    EXPECT_EQ(captions(menu),
        (QStringList { "OFF", "ON", "-ON", "WHEEL/", "PEDAL/", "GEN. PURP. CONTROLS/", "KEY / NOTE/",
            "CONTROLLERS/", "VELOCITY/", "PRESSURE/", "RANDOM/", "ENVELOPE/", "LFO/", "FUNCTIONS/", "CLOCK/",
            "MIDI/", "G Phase 1", "G Phase 2", "V Trig 1", "V Trig 2", "Atk State", "Roll Off",
            "Breath+Foot" }));
    // This comparison is by order too: 3 and 9 come first, then the ranges upwards.
    QList<qint64> midi = tagsOf(submenu(menu, "MIDI")->items);
    QList<qint64> numbers { 3, 9 };
    for (auto [a, b] : { std::pair { 12, 15 }, { 20, 31 }, { 70, 79 }, { 84, 90 }, { 92, 95 } })
        for (int n = a; n <= b; ++n)
            numbers << n;
    EXPECT_EQ(midi, numbers);
    EXPECT_EQ(submenu(menu, "MIDI")->items.first().caption, "MIDI 3");

    const ValueMenu g = ControlSourceMenu(true);
    EXPECT_EQ(
        captions(submenu(g, "KEY / NOTE")->items), (QStringList { "G Key Num", "G Low Key", "G Hi Key" }));
    EXPECT_EQ(captions(submenu(g, "ENVELOPE")->items), (QStringList { "ASR 2", "AMP ENV" }));
    // The first 16 entries are OFF to MIDI; of the seven single items after them in the full menu,
    // three remain.
    EXPECT_EQ(captions(g).mid(16), (QStringList { "G Phase 1", "G Phase 2", "Breath+Foot" }));
}

// The function types: 53 codes once each in the menu's own order, 70 last.
TEST_F(LayerMenus, FunctionTypesAndLfoShapes)
{
    const ValueMenu menu = FunctionTypeMenu();
    const QList<qint64> tags = tagsOf(menu);
    EXPECT_EQ(tags.size(), 53);
    EXPECT_EQ(std::set<qint64>(tags.begin(), tags.end()).size(), 53u);
    EXPECT_EQ(menu.last().caption, "a * (1-b)");
    EXPECT_EQ(menu.last().tag, 70);
    EXPECT_EQ(tagsOf(submenu(menu, "Track")->items), (QList<qint64> { 63, 69 }));
    // Codes in between that the menu does not offer, so it cannot be built by counting up to 70.
    for (qint64 none : { 7, 8, 11, 12, 14, 15, 21, 24, 26, 28, 30, 34, 40, 44, 45, 46, 59, 60 })
        EXPECT_FALSE(tags.contains(none)) << none;
    // Code 70 is taken by the four function types and both program functions.
    EXPECT_TRUE(ParamDomain::Find(709)->Change({ .channel = 0, .layer = 1 }, 120, 70));
    EXPECT_TRUE(ParamDomain::Find(701)->Change({ .channel = 0 }, 67, 70));
    EXPECT_TRUE(ParamDomain::Find(701)->Change({ .channel = 0 }, 77, 70));

    // The range 0 to 59 would give 60 items in a plain list, but the shape menu has 45. A position
    // in it is therefore not a shape number in general; the tag is. Parameters 99 and 104 share
    // the menu.
    const ValueMenu shapes = LayerParMenu(0, 104, 0, 59);
    EXPECT_EQ(shapes.size(), 45);
    EXPECT_EQ(tagsOf(shapes), tagsOf(LayerParMenu(0, 99, 0, 59)));
    EXPECT_EQ(shapes[1].caption, Vyx_Labels_Module::PEPLFOShape(1));
    for (qint64 none : { 29, 39, 52, 53, 56, 57 })
        EXPECT_FALSE(tagsOf(shapes).contains(none)) << none;
}

// Which menu each parameter gets; layer lists leave out the layer asked for.
TEST_F(LayerMenus, DispatchAndLayerLists)
{
    struct Case
    {
        int parameter;
        bool globals;
        int choosable;
    };
    // With 91 the global switch decides between the full and the global-only sources. 14 gets the
    // short list even with the switch off, and 9 the full one even with it on. 121 gets the
    // function types.
    const Case cases[] = {
        { 14, false, 106 },
        { 91, false, 132 },
        { 91, true, 106 },
        { 119, true, 106 },
        { 9, true, 132 },
        { 121, false, 53 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.parameter << " " << c.globals);
        edit(0).GlobalsON = c.globals;
        EXPECT_EQ(tagsOf(LayerParMenu(0, c.parameter, 0, 999)).size(), c.choosable);
    }
    // The first argument is the layer asking, counted from 0, so 1 leaves out "Layer 2". The tags
    // count from 0 as well, and 127 stands for NONE. Layer 7 is not among the four, so nothing is
    // left out for it.
    const ValueMenu inputs = LayerParMenu(1, 301, 0, 32);
    EXPECT_EQ(captions(inputs), (QStringList { "NONE", "Layer 1", "Layer 3", "Layer 4" }));
    EXPECT_EQ(tagsOf(inputs), (QList<qint64> { 127, 0, 2, 3 }));
    EXPECT_EQ(tagsOf(LayerParMenu(1, 281, 0, 32)), tagsOf(inputs));
    EXPECT_EQ(tagsOf(LayerParMenu(7, 301, 0, 32)), (QList<qint64> { 127, 0, 1, 2, 3 }));
    // The only layer cannot be its own input, which leaves NONE.
    edit(0).ProgramLayerNo = 1;
    EXPECT_EQ(captions(AltInputMenu(0)), QStringList { "NONE" });

    // A plain list: one item per value; empty when the range is upside down; 999 is a value like
    // any other and never the "no choice" answer.
    EXPECT_EQ(tagsOf(LayerParMenu(0, 8, 0, 3)), (QList<qint64> { 0, 1, 2, 3 }));
    EXPECT_TRUE(LayerParMenu(0, 8, 3, 0).isEmpty());
    EXPECT_TRUE(tagsOf(LayerParMenu(0, 19, 998, 999)).contains(999));
    EXPECT_NE(kNoChoice, 999);
    // Equal bounds give one item, and the values may be negative.
    EXPECT_EQ(LayerParMenu(0, 7, -1, -1).first().caption, "-1 ST");
}

// The File, Edit, MIDI and one-layer menus of layer index 2, with and without a copied layer.
TEST_F(LayerMenus, LayerMenuEntries)
{
    // The argument counts from 0 and the captions from 1, so index 2 reads "Layer 3".
    EXPECT_EQ(texts(FileEntries(2)), (QStringList { "Save Layer 3 As...=1", "Load Layer from file=2" }));
    EXPECT_EQ(texts(MIDIEntries(31)), (QStringList { "Receive Layer 32=1", "Send Layer 32=2" }));
    EXPECT_EQ(
        texts(EditEntries(2)), (QStringList { "Copy Layer 3=1", "Paste=0 off", "Paste Layer From...=4" }));
    // Without a copied layer the paste entry has code 0 here too, but an empty text. Codes belong
    // to their own menu: "Paste Layer From..." is 3 here and 4 in the Edit menu, so they must go
    // to the matching handler.
    const QStringList one = texts(OneLayerEntries(2));
    EXPECT_EQ(one,
        (QStringList { "Copy Layer 3=1", "=0", "-=0", "Paste Layer From...=3", "Import Layer=8",
            "Add New Layer=4", "Duplicate Layer 3=9", "-=0", "Remove Layer 3=5", "-=0",
            "Initialize Layer 3=6" }));
    fillClipboard("Bright", QByteArray(60, 'd'));
    // The caption takes the whole 20-character name field, so the 14 zero characters after the 6
    // letters are part of the expected text.
    const QString name = QStringLiteral("Bright") + QString(14, QChar(0));
    EXPECT_EQ(texts(EditEntries(2))[1], "Paste Layer " + name + "=2");
    EXPECT_EQ(texts(OneLayerEntries(2)).mid(1, 2),
        (QStringList { "Paste Layer " + name + "=2", "Paste-add Layer " + name + "=7" }));
}

// The one-layer commands by code, through the store services.
TEST_F(LayerMenus, OneLayerCommands)
{
    fillClipboard("Bright", QByteArray(LayerIntClass::kImageSize, 'd'));
    struct Case
    {
        qint64 code;
        QStringList sent, windows;
        qint64 layers;
    };
    // Writes to the edit buffer: the program common ("02 00 00 00 00 00"), then a layer.
    const QString common = QStringLiteral("02 00 00 00 00 00");
    // The cases build on each other, as the last column shows. Code 4 adds the layer with index 4
    // to the first four, code 7 the one with index 5 and code 8 the one with index 6, whose number
    // then goes to the window. Adding a layer sends the program common both before and after it.
    // Code 5 just opens a window, so the count stays at 5, and 10 and 0 do nothing.
    const Case cases[] = {
        { 1, {}, { "M_BAR_PN.ShowRecR 1011 206 0 1 0" }, 4 },
        { 2, { "02 00 00 00 01 01" }, {}, 4 },
        { 3, {}, { "WinCopyLayer.ShowMe P 0 1" }, 4 },
        { 4, { common, "02 00 00 00 01 04", common }, {}, 5 },
        { 5, {}, { "M_BAR_PN.ShowRecR 340 205 0 1 0" }, 5 },
        { 6, { "02 00 00 00 01 01" }, {}, 5 },
        { 7, { common, "02 00 00 00 01 05", common }, {}, 6 },
        { 8, { common, "02 00 00 00 01 06", common }, { "WinCopyLayer.ShowMe A 0 6" }, 7 },
        { 9, {}, { "M_BAR_PN.ShowRecR 4011 206 0 1 0" }, 7 },
        { 10, {}, {}, 7 },
        { 0, {}, {}, 7 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        // The window calls are cleared here and take empties the sent messages, so a case is not
        // charged with the effects of the one before.
        windows.calls.clear();
        HandlerPopUpOne(0, 1, c.code);
        EXPECT_EQ(take(), c.sent);
        EXPECT_EQ(windows.calls, c.windows);
        EXPECT_EQ(edit(0).ProgramLayerNo, c.layers);
    }
    EXPECT_TRUE(ui.messages.isEmpty());
}

// A full program takes no layer, the only layer stays, a clipboard without a layer pastes and
// adds nothing.
TEST_F(LayerMenus, RefusedLayerCommands)
{
    // 32 layers are the limit. Add, paste-add and import are refused with the same message, and
    // import does not open its window either.
    edit(0).ProgramLayerNo = 32;
    fillClipboard("Bright", QByteArray(LayerIntClass::kImageSize, 'd'));
    for (qint64 code : { 4, 7, 8 })
        HandlerPopUpOne(0, 1, code);
    EXPECT_EQ(ui.messages, QStringList(3, QStringLiteral("Cannot insert more layers!")));
    EXPECT_TRUE(take().isEmpty());
    EXPECT_TRUE(windows.calls.isEmpty());

    ui.messages.clear();
    edit(0).ProgramLayerNo = 1;
    HandlerPopUpOne(0, 0, 5);
    EXPECT_EQ(ui.messages, QStringList { "Layer 1 cannot be removed!" });

    // 49 bytes are too few to count as a layer. The three pastes with this clipboard and the one
    // with an empty clipboard share the checks at the end, so a message sent by any of them fails
    // the test.
    fillClipboard("Short", QByteArray(49, 'd'));
    HandlerPopUpOne(0, 0, 2);
    HandlerPopUpOne(0, 0, 7);
    HandlerPopUpEdit(0, 0, 2);
    Copy_Module::Copy_Layer.clear();
    HandlerPopUpEdit(0, 0, 2);
    EXPECT_TRUE(take().isEmpty());
    EXPECT_EQ(edit(0).ProgramLayerNo, 1);
}

// Sync codes by table: all off, all on, one layer toggled; the menu marks the synced layers of
// the current program.
TEST_F(LayerMenus, SyncMenu)
{
    struct Case
    {
        qint64 code;
        bool layer4, layer0, any;
    };
    // 2000 turns all layers on, 1000 all off, and 100 + index toggles one. The flags carry over
    // from row to row: 104 takes layer 4 out of the full set, and the second 100 undoes the first.
    // With the last layer gone, SyncLayer drops to false as well. 0 and 133 change nothing.
    const Case cases[] = {
        { 2000, true, true, true },
        { 104, false, true, true },
        { 1000, false, false, false },
        { 100, false, true, true },
        { 100, false, false, false },
        { 0, false, false, false },
        { 133, false, false, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        HandlerSync(c.code);
        EXPECT_EQ(SyncLayON[4], c.layer4);
        EXPECT_EQ(SyncLayON[0], c.layer0);
        EXPECT_EQ(SyncLayer, c.any);
    }
    // All on, then index 1 toggled off, leaves indexes 0 and 2 marked among the three layers
    // listed.
    HandlerSync(2000);
    HandlerSync(101);
    edit(0).ProgramLayerNo = 3;
    EXPECT_EQ(texts(SyncEntries()),
        (QStringList { "Sync OFF - All Layers =1000", "Sync All Layers =2000", "-=0", "Sync Layer 1=100 x",
            "Sync Layer 2=101", "Sync Layer 3=102 x" }));
    edit(0).ProgramLayerNo = 1;
    // The two commands for all layers, the separator and one layer.
    EXPECT_EQ(SyncEntries().size(), 4);
}

// The layer file holds the layer's tagged record; a short record loads nothing; the MIDI commands
// ask for or send the layer.
TEST_F(LayerMenus, FileAndMidiCommands)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bright.vly"));
    ui.fileAnswer = path;
    HandlerPopUpFile(0, 2, 1);
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The record carries the layer index as three digits in both its opening and its closing tag.
    EXPECT_EQ(saved.readAll(), "Layer*Dat>002" + edit(0).PackLayer(2) + "<Layer*Dat002");

    QFile shortFile(dir.filePath(QStringLiteral("short.vly")));
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    shortFile.write("Layer*Dat>002" + QByteArray(99, 'a') + "<Layer*Dat002");
    shortFile.close();
    ui.fileAnswer = shortFile.fileName();
    // Empties the list first, so that the check after the short file sees just what that load
    // sent.
    takeSysex();
    HandlerPopUpFile(0, 2, 2);
    EXPECT_TRUE(takeSysex().isEmpty());
    ui.fileAnswer = path;
    // The record was saved from layer 2 and is loaded into layer 3, so its tag number does not
    // have to match the target.
    HandlerPopUpFile(0, 3, 2);
    EXPECT_EQ(takeSysex().size(), 1);

    HandlerPopUpMIDI(0, 2, 1);
    HandlerPopUpMIDI(0, 2, 2);
    HandlerPopUpMIDI(0, 2, 3);
    const QList<QByteArray> sent = takeSysex();
    // Stops the test unless there are exactly two messages, as the next lines index both. Code 1
    // sent the short request, code 2 the layer itself, and code 3 nothing.
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(hex(sent[0]), "F0 07 0F 00 02 00 00 00 01 02 00 F7");
    // The image travels inside a SysEx frame, so the message must be longer than the image alone.
    EXPECT_GT(sent[1].size(), LayerIntClass::kImageSize);
}
