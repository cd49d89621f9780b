/*
 * Checks what a click on a setup control opens and what the choice then changes and sends. The
 * first test asks MenuFor alone and turns its answer into a line with describe. The second runs
 * STP_ShowMenu with a recording view that answers in place of the user, then compares the stored
 * value, the view's calls and the messages sent. Both work on the global store STP_PAR, which the
 * fixture clears before and after each test.
 */
#include "setup/SetupMenus.h"
#include "HexBytes.h"
#include "RecordingSetupView.h"
#include "app/Declaration_Module.h"
#include "app/ViewRegistry.h"
#include "core/protocol/EditProtocolFixture.h"
#include "params/ParamDomain.h"
#include "setup/New_SetupModule.h"
#include "setup/SetupDefinitions.h"
#include "shell/Win_Manage_Module.h"

using namespace New_SetupModule;

namespace {

class SetupMenusTest : public EditProtocolFixture
{
protected:
    void SetUp() override
    {
        EditProtocolFixture::SetUp();
        ParamDomain::Reset();
        STP_PAR = {};
        // One object is registered under both interfaces, so calls to either land in the same list
        // in the order they came.
        ViewRegistry::Register<SetupView>(view);
        ViewRegistry::Register<SetupMenuView>(view);
    }
    void TearDown() override
    {
        // The view dies with the fixture, so it leaves the registry while it still exists.
        ViewRegistry::Withdraw<SetupView>(view);
        ViewRegistry::Withdraw<SetupMenuView>(view);
        STP_PAR = {};
        // A global flag that would otherwise carry an edit made here over to the next test.
        Declaration_Module::SetupHasChanged = false;
        EditProtocolFixture::TearDown();
    }
    static QString describe(const SetupMenu &m)
    {
        // Indexed by m.kind, so the names must stay in the order of the SetupMenu kinds; a new
        // kind needs its name at the same position.
        static const char *const kKinds[] = { "nothing", "value", "list", "destinations", "sources",
            "FX chain", "song", "velocity pattern", "shift pattern" };
        QString s = QLatin1String(kKinds[m.kind]);
        if (m.kind == SetupMenu::Nothing)
            return s;
        // The value is printed just for these two kinds; for the others a difference in it would
        // not show.
        if (m.kind == SetupMenu::Value || m.kind == SetupMenu::FXChain)
            s += QStringLiteral(" %1").arg(m.value);
        // 0 stands for no context and is left out.
        if (m.context)
            s += QStringLiteral(" in %1").arg(m.context);
        // Zones are indexes from 0 and print from 1: index 2 reads "zone 3".
        return s + QStringLiteral(" for zone %1").arg(m.zone + 1);
    }
    RecordingSetupView view;
    ParameterReader reader;
};

TEST_F(SetupMenusTest, WhatAClickOpens)
{
    struct Case
    {
        int p, group;
        qint64 min, max, text;
        qint64 stored;  // in row 0
        const char *opens;
    };
    // The page shows zone index 2, yet some groups answer "zone 1", row 0, where the setup-wide
    // values live. Groups 5 and 11 keep the page's zone but still take their next value from row
    // 0. That value is one up and back to 0 past the end: 2233 goes 0, 1, 2, 0, and a stored 7
    // outside the range of 2239 also gives 0.
    const Case cases[] = {
        { 3167, 27, 0, 2, 0, 0, "value 1 for zone 1" },
        { 3167, 27, 0, 2, 0, 2, "value 0 for zone 1" },
        { 3162, 27, 0, 999, 0, 40, "FX chain 40 in 601 for zone 1" },
        { 3164, 31, 0, 999, 0, 41, "FX chain 41 in 602 for zone 1" },
        { 3174, 27, -1, 200, 14, 0, "sources for zone 1" },
        { 3003, 13, 0, 1, 0, 1, "value 0 for zone 1" },
        { 2233, 5, 0, 2, 0, 0, "value 1 for zone 3" },
        { 2233, 5, 0, 2, 0, 1, "value 2 for zone 3" },
        { 2233, 5, 0, 2, 0, 2, "value 0 for zone 3" },
        { 2239, 5, 0, 2, 0, 7, "value 0 for zone 3" },
        { 2284, 11, 0, 1, 115, 0, "value 1 for zone 3" },
        { 2191, 9, -12, 12, 0, 0, "nothing" },  // a knob
        { 1021, 3, 0, 1, 62, 1, "value 0 for zone 1" },
        { 1020, 3, 0, 10, 28, 0, "list for zone 1" },
        { 1026, 4, 0, 1, 216, 0, "value 1 for zone 1" },
        { 720, 41, -1, 178, 18, 0, "destinations for zone 3" },
        { 724, 41, -1, 1, 0, 0, "list for zone 3" },
        { 400, 7, -1, 178, 18, 0, "destinations for zone 3" },
        { 4001, 45, 0, 127, 3, 0, "list for zone 3" },
        { 2, 43, 1, 6, 5, 0, "list for zone 3" },
        { 93, 43, 1, 2047, 1, 0, "nothing" },  // the program chooser is the control's own
        { 1039, 1, 0, 2559, 0, 0, "velocity pattern in 10 for zone 3" },
        { 1054, 1, 0, 2559, 0, 0, "shift pattern in 9 for zone 3" },
        { 730, 1, -1, 178, 18, 0, "destinations for zone 3" },
        { 1046, 1, 0, 23, 37, 0, "list for zone 3" },
        { 260, 35, 0, 5120, 0, 0, "song for zone 3" },
        { 276, 35, -2, 1, 43, 0, "list for zone 3" },
        { 3302, 17, 0, 127, 0, 0, "nothing" },
        { 3505, 15, 0, 3, 0, 0, "nothing" },
        { 3705, 46, 0, 3, 0, 0, "nothing" },
        { 10, -1, 0, 0, 0, 0, "nothing" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.p);
        STP_PAR[0][size_t(c.p)] = c.stored;
        // Built from the case instead of looked up, so ranges may differ from the real table: 3162
        // ends at 999 here and at 2560 there.
        const ParamDef d { .number = c.p, .min = int(c.min), .max = int(c.max), .group = c.group, .text = int(c.text) };
        EXPECT_EQ(describe(MenuFor(d, 2)), QString::fromLatin1(c.opens));
    }
}

// A value chosen from a list takes the road of every change; a zone common one then goes out once
// more as chosen, a status for the current zone and with a second request for the page's zone.
TEST_F(SetupMenusTest, AZoneCommonChoiceIsSentOnceMore)
{
    struct Case
    {
        int p, zone;
        qint64 answer;
        QStringList sent;
        int asks;  // requests for the page's zone block
    };
    const std::string status = "F0 07 0F 00 0B 00 00 00 02 02 00 F7";
    // In the sent texts the third number is the zone and the last the value. The repeat for
    // parameter 2 goes to zone 5, the current one; for 4 and 19 it goes to the page's zone 2
    // again.
    const Case cases[] = {
        { 2, 2, 6, { "0 5 2 0 0 0 6", "0 5 5 0 0 0 6" }, 2 },
        { 4, 2, 3, { "0 5 2 0 0 2 3", "0 5 2 0 0 2 3" }, 0 },
        { 19, 2, 11, { "0 5 2 0 0 17 11", "0 5 2 0 0 17 11" }, 0 },
        { 1046, 2, 5, { "0 5 2 5 0 11 5" }, 0 },  // not zone common: once
    };
    // Different from the page's zone 2, so that the two targets can be told apart in the messages.
    Declaration_Module::CUR_Zone = 5;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.p);
        view.answer = c.answer;
        STP_ShowMenu(*Definition(c.p), c.zone, 10, 20);
        EXPECT_EQ(STP_PAR[size_t(c.zone)][size_t(c.p)], c.answer);
        // Kept in a local because the same batch is searched twice, for the parameters and for the
        // requests.
        const QList<QByteArray> messages = vyx->takeReceived();
        EXPECT_EQ(reader.read(messages), c.sent);
        EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                      [&](const QByteArray &m) { return hex(m) == status; }),
            c.asks);
    }
    // The first case's list got the range of parameter 2 and the position passed to STP_ShowMenu.
    EXPECT_EQ(view.calls.first(), QStringLiteral("list 5 1..6 at 10,20"));
    Declaration_Module::CUR_Zone = 0;

    // Closed without a choice, or a choice outside the range: nothing changes, nothing is sent.
    for (qint64 answer : { 999, 7 }) {
        view.answer = answer;
        STP_ShowMenu(*Definition(2), 2, 0, 0);
        // 6 is what the first case stored; 7 lies one above the range and must not replace it.
        EXPECT_EQ(STP_PAR[2][2], 6);
        EXPECT_TRUE(takeParameters().isEmpty());
    }

    // The choosers open and change nothing until they pick.
    view.calls.clear();
    STP_ShowMenu(*Definition(260), 3, 0, 0);
    STP_ShowMenu(*Definition(1039), 3, 0, 0);
    // The song chooser is given the page's zone 3, the pattern editor the context 10 that MenuFor
    // reports for 1039.
    EXPECT_EQ(view.calls, (QStringList { "SongSelect SSSR 3", "PatVelEdit 10" }));
    EXPECT_TRUE(takeParameters().isEmpty());

    // A 0/1 box of the common page flips without a menu.
    view.calls.clear();
    STP_ShowMenu(*Definition(1021), 3, 0, 0);
    // Zone 3 was passed, but a common parameter is kept in row 0; SetUp cleared it, so the flip
    // gives 1.
    EXPECT_EQ(STP_PAR[0][1021], 1);
    EXPECT_TRUE(view.calls.isEmpty());
    EXPECT_EQ(takeParameters(), QStringList { "0 4 0 0 0 8 1" });
}

}  // namespace
