/*
 * Checks how a changed setup value becomes updates of the windows. UpdateSteps and
 * UpdateZonesSteps read the value from STP_PAR and return a list of steps for a given state of the
 * windows, which Describe turns into text for comparison. Apply then plays such a list on a view.
 * STP_Update and STP_UpdateZones do both at once, with the real open flags and the registered
 * view. The store must therefore hold the new value before any of them is called.
 */
#include <gtest/gtest.h>

#include "RecordingSetupView.h"
#include "TestOpenViews.h"
#include "app/Declaration_Module.h"
#include "app/ViewRegistry.h"
#include "setup/New_SetupModule.h"
#include "setup/SetupDefinitions.h"
#include "setup/SetupRefresh.h"

using namespace New_SetupModule;

namespace {

class SetupRefreshTest : public ::testing::Test
{
protected:
    void SetUp() override { STP_PAR = {}; }
    void TearDown() override
    {
        STP_PAR = {};
        // The last test opens the setup window through this global flag; closing it here keeps it
        // from the next test.
        TestViews().Set(OpenViews::Setup, false);
        Declaration_Module::CUR_Zone = 0;
    }
    static const ParamDef &def(int p)
    {
        const ParamDef *d = Definition(p);
        // ASSERT cannot be used in a function that returns a value, so EXPECT reports the number.
        EXPECT_NE(d, nullptr) << p;
        return *d;
    }
};

// Zone 0 is shown here, while the effect test passes zone 2 and still gets its steps: these values
// do not depend on the zone on show.
constexpr SetupWindows kAllOpen { .setup = true, .zone = 0, .eqComp = true, .auxFX = true };

// A setup-wide value redraws its control on the common page, with the rows that follow from it.
TEST_F(SetupRefreshTest, SetupWideValuesAndTheirShowHideRules)
{
    struct Case
    {
        int p;
        qint64 v;
        const char *steps;
    };
    // The rules run in different directions: 1015 shows its rows when it is 1, 1026 hides its rows
    // when it is 1, and 1020 shows 1021 at 0 and hides it at 7. 1010 is not among the rows of
    // 1015.
    const Case cases[] = {
        { 1015, 0,
            "Common redraw 1015; Common visible 1007 off; Common visible 1008 off; Common visible 1009 off; "
            "Common visible 1011 off; Common visible 1012 off; Common visible 1013 off" },
        { 1015, 1,
            "Common redraw 1015; Common visible 1007 on; Common visible 1008 on; Common visible 1009 on; "
            "Common visible 1011 on; Common visible 1012 on; Common visible 1013 on" },
        { 1020, 0, "Common redraw 1020; Common visible 1021 on" },
        { 1020, 7, "Common redraw 1020; Common visible 1021 off" },
        { 1026, 1, "Common redraw 1026; Common visible 1025 off; Common visible 1027 off" },
        { 1026, 0, "Common redraw 1026; Common visible 1025 on; Common visible 1027 on" },
        { 1022, 4, "Common redraw 1022" }, { 2, 5, "" },  // a zone value is not this refresh's business
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.p);
        STP_PAR[0][size_t(c.p)] = c.v;
        EXPECT_EQ(Describe(UpdateSteps(def(c.p), 0, kAllOpen)), QString::fromLatin1(c.steps));
        // The same change with the setup window closed: the other windows being open must not
        // bring any steps.
        EXPECT_EQ(Describe(UpdateSteps(def(c.p), 0, { .eqComp = true, .auxFX = true })), QString());
    }
}

// The effect groups, by definitions of the effect tables' kind.
TEST_F(SetupRefreshTest, EffectWindowsAndTheirRules)
{
    struct Case
    {
        int p, group;
        qint64 v;
        const char *steps;
    };
    // The mode bar's 2284 also moves the EQ and compressor displays between left 6 and left -906,
    // a shift of 912 pixels. Groups 15 and 46 and the group -1 yield no step even with all windows
    // open.
    const Case cases[] = {
        { 2191, 9, 3, "EQ redraw 2191" },
        { 2233, 5, 1, "Comp redraw 2233" },
        { 2284, 11, 0,
            "EQBar redraw 2284; EQBar visible 2282 off; EQBar visible 2283 off; EQ and Comp left -906" },
        { 2284, 11, 1,
            "EQBar redraw 2284; EQBar visible 2282 on; EQBar visible 2283 on; EQ and Comp left 6" },
        { 3003, 13, 1, "FXAlloc redraw 3003" },
        { 3302, 17, 40, "AuxFX redraw 3302" },
        { 3171, 29, 1, "AuxFX redraw 3171" },
        { 3167, 27, 2, "AuxFX redraw 3167; AuxFX visible 3162 on" },
        { 3169, 31, 0, "AuxFX redraw 3169; AuxFX visible 3164 off" },
        { 3505, 15, 1, "" },
        { 3705, 46, 1, "" },
        { 10, -1, 1, "" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.p);
        // Written to row 0 although zone 2 is passed below, because effect values are kept once
        // for the whole setup.
        STP_PAR[0][size_t(c.p)] = c.v;
        const ParamDef d { .number = c.p, .min = 0, .max = 3, .group = c.group };
        EXPECT_EQ(Describe(UpdateSteps(d, 2, kAllOpen)), QString::fromLatin1(c.steps));
        // With just the setup window open, the effect displays get nothing.
        EXPECT_EQ(Describe(UpdateSteps(d, 2, { .setup = true })), QString());
    }
}

// Zone values redraw on the page of their group, and some decide what else the page shows; only
// while the setup window shows that zone.
TEST_F(SetupRefreshTest, ZoneValuesAndTheirPages)
{
    struct Case
    {
        int p;
        // More than one value where a step needs both ends of a range, as 17 and 18 for the key
        // strip.
        std::vector<std::pair<int, qint64>> values;
        const char *steps;
    };
    // Some strips take both ends from the store, while 267 moves just the high end and 268 just
    // the low one; the root 265 is a single key, so both ends are 60. Choosing BPM (276 at 1)
    // fills the tempo fields with 120 and 0 before it shows them.
    const Case cases[] = {
        { 17, { { 17, 36 }, { 18, 96 } }, "Zone redraw 17; Zone ZoneKeys 36-96" },
        { 35, { { 34, 10 }, { 35, 100 } }, "Zone redraw 35; Zone ZoneVelocity 10-100" },
        { 22, { { 22, 0 } }, "Zone redraw 22; Zone arp button off; Arp away" },
        { 22, { { 22, 1 } }, "Zone redraw 22; Zone arp button on" },
        { 1054, { { 1054, 7 } }, "Arp redraw 1054; Arp visible 1049 off; Arp visible 1036 off" },
        { 1054, { { 1054, 0 } }, "Arp redraw 1054; Arp visible 1049 on; Arp visible 1036 on" },
        { 1033, { { 1032, 48 }, { 1033, 72 } }, "Arp redraw 1033; Arp ArpKeys 48-72" },
        { 1046, { { 1046, 5 } }, "Arp redraw 1046; Arp visible 1047 on; Arp visible 1039 off" },
        { 1046, { { 1046, 6 } }, "Arp redraw 1046; Arp visible 1047 off; Arp visible 1039 on" },
        { 1046, { { 1046, 7 } }, "Arp redraw 1046; Arp visible 1047 off; Arp visible 1039 off" },
        { 257, { { 257, 0 } }, "Riff redraw 257; Riff riff controls off" },
        { 257, { { 257, 3 } }, "Riff redraw 257; Riff riff controls on" },
        { 265, { { 265, 60 } }, "Riff redraw 265; Riff RiffRoot 60-60" },
        { 267, { { 267, 72 } }, "Riff redraw 267; Riff RiffTrigger high 72" },
        { 268, { { 268, 12 } }, "Riff redraw 268; Riff RiffRelease low 12" },
        { 276, { { 276, 1 } },
            "Riff redraw 276; Riff tempo field 1 = 120; Riff tempo field 2 = 0; Riff tempo fields on" },
        { 276, { { 276, -1 } }, "Riff redraw 276; Riff tempo fields off" },
        { 292, { { 292, 133 } }, "Riff redraw 292; Riff tempo field 1 = 133" },
        { 442, {}, "Sliders redraw 442" },  // a slider member
        { 401, {}, "Controls redraw 401" },
        { 720, {}, "SwitchesSW redraw 720" },
        { 800, {}, "PrgSwitches redraw 800" },
        { 730, {}, "Arp redraw 730" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.p);
        // Cleared for each case, since a value left by an earlier one could change the steps that
        // depend on other parameters.
        STP_PAR = {};
        for (const auto &[p, v] : c.values)
            STP_PAR[2][size_t(p)] = v;
        EXPECT_EQ(Describe(UpdateZonesSteps(def(c.p), 2, { .setup = true, .zone = 2 })),
            QString::fromLatin1(c.steps));
        // Window closed, or showing another zone: nothing at all.
        EXPECT_EQ(Describe(UpdateZonesSteps(def(c.p), 2, { .setup = false, .zone = 2 })), QString());
        // The window is open but shows zone index 1, while the change is in zone index 2.
        EXPECT_EQ(Describe(UpdateZonesSteps(def(c.p), 2, { .setup = true, .zone = 1 })), QString());
    }
    // A drum pad's type rebuilds the pad before its page redraws, whether or not the page is built.
    const ParamDef padType { .number = 4020, .min = 0, .max = 4, .group = 45, .text = 121 };
    // The order matters: the pad is rebuilt first, so that the redraw finds its new controls.
    EXPECT_EQ(Describe(UpdateZonesSteps(padType, 0, { .setup = true })),
        QStringLiteral("pad type 4020; DrumPads redraw 4020"));
}

// Steps on displays that do not exist are skipped; nothing makes them.
TEST_F(SetupRefreshTest, ApplySkipsWhatIsNotBuilt)
{
    RecordingSetupView view;
    STP_PAR[0][22] = 0;
    // Planned once and played three times below; the list does not depend on what the view has
    // built, Apply decides that.
    const auto arpOff = UpdateZonesSteps(def(22), 0, { .setup = true });
    view.built = { SetupDisplay::Zone };
    view.arpOnShow = true;
    Apply(arpOff, view);
    EXPECT_EQ(
        view.calls, (QStringList { "Zone redraw 22", "arp button off" }));  // the arp page was never built

    view.calls.clear();
    view.built = { SetupDisplay::Zone, SetupDisplay::Arp };
    // The arp page is still marked as on show, because the first run skipped the step for a page
    // that was not built. Now the step is carried out.
    Apply(arpOff, view);
    EXPECT_EQ(view.calls, (QStringList { "Zone redraw 22", "arp button off", "arp page away" }));
    view.calls.clear();
    Apply(arpOff, view);  // another page on show: only the button
    EXPECT_EQ(view.calls, (QStringList { "Zone redraw 22", "arp button off" }));

    // The trigger strip keeps the end that did not change.
    view.calls.clear();
    view.built = { SetupDisplay::Riff };
    // The view holds 36 to 48; the step brings just the high end 72, so the low end 36 must come
    // from the view.
    view.strips[SetupStrip::RiffTrigger] = { 36, 48 };
    STP_PAR[0][267] = 72;
    Apply(UpdateZonesSteps(def(267), 0, { .setup = true }), view);
    EXPECT_EQ(view.calls, (QStringList { "Riff redraw 267", "strip 4 36-72" }));

    const ParamDef padType { .number = 4020, .min = 0, .max = 4, .group = 45, .text = 121 };
    view.calls.clear();
    // The drum pad page is not among the built displays, so its redraw is skipped, but the step
    // for the pad type does not depend on a page.
    Apply(UpdateZonesSteps(padType, 0, { .setup = true }), view);
    EXPECT_EQ(view.calls, QStringList { "pad type 4020" });
}

// The refreshes read the open flags themselves: with the window closed the view hears nothing.
TEST_F(SetupRefreshTest, ClosedWindowsAreNeverTouched)
{
    RecordingSetupView view;
    view.built = { SetupDisplay::Common, SetupDisplay::Zone };
    // The refreshes take no view as an argument and find it through the registry, so without this
    // the counts below would mean nothing.
    ViewRegistry::Register<SetupView>(view);
    STP_UpdateZones(def(17), 0);
    STP_Update(def(1015), 0);
    EXPECT_TRUE(view.calls.isEmpty());
    TestViews().Set(OpenViews::Setup, true);
    STP_UpdateZones(def(17), 0);
    STP_Update(def(1015), 0);
    // Two calls for 17, the redraw and the key strip, and seven for 1015, the redraw and six rows
    // shown or hidden.
    EXPECT_EQ(view.calls.size(), 2 + 7);
    // The view is local to this test and must leave the registry before it goes out of scope.
    ViewRegistry::Withdraw<SetupView>(view);
}

}  // namespace
