/*
 * Checks the setup window's command menus, the default zone and EQ block, the drum pad field
 * layouts and a few zone edits. Menus are flattened to text so that a whole menu compares in one
 * step. The drum pad tests work on the tables of Setup_LE_Module, which a mode change rewrites in
 * place, so they initialize those tables before relying on them. The edit tests go through the
 * parameter domain or the zone functions, then compare the messages sent with what
 * New_SetupModule::STP_PAR keeps for the zone.
 */
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "app/Notify.h"
#include "core/protocol/EditProtocolFixture.h"
#include "files/Preset_Module.h"
#include "model/MIDI_codec_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/Copy_Module.h"
#include "params/ParamDomain.h"
#include "setup/New_SetupModule.h"
#include "setup/SetupMenuContents.h"
#include "setup/SetupProgramChoice.h"
#include "setup/Setup_LE_Module.h"
#include "setup/Setup_Module.h"

using namespace Setup_Menu_Module;

namespace {

// Renders an entry as "caption=tag" and puts "[off]" before the "=" when it is disabled, so one
// list comparison covers text, state, tag and order.
QStringList captions(const Menu &menu)
{
    QStringList out;
    for (const MenuEntry &e : menu)
        out << (e.enabled ? e.caption : e.caption + "[off]") + QStringLiteral("=%1").arg(e.tag);
    return out;
}

}  // namespace

TEST(SetupCommandMenus, EditMenuFollowsTheZoneAndTheClipboard)
{
    // The zone argument counts from 0 and the captions from 1: zone 0 reads "Zone 1". An empty
    // clipboard leaves a single disabled Paste with tag 0.
    const QStringList empty = captions(EditMenu(0, {}));
    EXPECT_EQ(empty,
        QStringList({ "Copy Zone 1=1", "Paste[off]=0", "-=0", "Paste Zone From Other Setup=9",
            "Import Zone=8", "Add New Zone =5", "-=0", "Remove Zone 1=4", "-=0", "Initialize Zone 1=3" }));
    const QByteArray clip = Copy_Module::ClipText("Zone 3", QByteArray(60, 'x'));
    const QStringList full = captions(EditMenu(15, clip));
    // A zone on the clipboard replaces the one disabled Paste with two entries, paste and
    // paste-add, so the 10 entries become 11.
    ASSERT_EQ(full.size(), 11);
    EXPECT_EQ(full[0], "Copy Zone 16=1");
    EXPECT_EQ(full[1], "Paste Zone Zone 3=2");
    EXPECT_EQ(full[2], "Paste-Add Zone =6");
    EXPECT_EQ(full[10], "Initialize Zone 16=3");
}

TEST(SetupCommandMenus, FileMidiAndEQMenus)
{
    EXPECT_EQ(captions(FileMenu("Stack")),
        QStringList({ "Save Stack As...=1", "Load Setup from file=2", "-=0", "Initial Setup=3" }));
    EXPECT_EQ(captions(MIDIMenu()), QStringList { "Receive Current Setup=1" });
    EXPECT_EQ(captions(EQMenu({})), QStringList({ "Reset =3", "-=0", "Copy EQ + Comp =1", "=0" }));
    // Without a clip the last entry has neither caption nor tag; a clip that is not empty turns
    // that same entry into the paste command.
    EXPECT_EQ(captions(EQMenu("x")).last(), "Paste EQ + Comp=2");
}

// The head of the target (raw bytes 0-153) stays; from raw byte 154 on the source holds.
TEST(SetupCommandMenus, EQSpliceKeepsTheTargetsRoutingHead)
{
    QByteArray target(319, '\0'), source(319, '\0');
    // The two patterns share no value: the target runs through 0-99 and the source through
    // 151-200. A byte taken from the wrong block therefore shows up at once.
    for (int i = 0; i < 319; ++i) {
        target[i] = char(i % 100);
        source[i] = char(200 - i % 50);
    }
    const std::optional<QByteArray> spliced
        = SpliceFX(MIDI_codec_Module::Data_Pack_NoF7(target), MIDI_codec_Module::Data_Pack_NoF7(source));
    ASSERT_TRUE(spliced);
    // Packing turns 7 raw bytes into 8: 319 bytes are 45 full groups (360) and 4 bytes left over,
    // which take 5 more, giving 365.
    EXPECT_EQ(spliced->size(), 365);
    const QByteArray raw = MIDI_codec_Module::Data_Unpack(*spliced);
    ASSERT_EQ(raw.size(), 319);
    EXPECT_EQ(raw.left(kSpliceRawHead), target.left(kSpliceRawHead));
    EXPECT_EQ(raw.mid(kSpliceRawHead), source.mid(kSpliceRawHead));
    // A block not received yet has no head to keep.
    EXPECT_FALSE(SpliceFX(
        MIDI_codec_Module::Data_Pack_NoF7(target.left(153)), MIDI_codec_Module::Data_Pack_NoF7(source)));
    // An empty source gives no result either, so the caller must test the optional before using
    // it.
    EXPECT_FALSE(SpliceFX(MIDI_codec_Module::Data_Pack_NoF7(target), {}));
}

// The initial setup of the bundle gives the default zone and the EQ default; without it there
// are none.
TEST(SetupCommandMenus, StoredSetup128GivesTheDefaults)
{
    MacModule::GetSystemFolders();
    Preset_Module::ForgetResources();
    Vyx_Program_Setup_Module::InitializeVyxClass();
    ASSERT_TRUE(Preset_Module::Load_Factory(*Vyx_Program_Setup_Module::VyxOBJ(), 155));
    const ObjSetupClass &initial = Vyx_Program_Setup_Module::VyxOBJ()->Setup(128);
    EXPECT_EQ(initial.FUN_Zone_Count(), 1);
    EXPECT_EQ(DefaultZone().size(), 1216);
    EXPECT_EQ(DefaultZone(), initial.GET_ZONE(0));
    EXPECT_EQ(MIDI_codec_Module::Data_Unpack(DefaultFX()).size(), 319);

    // The defaults were read successfully just above, so getting nothing now shows that they are
    // taken from setup 128 at the time of the call, not kept from an earlier one.
    Vyx_Program_Setup_Module::VyxOBJ()->Setup(128).DATA.clear();
    EXPECT_TRUE(DefaultZone().isEmpty());
    EXPECT_TRUE(DefaultFX().isEmpty());
}

namespace {

class DrumPadModes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Declaration_Module::CUR_Zone = 0;
        New_SetupModule::STP_PAR[0].fill(0);
        Setup_LE_Module::Initialize();
    }
    // Indexes without a range check, so the number must lie in 4000-4159; outside that range
    // Definition gives null, which the helper below would dereference.
    static const ParamPlace &place(int n) { return Setup_LE_Module::Places()[size_t(n - 4000)]; }
    static const ParamDef &def(int n) { return *Setup_LE_Module::Definition(n); }
    // Returns the visible field offsets of a pad counted from 0. A pad takes 20 numbers: pad 2
    // starts at 4040, so its field 3 is 4043.
    static QList<int> visible(int pad)
    {
        QList<int> out;
        for (int f = 0; f < 20; ++f)
            if (place(4000 + 20 * pad + f).visible)
                out << f;
        return out;
    }
};

}  // namespace

TEST_F(DrumPadModes, EachModeShowsItsFields)
{
    struct Case
    {
        qint64 mode;
        QList<int> fields;
    };
    const Case cases[] = {
        { 0, { 0 } },
        { 1, { 0, 1, 2, 3 } },
        { 2, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 } },
        { 3, { 0, 1, 2, 3, 4, 7, 8, 11, 12 } },
        { 4, { 0, 1, 2, 3 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        // Starts from fresh tables, so that fields shown by the mode before cannot carry over into
        // this case.
        Setup_LE_Module::Initialize();
        ASSERT_TRUE(Setup_LE_Module::ApplyMode(2, c.mode));
        EXPECT_EQ(visible(2), c.fields);
    }
    EXPECT_FALSE(Setup_LE_Module::ApplyMode(2, 5));
    EXPECT_EQ(Setup_LE_Module::Definition(3999), nullptr);
    EXPECT_EQ(Setup_LE_Module::Definition(4160), nullptr);
}

TEST_F(DrumPadModes, ChordKeysSitSideBySideAndSwitchFollowsTheDestinationType)
{
    // Pad 1 starts at 4020, so 4023 is its field 3 and 4027 its field 7. From 4024 to 4030 the
    // left edge moves 360 over six fields, 60 for each on average.
    Setup_LE_Module::SetMode_Chord(1);
    EXPECT_EQ(def(4023).address.pag, 7);
    EXPECT_EQ(def(4027).address.pag, 11);
    EXPECT_EQ(place(4024).left, 250);
    EXPECT_EQ(place(4030).left, 610);
    EXPECT_EQ(place(4024).top, 49 + 34);
    EXPECT_FALSE(place(4024).look.caption);
    EXPECT_EQ(def(4021).address.ins, 1);
    EXPECT_EQ(def(4021).address.seg, 7);

    Setup_LE_Module::SetMode_Switch(1);
    EXPECT_EQ(def(4024).max, 166);
    EXPECT_EQ(def(4024).text, 68);
    New_SetupModule::STP_PAR[0][4032] = 1;
    // The upper limit of 4024 depends on the value stored in 4032, so the mode is applied again
    // after that value changes: 166 becomes 177.
    Setup_LE_Module::SetMode_Switch(1);
    EXPECT_EQ(def(4024).max, 177);
    EXPECT_EQ(def(4028).text, 18);
    EXPECT_STREQ(def(4028).caption, "OFF Control");

    New_SetupModule::STP_PAR[0][4060] = 1;
    // Takes the number of the changed field and returns its pad: (4060 - 4000) / 20 = 3. Field
    // 4061 does not choose a mode, so the result is -1.
    EXPECT_EQ(Setup_LE_Module::Change_DrumPad_Type(4060), 3);
    EXPECT_EQ(visible(3), QList<int>({ 0, 1, 2, 3 }));
    EXPECT_EQ(Setup_LE_Module::Change_DrumPad_Type(4061), -1);
}

namespace {

class SetupEdits : public EditProtocolFixture
{
protected:
    void SetUp() override
    {
        EditProtocolFixture::SetUp();
        ParamDomain::Reset();
        Declaration_Module::CUR_Zone = 0;
        // The tests write to several zones, so all rows are cleared, not just that of the current
        // zone.
        for (auto &row : New_SetupModule::STP_PAR)
            row.fill(0);
        Setup_LE_Module::Initialize();
        // Drops whatever was sent during preparation, so that a test reads only its own messages.
        takeParameters();
    }
};

}  // namespace

// A pad field goes out at the address its pad's mode gives it.
TEST_F(SetupEdits, DrumPadFieldsGoOutAtTheirModesAddress)
{
    ParamDomain *setup = ParamDomain::Find(713);
    ASSERT_TRUE(setup->Change({ .zone = 2 }, 4020, 2));
    // The mode comes before the field edit because the address is read from the definition as it
    // stands: in chord mode field 3 has page 7, so field 5 goes out on page 9.
    Setup_LE_Module::SetMode_Chord(1);
    ASSERT_TRUE(setup->Change({ .zone = 2 }, 4025, 64));
    // 128 is over the limit: the change returns false, sends nothing and leaves the stored 64.
    EXPECT_FALSE(setup->Change({ .zone = 2 }, 4025, 128));
    EXPECT_EQ(takeParameters(), QStringList({ "0 5 2 7 1 0 2", "0 5 2 7 1 9 64" }));
    EXPECT_EQ(New_SetupModule::STP_PAR[2][4025], 64);
}

TEST_F(SetupEdits, ZoneChannelGoesThroughTheChannelControl)
{
    // Channels 0 and 17 are refused, so 16 stays stored. Only the first message is compared, since
    // a channel change also sends the zone's program.
    Setup_Module::Set_Zone_Channel(4, 16);
    Setup_Module::Set_Zone_Channel(4, 0);
    Setup_Module::Set_Zone_Channel(4, 17);
    const QStringList sent = takeParameters();
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(sent.first(), "0 5 4 0 0 1 16");
    EXPECT_EQ(New_SetupModule::STP_PAR[4][3], 16);
}

// Program 300: bank 2, number 44; "MIDI Bank" takes only bank 0, so only the number goes out. Its
// ID in four digits for the zone being edited only.
TEST_F(SetupEdits, ProgramChoiceSetsBankAndNumberAndTexts)
{
    Vyx_Program_Setup_Module::VyxOBJ()->Program(300).DATA = QByteArray("Warm Pad").leftJustified(200, '\0');
    // The spy has to exist before the call, as it records only signals emitted after its creation.
    QSignalSpy shown(&NOTIFY(), &Notify::setupZoneProgramChosen);
    const QString text = SelectPrgForSetup(0, 300);
    EXPECT_EQ(takeParameters(), QStringList({ "0 5 0 0 0 9 44" }));
    EXPECT_TRUE(text.endsWith("Warm Pad"));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0][0].toInt(), 0);
    EXPECT_EQ(shown[0][1].toString(), "Warm Pad");
    const QStringList captions = shown[0][2].toStringList();
    ASSERT_EQ(captions.size(), 5);
    EXPECT_EQ(captions[0], text);
    EXPECT_EQ(captions[1], "0300");
    EXPECT_EQ(captions[4], "");

    // Another zone: the same text, bank and number, and the zone page keeps its texts.
    EXPECT_EQ(SelectPrgForSetup(5, 300), text);
    // Zone 5 is not the one being edited, so the count stays at the single signal from zone 0.
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(New_SetupModule::STP_PAR[5][11], 0);
    // The zone keeps MIDI Program one up and the instrument gets the number itself.
    EXPECT_EQ(New_SetupModule::STP_PAR[5][12], 45);
    EXPECT_EQ(takeParameters(), QStringList({ "0 5 5 0 0 9 44" }));
    // A program of bank 0 sets the bank too.
    New_SetupModule::STP_PAR[5][11] = 3;  // as a received block may have it
    // Program 100 is bank 0, number 100. Bank 0 is in range, so it replaces the stored 3 and is
    // sent ahead of the number.
    SelectPrgForSetup(5, 100);
    EXPECT_EQ(New_SetupModule::STP_PAR[5][11], 0);
    EXPECT_EQ(takeParameters(), QStringList({ "0 5 5 0 0 8 0", "0 5 5 0 0 9 100" }));
}
