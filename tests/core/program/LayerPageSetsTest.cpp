#include <gtest/gtest.h>

#include "program/LayerPageSets.h"

using namespace LayerPageSets;

namespace {

// Left and top of a page, the way the tables below write them; "parked" / "off" for a page
// taken out of view.
struct At
{
    int left, top;
};

void expectAt(const State &s, PageIndex p, At at)
{
    EXPECT_EQ(s.pages[p].left, at.left) << "page " << p;
    EXPECT_EQ(s.pages[p].top, at.top) << "page " << p;
}

}  // namespace

// Wide: every page where the form put it, the view toggle hidden. Narrow: the toggle ran once,
// the Output-and-Algorithm view is shown and the button offers the other.
TEST(LayerPageSets, OpeningWideAndNarrow)
{
    const State wide = Opened(true);
    EXPECT_FALSE(wide.button6Visible);
    EXPECT_FALSE(wide.togg);
    expectAt(wide, Com, { 364, 113 });
    expectAt(wide, LFO1, { 952, 6 });
    expectAt(wide, ENV3P, { 952, 484 });
    const State narrow = Opened(false);
    EXPECT_TRUE(narrow.button6Visible);
    EXPECT_TRUE(narrow.togg);
    EXPECT_EQ(narrow.button6, "LFO and ENV");
    expectAt(narrow, Out, { 4, 331 });
    expectAt(narrow, ALGP, { 478, 331 });
    expectAt(narrow, LFO2, { 952, 113 });
}

// A centre page takes the slot beside KEYMAP; the others go to their parking lefts, narrowed and
// hidden. FUNCTIONS is initialised on its first showing only.
TEST(LayerPageSets, CentrePagesParkTheOthers)
{
    State s = Opened(true);
    HideEnv(s, true);
    EXPECT_EQ(s.pages[ECNT], (Place { 364, 113, 584, 210, true }));
    EXPECT_EQ(s.pages[Com], (Place { -6500, 113, 10, 210, false }));
    EXPECT_EQ(s.pages[FX], (Place { -6000, -253, 10, 210, false }));
    EXPECT_EQ(s.pages[MODALG], (Place { -80, -400, 10, 363, false }));
    HideFun(s, true);
    EXPECT_TRUE(s.initializeFunctions);
    EXPECT_EQ(s.funWin, 1);
    EXPECT_EQ(s.pages[ECNT].left, -4500);
    s.initializeFunctions = false;
    HideFXL(s, true);
    EXPECT_EQ(s.pages[Fun].left, -5000);
    EXPECT_EQ(s.funWin, 0);
    HideFun(s, true);
    EXPECT_FALSE(s.initializeFunctions);
    EXPECT_EQ(s.pages[FX].left, -6000);
    HideLay(s, true);
    EXPECT_EQ(s.pages[Com], (Place { 364, 113, 584, 210, true }));
}

// The DSP set replaces the lower pages, lifts ALGORITHM and shows the DSP and level pages; its
// button reads "ASR and AMP" meanwhile; pressing it again brings the view back, centre slot empty.
TEST(LayerPageSets, DspSetOpensAndClosesToTheSameView)
{
    for (bool wide : { true, false }) {
        SCOPED_TRACE(wide ? "wide" : "narrow");
        State s = Opened(wide);
        HideLay(s, true);
        const State before = s;
        HideMod(s, !s.hideMod);
        EXPECT_EQ(s.button0, "ASR and AMP");
        EXPECT_EQ(s.modWin, 1);
        EXPECT_EQ(s.pages[MODALG], (Place { 4, 331, 944, 363, true }));
        EXPECT_EQ(s.pages[Level], (Place { 364, 113, 120, 210, true }));
        expectAt(s, ALGP, { 478, 174 });
        EXPECT_EQ(s.pages[Out].left, -3500);
        EXPECT_EQ(s.pages[ASRP].left, -4000);
        EXPECT_EQ(s.pages[ENV1P].left, -2000);
        EXPECT_FALSE(s.pages[Com].visible);
        EXPECT_EQ(s.pages[LFO1].left, wide ? 952 : -1000);
        HideMod(s, !s.hideMod);
        EXPECT_EQ(s.button0, "DSP Controls");
        EXPECT_EQ(s.modWin, 0);
        for (PageIndex p : { Out, ALGP, ENV1P, ASRP, Key })
            EXPECT_EQ(s.pages[p], before.pages[p]) << "page " << p;
        // The right column is out of a narrow window either way: at its own lefts or beyond 952.
        for (PageIndex p : { LFO1, LFO2, ENV2P, ENV3P }) {
            EXPECT_EQ(s.pages[p].top, before.pages[p].top) << "page " << p;
            if (wide)
                EXPECT_EQ(s.pages[p].left, 952) << "page " << p;
            else
                EXPECT_TRUE(s.pages[p].left < 0 || s.pages[p].left >= 952) << "page " << p;
        }
        EXPECT_FALSE(s.pages[Com].visible);  // the centre slot stays empty
        EXPECT_EQ(s.pages[Level], (Place { -805, -400, 10, 10, false }));
    }
}

// Narrow screen: the toggle swaps the lower columns; pressed with the DSP set open it closes the
// set into the current view first. "Envelope Ctl" takes the ALGORITHM page out of the narrow view.
TEST(LayerPageSets, NarrowToggleAndEnvelopeControls)
{
    State s = Opened(false);
    ToggleP(s);
    EXPECT_EQ(s.button6, "Output and Alg");
    expectAt(s, ENV2P, { 4, 331 });
    expectAt(s, ENV3P, { 478, 331 });
    expectAt(s, LFO1, { 4, 545 });
    expectAt(s, LFO2, { 478, 545 });
    EXPECT_EQ(s.pages[Out].left, -3500);
    EXPECT_EQ(s.pages[ALGP].left, -500);

    HideMod(s, true);  // from the LFO-and-Envelope view the right column keeps its tops
    EXPECT_EQ(s.pages[LFO1].top, 545);
    EXPECT_EQ(s.pages[LFO1].left, -1000);
    ToggleP(s);
    EXPECT_FALSE(s.hideMod);
    EXPECT_EQ(s.button0, "DSP Controls");
    EXPECT_EQ(s.button6, "LFO and ENV");
    expectAt(s, ALGP, { 478, 331 });
    expectAt(s, LFO1, { 952, 6 });

    HideEnv(s, true);
    EXPECT_EQ(s.pages[ALGP].left, -500);
    HideLay(s, true);
    EXPECT_EQ(s.pages[ALGP].left, -500);
    State wide = Opened(true);
    HideEnv(wide, true);
    EXPECT_EQ(wide.pages[ALGP].left, 478);
}
