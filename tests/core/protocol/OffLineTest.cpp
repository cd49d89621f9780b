/*
 * Checks how parameter and summary requests pass through the off-line responder and how the editor
 * shows a setup's zones from its own store. Sort_Request classifies a request by its bytes,
 * LastRequest keeps the one handed over last, and Show_Zones fills the strips in ZoneSum and
 * returns the program names. Two notifications carry the result on: setupZoneStripsChanged for the
 * strips and setupEditZonesShown for the edited setup's name and zones, which the spoken list
 * turns into rows. The state involved is static, so the tests clear it at the start or put it back
 * at the end.
 */
#include <QSignalSpy>

#include "EditProtocolFixture.h"
#include "FakeListBox.h"
#include "HexBytes.h"
#include "app/Notify.h"
#include "core/model/ObjSetupTestImages.h"
#include "listmode/VIMS_Module.h"
#include "listmode/VimClass.h"
#include "midi/MIDI_OSX_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/CommandModule.h"
#include "protocol/DataReq_Module.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/Master_Module.h"
#include "protocol/Off_Line_Module.h"

namespace {

// Adds a clean responder to the edit protocol fixture. ZoneSum and LastRequest are static and
// would otherwise carry strips and bytes over from the test before.
class OffLine : public EditProtocolFixture
{
protected:
    void SetUp() override
    {
        EditProtocolFixture::SetUp();
        Off_Line_Module::ZoneSum = {};
        Off_Line_Module::LastRequest.clear();
    }
};

using RC = Off_Line_Module::RequestClass;

// Builds the five values of one zone as Show_Zones reads them. The program number is split over
// two values: 1030 becomes 4 and 6, since 4 * 256 + 6 = 1030.
std::array<qint64, 5> zone(qint64 program, qint64 low, qint64 high, qint64 channel)
{
    return {program / 256, program % 256, low, high, channel};
}

}  // namespace

TEST_F(OffLine, ResponderSortsRequestsAndAnswersNone)
{
    struct Case { const char *request; RC what; bool stored; qint64 id; };
    // The three bytes after the message type tell a stored object from an edit buffer. With 20 as
    // the third, the first two are the ID, high seven bits first: 0B 5C is 11 * 128 + 92 = 1500
    // and 01 02 is 130. Without it the request is not stored and the ID stays 0. The rows that
    // expect None cover an unhandled selector, a box number just past the accepted ones (21 after
    // 20), an unhandled type and a message cut short.
    const Case cases[] = {
        {"F0 07 0F 00 02 00 00 04 00 00 00 F7", RC::ProgramCommon, false, 0},
        {"F0 07 0F 00 02 0B 5C 20 00 00 00 F7", RC::ProgramCommon, true, 1500},
        {"F0 07 0F 00 02 00 00 04 01 05 00 F7", RC::ProgramLayer, false, 0},
        {"F0 07 0F 00 02 00 00 04 04 00 00 F7", RC::ProgramInfo, false, 0},
        {"F0 07 0F 00 02 00 00 04 05 00 00 F7", RC::None, false, 0},
        {"F0 07 0F 00 0B 00 00 00 03 00 00 F7", RC::SetupSummary, false, 0},
        {"F0 07 0F 00 05 00 07 20 00 00 00 F7", RC::Algorithm, true, 7},
        {"F0 07 0F 00 03 00 00 00 09 00 00 F7", RC::System, false, 0},
        {"F0 07 0F 00 04 00 00 00 01 00 00 F7", RC::MasterFX, false, 0},
        {"F0 07 0F 00 04 00 00 00 03 00 00 F7", RC::None, false, 0},
        {"F0 07 0F 00 0D 00 00 01 10 21 00 F7", RC::FXChainBox, false, 0},
        {"F0 07 0F 00 0D 00 00 01 20 21 00 F7", RC::FXChainBox, false, 0},
        {"F0 07 0F 00 0D 00 00 01 21 21 00 F7", RC::None, false, 0},
        {"F0 07 0F 00 0C 01 02 20 02 00 00 F7", RC::FXPreset, true, 130},
        {"F0 07 0F 00 09 00 00 00 00 00 00 F7", RC::None, false, 0},
        {"F0 07 0F 00 02 F7", RC::None, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.request);
        const Off_Line_Module::SortedRequest r = Off_Line_Module::Sort_Request(bytes(c.request));
        EXPECT_EQ(r.what, c.what);
        EXPECT_EQ(r.stored, c.stored);
        EXPECT_EQ(r.id, c.id);
    }
}

TEST_F(OffLine, ProgramCommonRequestGoesToTheResponderOnly)
{
    // Program 0 stands for the edit buffer, so the channel 4 goes into the request; program 1500
    // is a stored one, and the channel does not appear in its bytes.
    DataReq_Module::GDT_PROGRAM_COMM(0, 4);
    EXPECT_EQ(hex(Off_Line_Module::LastRequest), "F0 07 0F 00 02 00 00 04 00 00 00 F7");
    DataReq_Module::GDT_PROGRAM_COMM(1500, 4);
    EXPECT_EQ(hex(Off_Line_Module::LastRequest), "F0 07 0F 00 02 0B 5C 20 00 00 00 F7");
    // Neither call may put anything on the MIDI output; the bytes are seen in LastRequest alone.
    EXPECT_TRUE(takeSysex().isEmpty());
    // The real request carries the same bytes.
    DumpReq_Module::ASK_PROGRAM_COMM(0, 4);
    EXPECT_EQ(hex(takeSysex().value(0)), "F0 07 0F 00 02 00 00 04 00 00 00 F7");
}

TEST_F(OffLine, ZoneStripsFollowTheSetupsZones)
{
    Vyx_Program_Setup_Module::VyxOBJ()->Program(1030).DATA
        = QByteArray("Grand Piano").leftJustified(200, '\0');
    Vyx_Program_Setup_Module::VyxOBJ()->Program(7).DATA = QByteArray("Strings").leftJustified(200, '\0');
    // The callback ignores the zone index, so all zones of a row are alike and the first and last
    // name can be checked against the same program.
    const auto show = [](qint64 count, std::array<qint64, 5> values) {
        return Off_Line_Module::Show_Zones(count, [values](int) { return values; });
    };
    struct Case { const char *what; qint64 count; int last; int visible; };
    // Order matters: three zones come right after twenty, which proves that strips 3 to 15 are
    // hidden again. Twenty zones are cut to the sixteen strips, so the last index is 15.
    const Case cases[] = {{"no zones", 0, -1, 0}, {"one zone", 1, 0, 1}, {"sixteen", 16, 15, 16}, {"twenty", 20, 15, 16},
                          {"fewer again", 3, 2, 3}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList names = show(c.count, zone(1030, 36, 60, 2));
        int visible = 0;
        for (const auto &s : Off_Line_Module::ZoneSum)
            visible += s.Visible;
        EXPECT_EQ(visible, c.visible);
        // One name per zone shown, up to the last.
        ASSERT_EQ(names.size(), c.last + 1);
        // With no zones the list is empty, and first() and last() must not be called on it.
        if (c.count) {
            EXPECT_EQ(names.first(), "Grand Piano");
            EXPECT_EQ(names.last(), "Grand Piano");
        }
        EXPECT_EQ(Off_Line_Module::ZoneSum[15].Visible, c.count >= 16);
    }
    // Strip 0 still holds what the last row gave it. The zone's channel 2 is kept as 1, counted
    // from zero, while the keys are kept as given.
    const Off_Line_Module::ZoneStrip &s = Off_Line_Module::ZoneSum[0];
    EXPECT_TRUE(s.Shown);
    EXPECT_EQ(s.Channel, 1);
    EXPECT_EQ(s.LowKey, 36);
    EXPECT_EQ(s.HighKey, 60);
    // A program beyond the store clears the strip and keeps the name it held.
    show(1, zone(5121, 0, 127, 1));
    EXPECT_FALSE(Off_Line_Module::ZoneSum[0].Shown);
    EXPECT_EQ(Off_Line_Module::ZoneSum[0].mProgName, "Grand Piano");
    show(1, zone(7, 0, 127, 1));
    EXPECT_EQ(Off_Line_Module::ZoneSum[0].mProgName, "Strings");
}

TEST_F(OffLine, SetupBufferWithoutZones)
{
    // The spy counts from the moment it is created, so it has to exist before the summary is set.
    QSignalSpy edited(&NOTIFY(), &Notify::setupEditZonesShown);
    Program_Banks_Module::VyxSET->NoOfZones = 0;
    Off_Line_Module::SetV_SetupSum(*Program_Banks_Module::VyxSET);
    // The edit buffer's strips name its zones for the list mode; there are none.
    ASSERT_EQ(edited.count(), 1);
    EXPECT_EQ(edited.at(0).at(0).toString(), QString::fromLatin1(Program_Banks_Module::VyxSET->SetupName()));
    EXPECT_TRUE(edited.at(0).at(1).toStringList().isEmpty());
    for (const auto &s : Off_Line_Module::ZoneSum)
        EXPECT_FALSE(s.Visible);
}

TEST_F(OffLine, StoredSetupSummaryShowsTheStoredZonesBeforeAsking)
{
    Model_Module::OFF_LINE = true;
    Vyx_Program_Setup_Module::VyxOBJ()->Setup(9).DATA = ObjSetupClass::BlankSetup();
    QSignalSpy strips(&NOTIFY(), &Notify::setupZoneStripsChanged);
    QSignalSpy edited(&NOTIFY(), &Notify::setupEditZonesShown);
    DumpReq_Module::ASK_SUMMARY_SETUP(9);
    // A stored setup changes the strips but is not the edited one, so the edit notification stays
    // silent. The request still goes out, with 00 09 20 naming stored setup 9.
    EXPECT_EQ(strips.count(), 1);
    EXPECT_EQ(edited.count(), 0);
    EXPECT_EQ(hex(takeSysex().value(0)), "F0 07 0F 00 0B 00 09 20 03 00 00 F7");
    // The flag is global, so the test puts it back for those that follow.
    Model_Module::OFF_LINE = false;
}

// Off line no summary comes back: a setup chosen from the store names itself and its zones'
// programs in the spoken list's "Edit Setup" rows from the editor's own copy. Another setup's
// summary (the copy dialog reads its source) leaves the edited setup's rows alone.
TEST_F(OffLine, AChosenStoredSetupFillsTheSpokenSetupRows)
{
    using namespace ObjSetupTestImages;
    Model_Module::OFF_LINE = true;
    Vyx_Program_Setup_Module::VyxOBJ()->Setup(2).DATA =
        setup({ zone({ .program = 1030 }), zone({ .program = 7 }) }, "Layer Pad");
    Vyx_Program_Setup_Module::VyxOBJ()->Setup(3).DATA = setup({ zone({ .program = 7 }) }, "Other");
    Vyx_Program_Setup_Module::VyxOBJ()->Program(1030).DATA = QByteArray("Grand Piano").leftJustified(200, '\0');
    Vyx_Program_Setup_Module::VyxOBJ()->Program(7).DATA = QByteArray("Strings").leftJustified(200, '\0');
    VIMS_Module::VIMC = std::make_unique<VimClass>();
    std::array<FakeList, VimClass::kLevels> lists;
    // The list object gets the addresses of lists local to this test, so it has to be destroyed
    // before they go out of scope; the reset near the end does that.
    for (int i = 0; i < VimClass::kLevels; ++i)
        VIMS_Module::VIMC->LBOX[size_t(i)] = &lists[size_t(i)];
    lists[2].Fill(VimClass::STP_SETUP());
    lists[2].Mode = QStringLiteral("Edit Setup");
    // Connects the rows to the summary notification; it has to come before Select_Setup, whose
    // summary fills them.
    VIMS_Module::ListenToSummaries();

    CommandModule::Select_Setup(2);
    const QStringList expected { "Layer Pad", "Setup Common", "Setup FX", "Setup EQ and Compressor",
        "Zone 1 Grand Piano", "Zone 2 Strings", "" };
    EXPECT_EQ(lists[2].rows.mid(0, 7), expected);
    // Setup 3 has one zone and another name, so rows taken over from it by mistake would differ
    // from the expected ones.
    DumpReq_Module::ASK_SUMMARY_SETUP(3);
    EXPECT_EQ(lists[2].rows.mid(0, 7), expected);

    // Chosen by number in the list mode, the setup only comes into the edit buffer; "Edit Setup"
    // then asks for the edit buffer's summary. With an instrument connected the request only goes
    // out: its answer fills the rows. With none, the rows name the buffer's zones at once.
    Master_Module::COM_ChangeSetup(2);
    lists[2].Fill(VimClass::STP_SETUP());
    lists[2].Mode = QStringLiteral("Edit Setup");
    // Fill has just put the rows back to their unfilled state; this copy shows whether the next
    // request changes them.
    const QStringList unfilled = lists[2].rows;
    // Drops what the setup change sent, so that the first message taken below is the summary
    // request.
    takeSysex();
    DumpReq_Module::ASK_SUMMARY_SETUP(0);
    EXPECT_EQ(lists[2].rows, unfilled);
    EXPECT_EQ(hex(takeSysex().value(0)), "F0 07 0F 00 0B 00 00 00 03 00 00 F7");
    // Closing the output is what makes the editor answer from its own buffer: the same request as
    // before now fills the rows.
    MIDI_OSX_Module::MIDI_OUT_OSX_DEACTIVATE();
    DumpReq_Module::ASK_SUMMARY_SETUP(0);
    EXPECT_EQ(lists[2].rows.mid(0, 7), expected);
    // The chosen setup has two zones, so strips 0 and 1 show and strip 2 does not.
    EXPECT_TRUE(Off_Line_Module::ZoneSum[1].Visible);
    EXPECT_FALSE(Off_Line_Module::ZoneSum[2].Visible);

    VIMS_Module::VIMC.reset();
    Model_Module::OFF_LINE = false;
}

TEST_F(OffLine, ChannelSelectionPassesTheResponderBeforeAskingTheInstrument)
{
    Model_Module::OFF_LINE = true;
    // Choosing a channel leads to one request, seen twice: the responder keeps it in LastRequest,
    // and the same bytes follow the channel message on the output.
    CommandModule::Select_ProgramChannel(4);
    EXPECT_EQ(hex(Off_Line_Module::LastRequest), "F0 07 0F 00 02 00 00 04 00 00 00 F7");
    // In program mode the instrument is told the channel first.
    const QList<QByteArray> sent = takeSysex();
    EXPECT_EQ(hex(sent.value(0)), "F0 07 0F 00 40 04 F7");
    EXPECT_EQ(hex(sent.value(1)), "F0 07 0F 00 02 00 00 04 00 00 00 F7");
    Model_Module::OFF_LINE = false;
}
