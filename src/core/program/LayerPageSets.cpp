/*
 * Works out where each page of the layer window sits and whether it shows, by rewriting a State
 * the caller holds. Opened builds the first State; the Hide functions and ToggleP then change it
 * in place. Pages sharing the centre slot go through showCentre, which closes the others before
 * placing the new one, and closing MODALG runs HideMod, which also lays out the lower columns
 * again. The flags and button texts therefore have to change through these functions to agree with
 * the places.
 */
#include "LayerPageSets.h"

#include <initializer_list>

namespace LayerPageSets {

namespace {

void moveTo(State &s, PageIndex p, int left, int top)
{
    s.pages[p].left = left;
    s.pages[p].top = top;
}

void park(State &s, PageIndex p)
{
    // kParkLeft has six entries in enum order, so p must lie in Com to Level; a later page would
    // read past its end. Only Level loses its height here, because showCentre sets none when a
    // page returns.
    Place &place = s.pages[p];
    place.visible = false;
    place.width = 10;
    place.left = kParkLeft[p];
    if (p == MODALG)
        place.top = -400;
    if (p == Level) {
        place.top = -400;
        place.height = 10;
    }
}

// The hide operation of a page of the centre slot or the DSP page, with false.
void hide(State &s, PageIndex p)
{
    if (!s.pages[p].visible)
        return;
    // MODALG and Fun carry state beyond their place, such as modWin, funWin and button0, so they
    // close through their own functions.
    switch (p) {
    case MODALG:
        HideMod(s, false);
        break;
    case Fun:
        HideFun(s, false);
        break;
    default:
        park(s, p);
        break;
    }
}

void showCentre(State &s, PageIndex page, std::initializer_list<PageIndex> others)
{
    for (PageIndex p : others)
        hide(s, p);
    // Has to follow the hides: on a narrow screen with togg set, HideMod puts ALGP back at 478 and
    // would undo the -500.
    if (page == ECNT)
        s.pages[ALGP].left = s.hiRes ? 478 : -500;
    Place &place = s.pages[page];
    place.left = kCentreLeft;
    place.width = kCentreWidth;
    place.top = s.pages[Key].top;
    if (page == Fun && !s.funInitialized) {
        s.funInitialized = true;
        s.initializeFunctions = true;
    }
    place.visible = true;
    if (page == Fun)
        s.funWin = 1;
}

// The right column in its own place, out of view on a narrow screen.
void rightColumnHome(State &s)
{
    moveTo(s, LFO1, 952, 6);
    moveTo(s, LFO2, 952, 113);
    moveTo(s, ENV2P, 952, 270);
    moveTo(s, ENV3P, 952, 484);
}

// The narrow screen's LFO-and-Envelope view: the right column in the lower two columns.
void rightColumnLow(State &s)
{
    moveTo(s, LFO1, 4, 545);
    moveTo(s, LFO2, 478, 545);
    moveTo(s, ENV2P, 4, 331);
    moveTo(s, ENV3P, 478, 331);
}

}  // namespace

State Opened(bool hiRes)
{
    State s;
    s.hiRes = hiRes;
    // clang-format off
    s.pages[Com]    = {364, 113, 584, 210, true};
    // Flagged visible although it ends above the window (-253 + 210 = -43), so the first switch to
    // another centre page still parks it.
    s.pages[ECNT]   = {374, -253, 620, 210, true};
    s.pages[Fun]    = {187, -249, 11, 210, false};
    s.pages[FX]     = {247, -253, 618, 210, true};
    s.pages[MODALG] = {112, -406, 944, 363, true};
    s.pages[Level]  = {-66, 83, 110, 210, false};
    s.pages[Out]    = {4, 331, 470, 210, true};
    s.pages[ALGP]   = {478, 331, 470, 149, true};
    s.pages[ENV1P]  = {478, 484, 470, 210, true};
    s.pages[ASRP]   = {4, 545, 470, 149, true};
    s.pages[LFO1]   = {952, 6, 470, 103, true};
    s.pages[LFO2]   = {952, 113, 470, 103, true};
    s.pages[ENV2P]  = {952, 270, 470, 210, true};
    s.pages[ENV3P]  = {952, 484, 470, 210, true};
    s.pages[Key]    = {4, 113, 356, 210, true};
    // clang-format on
    if (hiRes)
        s.button6Visible = false;
    else
        ToggleP(s);
    return s;
}

void HideLay(State &s, bool show)
{
    if (show)
        showCentre(s, Com, { Fun, ECNT, MODALG, FX });
    else
        park(s, Com);
}

void HideEnv(State &s, bool show)
{
    if (show)
        showCentre(s, ECNT, { Com, Fun, MODALG, FX });
    else
        park(s, ECNT);
}

void HideFun(State &s, bool show)
{
    if (show) {
        showCentre(s, Fun, { Com, ECNT, MODALG, FX });
    } else {
        park(s, Fun);
        s.funWin = 0;
    }
}

void HideFXL(State &s, bool show)
{
    if (show)
        showCentre(s, FX, { Com, ECNT, Fun, MODALG });
    else
        park(s, FX);
}

void HideMod(State &s, bool show)
{
    s.hideMod = show;
    const bool wide = s.hiRes;
    if (show) {
        for (PageIndex p : { Com, ECNT, Fun, FX })
            hide(s, p);
        if (!wide && s.togg)
            rightColumnHome(s);
        s.pages[ENV1P].left = -2000;
        s.pages[Out].left = -3500;
        s.pages[ASRP].left = -4000;
        if (!wide) {
            s.pages[LFO1].left = -1000;
            s.pages[LFO2].left = -1500;
            s.pages[ENV2P].left = -2500;
            s.pages[ENV3P].left = -3000;
        }
        // 174 + 149 = 323 gives ALGP the same bottom edge as Level, 113 + 210.
        s.pages[ALGP].top = 174;
        if (!wide)
            s.pages[ALGP].left = 478;
        Place &dsp = s.pages[MODALG];
        dsp.left = s.pages[Key].left;
        dsp.width = 944;
        dsp.top = 331;
        dsp.visible = true;
        s.pages[Level] = { 364, 113, 120, 210, true };
        s.modWin = 1;
        s.button0 = QStringLiteral("ASR and AMP");
        return;
    }
    // togg still tells which view was there before the DSP set opened, so closing returns to it.
    if (wide || s.togg) {
        s.pages[Out].left = 4;
        s.pages[ASRP].left = 4;
        s.pages[ENV1P].left = 478;
        if (!wide)
            s.pages[ALGP].left = 478;
    } else {
        rightColumnLow(s);
        // The LFO-and-Envelope view has no ALGORITHM page: out of view, as the toggle puts it,
        // rather than left covered under ENVELOPE 3.
        s.pages[ALGP].left = -500;
    }
    s.pages[ALGP].top = 331;
    park(s, MODALG);
    park(s, Level);
    s.modWin = 0;
    s.button0 = QStringLiteral("DSP Controls");
}

void ToggleP(State &s)
{
    // Closing comes first because it brings the top of ALGP back from 174 to 331; the moves below
    // set just its left.
    if (s.hideMod && s.pages[MODALG].visible)
        HideMod(s, false);
    if (s.togg) {
        s.pages[Out].left = -3500;
        s.pages[ASRP].left = -4000;
        s.pages[ALGP].left = -500;
        s.pages[ENV1P].left = -2000;
        rightColumnLow(s);
        // The text names the view the next press brings.
        s.button6 = QStringLiteral("Output and Alg");
    } else {
        rightColumnHome(s);
        s.pages[Out].left = 4;
        s.pages[ASRP].left = 4;
        s.pages[ALGP].left = 478;
        s.pages[ENV1P].left = 478;
        s.button6 = QStringLiteral("LFO and ENV");
    }
    // Flipped last, since HideMod and the branch above read the old value. A narrow Opened starts
    // from false, takes the home branch and ends with true.
    s.togg = !s.togg;
}

}  // namespace LayerPageSets
