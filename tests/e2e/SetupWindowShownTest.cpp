#include <QDir>
#include <vector>

#include "MusicianWork.h"
#include "NoInstrument.h"
#include "app/Folders.h"
#include "gui/setup/ZonePageShown.h"
#include "mainwindow/FunctionStpBarControl.h"
#include "midi/MIDI_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/ZoneKeyClass.h"
#include "setup/SetupWin.h"
#include "setup/SetupZoneCon.h"
#include "sim/SimSetup.h"

namespace {

using namespace ZonePageShown;

VyxClass &store()
{
    return *Vyx_Program_Setup_Module::VyxOBJ();
}

// The setup browser's EDIT button, as the musician presses it.
SetupWindow *pressEdit()
{
    QTest::mouseClick(HMAIN().SetupBank->FunctionBar->ButFun[0], Qt::LeftButton, {}, QPoint(5, 5));
    PumpEvents::settle();
    return SetupWinIfOpen();
}

// A click on the light of a switch of the page.
void clickLight(SetupZoneCon &page, int parameter)
{
    const QmSVirPRGCont *c = page.Control(parameter);
    ASSERT_NE(c, nullptr);
    QTest::mouseClick(
        &page, Qt::LeftButton, {}, QPoint(int(c->Left + c->KnLeft + 8), int(c->Top + c->KnTop + 6)));
    PumpEvents::settle();
}

}  // namespace

using SetupWindowOffLine = NoInstrument<MusicianWork>;

// Off line on a first start, the first factory setup picked in the setup browser and opened with
// EDIT: the window names the setup and offers its two zones, and the zone page shows each drawn
// control with what the store holds for the zone: a zone on channel 1, status 2, input channel 1
// and destination 3, keys 0-59 playing program 1, then keys 60-127 playing program 2, 0 in every
// other field. Its arpeggiator is off, so "Arp Settings" is not offered until it is switched on.
TEST_F(SetupWindowOffLine, TheFactorySetupOpenedWithEditShowsWhatTheStoreHolds)
{
    QDir(Folders::data()).removeRecursively();
    ASSERT_TRUE(startUpThroughTheSplash());
    ASSERT_FALSE(MIDI_Module::HasOutput());
    ASSERT_TRUE(pickFirstSetup());
    ASSERT_EQ(store().Setup(1).Name().trimmed(), QByteArray("Split Piano"));
    SetupWindow *w = pressEdit();
    ASSERT_NE(w, nullptr);
    settle();
    // The name field is padded with blanks.
    EXPECT_EQ(w->LCD()->Caption[0].trimmed(), QStringLiteral("0001   Split Piano"));
    for (int z = 0; z < 16; ++z)
        EXPECT_EQ(w->ButZ(z)->isVisible(), z < 2) << z;

    std::vector<Shown> factory(std::begin(kNothingSet), std::end(kNothingSet));
    for (Shown &s : factory) {
        if (s.parameter == 2)
            s.text = "Active";
        else if (s.parameter == 3)
            s.text = "1";
        else if (s.parameter == 40)
            s.text = "1 Local + MIDI";
        else if (s.parameter == 4)
            s.text = "MIDI+LOCAL";
        // Volume and pan are left alone; velocities pass unscaled through the first curve.
        else if (s.parameter >= 26 && s.parameter <= 29)
            s.text = "NONE";
        else if (s.parameter == 31)
            s.text = "100%";
        else if (s.parameter == 36)
            s.text = "Linear";
    }
    SetupZoneCon &page = *w->ZonePanel();
    struct Zone
    {
        int program, low, high;
    };
    const Zone zones[] = { { 1, 0, 59 }, { 2, 60, 127 } };
    for (int z = 0; z < 2; ++z) {
        SCOPED_TRACE(testing::Message() << "zone " << z + 1);
        if (z > 0) {
            click(w->ButZ(z));
            settle();
        }
        ASSERT_EQ(page.second(), z);
        ExpectShown(page, factory);
        EXPECT_EQ(page.LCD()->nameCap, QString::fromLatin1(store().Program(zones[z].program).Name()));
        EXPECT_FALSE(page.LCD()->nameCap.isEmpty());
        EXPECT_EQ(page.ZoneKey()->mValueL, zones[z].low);
        EXPECT_EQ(page.ZoneKey()->mValueR, zones[z].high);
        EXPECT_FALSE(page.ButA()->isVisible());
    }
    screenshot(*w, QStringLiteral("SetupWin_offline_factory"));
    clickLight(page, 22);
    EXPECT_TRUE(page.ButA()->isVisible());
    EXPECT_EQ(page.Control(22)->ValueLabel, QByteArray("ON"));
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
    w->close();
    settle();
}

// On line, a setup of the instrument picked in the setup browser and opened with EDIT: the window
// names the instrument's setup and offers its zones, and the zone page shows each drawn control
// with the value the instrument's zone holds, for a zone with a value in every field ("Arp
// Settings" offered) and for one that holds 0 in each.
TEST_F(MusicianWork, TheInstrumentsSetupOpenedWithEditShowsWhatItHolds)
{
    SimSetup setup(*sim);
    setup.name = "Stack";
    setup.zones[0] = EveryFieldSet(129);
    setup.zones[1] = NothingSet(130);
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(pickFirstSetup());
    SetupWindow *w = pressEdit();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(pumpUntil([w] { return w->LCD()->Caption[0].endsWith(QStringLiteral("Stack")); }));
    settleLine();
    for (int z = 0; z < 16; ++z)
        EXPECT_EQ(w->ButZ(z)->isVisible(), z < 2) << z;
    SetupZoneCon &page = *w->ZonePanel();
    ExpectShown(page, EveryFieldShown());
    EXPECT_TRUE(page.ButA()->isVisible());
    screenshot(*w, QStringLiteral("SetupWin_online_everyfield"));

    click(w->ButZ(1));
    settleLine();
    ASSERT_EQ(page.second(), 1);
    ExpectShown(page, kNothingSet);
    EXPECT_FALSE(page.ButA()->isVisible());
    EXPECT_EQ(setup.unknown, 0);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
    w->close();
    settle();
}
