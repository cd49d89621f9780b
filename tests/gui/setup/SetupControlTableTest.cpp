#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "fx/New_FXModule_Controls.h"
#include "gui/params/PageCanvasFixture.h"
#include "params/ParamPageCanvas.h"
#include "setup/SetupControlTables.h"
#include "setup/SetupDefinitions.h"

namespace {

// The setup control table built as the editor builds it at start, over a fresh model.
class SetupControlTable : public PageCanvas
{
protected:
    void SetUp() override
    {
        PageCanvas::SetUp();
        New_SetupModule::Initialize_QMSSTP();
    }
    void TearDown() override
    {
        New_SetupModule::STP_PAR = {};
        for (auto &c : New_SetupModule::STPPAR)
            c.reset();
        for (auto &box : New_FXModule::QMSFXR)
            for (auto &c : box)
                c.reset();
        PageCanvas::TearDown();
    }
    static QmSVirPRGCont &control(int number) { return *New_SetupModule::STPPAR[size_t(number)]; }

    // Everything a placer writes, for every control of the table.
    static std::vector<std::array<qint64, 11>> placements()
    {
        std::vector<std::array<qint64, 11>> all;
        for (const auto &c : New_SetupModule::STPPAR)
            if (c)
                all.push_back({ c->Left, c->Top, c->width, c->Height, c->Visible, c->CntType,
                    c->ValueLabWidth, c->Align, c->HasBevel, c->HasCaption, c->SliderSize });
        return all;
    }
};

struct Rect
{
    qint64 left, top, width, height;
    friend bool operator==(const Rect &, const Rect &) = default;
};
Rect rectOf(const QmSVirPRGCont &c)
{
    return { c.Left, c.Top, c.width, c.Height };
}

}  // namespace

// The table as built at start: which slots hold controls, and what the definitions put into them
// (the last definition of a number is the one its family's table gives).
TEST_F(SetupControlTable, ControlTableAfterStart)
{
    EXPECT_TRUE(New_SetupModule::STPPAR[1060]);
    EXPECT_TRUE(New_SetupModule::STPPAR[4160]);
    EXPECT_FALSE(New_SetupModule::STPPAR[1061]);
    EXPECT_FALSE(New_SetupModule::STPPAR[2188]);
    for (int none : { 1, 10, 407, 708, 1038 }) {
        SCOPED_TRACE(none);
        EXPECT_EQ(control(none).DomainType, 0);
        EXPECT_EQ(control(none).Min, 0);
        EXPECT_EQ(control(none).Max, 0);
    }
    struct Case
    {
        int number;
        qint64 group, seg, ins, pag, min, max;
    };
    const Case cases[] = {
        { 2, 43, 0, 0, 0, 1, 6 },
        { 31, 43, 1, 0, 0, -300, 300 },
        { 40, 43, 0, 0, 36, 0, 34 },
        { 93, 43, 0, 0, 14, 1, 5120 },
        { 440, 37, 2, 4, 0, -1, 177 },
        { 441, 7, 2, 4, 11, 0, 1 },
        { 442, 37, 2, 4, 1, -300, 300 },
        { 592, 7, 2, 19, 1, -300, 300 },
        { 646, 7, 2, 24, 7, 1, 3 },
        { 730, 1, 3, 3, 0, -1, 177 },
        { 740, 41, 3, 4, 0, -1, 177 },
        { 780, 39, 3, 8, 0, -1, 177 },
        { 880, 39, 3, 18, 0, -1, 177 },
        { 1049, 1, 5, 0, 14, -88, 88 },
        { 1041, 1, 5, 0, 8, 1, 384 },
        { 1058, 1, 5, 0, 19, 0, 10 },
        { 1054, 1, 5, 0, 18, 0, 5120 },
        { 276, 35, 6, 0, 14, -2, 1 },
        { 292, 35, 6, 0, 14, 20, 400 },
        { 291, 35, 6, 0, 23, -16000, 16000 },
        { 250, 35, 0, 0, 0, 1, 100 },
        { 255, 35, 0, 0, 0, 0, 959 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        const QmSVirPRGCont &k = control(c.number);
        EXPECT_EQ(k.xIndex, c.number);
        EXPECT_EQ(k.DomainType, 713);
        EXPECT_EQ(k.Group, c.group);
        EXPECT_EQ(k.NRPN_s, c.seg);
        EXPECT_EQ(k.NRPN_i, c.ins);
        EXPECT_EQ(k.NRPN_p, c.pag);
        EXPECT_EQ(k.Min, c.min);
        EXPECT_EQ(k.Max, c.max);
        EXPECT_EQ(k.nValue, -999);
    }
    EXPECT_EQ(control(2).caption, "Status");
    EXPECT_EQ(control(2).Param, 5);

    // The common controls are defined and placed at once, in the common page's places.
    const QmSVirPRGCont &section1 = control(1003);
    EXPECT_EQ(rectOf(section1), (Rect { 115, 229, 203, 22 }));
    EXPECT_EQ(section1.Group, 3);
    EXPECT_EQ(section1.Param, 23);
    EXPECT_EQ(section1.Domain, 0);
    EXPECT_EQ(section1.NRPN_s + section1.NRPN_i + section1.NRPN_p, 0);
    EXPECT_EQ(control(1025).Group, 4);
    for (int n : { 1003, 1004, 1005, 1015, 1016, 1020, 1022, 1024, 1025, 1026, 1027 })
        EXPECT_TRUE(control(n).Visible) << n;
    for (int n : { 1007, 1008, 1009, 1011, 1012, 1013, 1021 })
        EXPECT_FALSE(control(n).Visible) << n;
}

// The spoken list's run of every placer: the slider groups end with the sliders' places and the
// knob-only groups with the knobs'; a second run, or any placer run again, changes nothing; the
// table built again at a restart is placed again.
TEST_F(SetupControlTable, PlacersForTheSpokenList)
{
    New_SetupModule::Initialize_QMSSTP_IF();
    EXPECT_TRUE(New_SetupModule::Initialize_QMSSTP_IF_OK);
    EXPECT_EQ(rectOf(control(440)), (Rect { 134, 24, 130, 22 }));
    EXPECT_FALSE(control(440).HasCaption);
    EXPECT_EQ(rectOf(control(600)), (Rect { 283, 66, 205, 24 }));
    EXPECT_TRUE(control(600).HasCaption);
    EXPECT_EQ(rectOf(control(481)), (Rect { 22, 138, 180, 22 }));
    // Placed visible although no page draws them: the destination types beside the bend column
    // and of the arpeggiator's and program switches 1 to 4.
    for (int n : { 401, 411, 421, 431, 481, 737, 787, 797, 807, 817 })
        EXPECT_TRUE(control(n).Visible) << n;
    EXPECT_FALSE(control(1047).Visible);
    EXPECT_FALSE(control(1039).HasCaption);
    EXPECT_EQ(control(1058).NRPN_p, 19);  // placers leave the definitions alone
    EXPECT_EQ(control(1058).Group, 1);

    const auto once = placements();
    New_SetupModule::Initialize_QMSSTP_IF();
    EXPECT_EQ(placements(), once);
    New_SetupModule::Initialize_QMSSTP_IF_sliders();
    New_SetupModule::Initialize_QMSSTP_IF_zone();
    New_SetupModule::Initialize_QMSSTP_IF_arp();
    New_SetupModule::Initialize_QMSSTP_IF_riff();
    New_SetupModule::Initialize_QMSSTP_IF_switchesSW();
    EXPECT_EQ(placements(), once);

    // A restart builds the table anew: its new controls are placed again for the spoken list.
    New_SetupModule::Initialize_QMSSTP();
    EXPECT_FALSE(New_SetupModule::Initialize_QMSSTP_IF_OK);
    New_SetupModule::Initialize_QMSSTP_IF();
    EXPECT_EQ(placements(), once);
}

// The sliders and the knobs page open together: each draws and hit-tests slider A's scale at its
// own place, and a change made on one shows on the other.
TEST_F(SetupControlTable, SlidersAndKnobsPagesOpenTogether)
{
    ParamPageCanvas sliders(New_SetupModule::kSlidersPageDef);
    ParamPageCanvas knobs(New_SetupModule::kKnobsBankPages[0]);
    sliders.SetContext(0, 2);
    knobs.SetContext(0, 2);
    QmSVirPRGCont &onSliders = *sliders.Control(442), &onKnobs = *knobs.Control(442);
    EXPECT_EQ(rectOf(onSliders), (Rect { 287, 24, 50, 22 }));
    EXPECT_EQ(rectOf(onKnobs), (Rect { 498, 42, 112, 24 }));

    wheel(knobs, QPoint(498 + 100, 42 + 12), -120);
    EXPECT_EQ(New_SetupModule::STP_PAR[2][442], 1);
    EXPECT_EQ(onSliders.mValue, 1);
    wheel(sliders, QPoint(287 + 25, 24 + 11), -120);
    EXPECT_EQ(New_SetupModule::STP_PAR[2][442], 2);
    EXPECT_EQ(onKnobs.mValue, 2);
    // Where the knobs page has slider A's scale, the sliders page has nothing of group 440.
    wheel(sliders, QPoint(498 + 100, 42 + 12), -120);
    EXPECT_EQ(New_SetupModule::STP_PAR[2][442], 2);
}

// Every setup page laid on a plain widget, every placement defined; one picture per page.
TEST_F(SetupControlTable, EveryPageLaysOutItsControls)
{
    const char *names[]
        = { "common", "zone", "controls", "sliders", "knobs_bank1", "knobs_bank2", "knobs_bank3", "switches",
              "program_switches_bank1", "program_switches_bank2", "arpeggiator", "riff" };
    ASSERT_EQ(std::size(names), std::size(New_SetupModule::kSetupPages));
    New_SetupModule::STP_PAR[0][2] = 2;
    New_SetupModule::STP_PAR[0][3] = 1;
    New_SetupModule::STP_PAR[0][1025] = 120;
    New_SetupModule::STP_PAR[0][442] = 100;
    New_SetupModule::STP_PAR[0][1041] = 16;
    New_SetupModule::STP_PAR[0][290] = 100;
    for (size_t i = 0; i < std::size(names); ++i) {
        const ParamPage &def = New_SetupModule::kSetupPages[i];
        SCOPED_TRACE(names[i]);
        QWidget plain;
        auto *layout = new QVBoxLayout(&plain);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *page = new ParamPageCanvas(def, &plain);
        page->setMinimumSize(def.width, def.height);
        layout->addWidget(page);
        page->SetContext(0, 0);
        // Every place but those of controls the page does not host.
        ASSERT_EQ(page->count(), std::count_if(def.places.begin(), def.places.end(), [](const ParamPlace &p) {
            return p.listed;
        }));
        for (int c = 0; c < page->count(); ++c) {
            const QmSVirPRGCont &k = *page->At(c);
            EXPECT_EQ(k.DomainType, 713);
            if (k.Visible) {
                EXPECT_LE(k.Left + k.width, def.width) << k.xIndex;
                EXPECT_LE(k.Top + k.Height, def.height) << k.xIndex;
            }
        }
        plain.resize(def.width, def.height);
        screenshot(plain, QByteArray("setup_page_").append(names[i]).constData());
    }
}
