#pragma once
#include <QString>
#include <array>

// The page sets of the layer window, as places: which page fills the centre slot beside the
// KEYMAP page, whether the DSP set (DSP and level pages, the ALGORITHM page lifted) is open, and
// on a narrow screen which of the two views fills the lower columns. A switch only moves pages
// and sets their visible flags; the window applies the places to its pages.
namespace LayerPageSets {

enum PageIndex {
    Com,
    ECNT,
    Fun,
    FX,
    MODALG,
    Level,
    Out,
    ALGP,
    ENV1P,
    ASRP,
    LFO1,
    LFO2,
    ENV2P,
    ENV3P,
    Key,
    kPages
};

struct Place
{
    int left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    bool operator==(const Place &) const = default;
};

// Lefts of the pages taken out of view.
inline constexpr int kParkLeft[] = { -6500, -4500, -5000, -6000, -80, -805 };  // Com ECNT Fun FX MODALG Level
inline constexpr int kCentreLeft = 364, kCentreWidth = 584;

struct State
{
    std::array<Place, kPages> pages {};
    bool hiRes = true;  // wide layout: three columns, 1428 wide
    bool togg = false;  // narrow: the Output-and-Algorithm view is shown
    bool hideMod = false;  // the DSP set is open
    bool funInitialized = false;
    bool initializeFunctions = false;  // the FUNCTIONS page is due its one initialisation, now
    int funWin = 0, modWin = 0;  // the FUNCTIONS page is in the centre slot; the DSP set is open
    QString button0 = QStringLiteral("DSP Controls");
    QString button6 = QStringLiteral("LFO and ENV");
    bool button6Visible = true;
};

// The places the window's form and its pages' own opening give, then the layout the window opens
// in: wide keeps every page where it is and hides the view toggle, narrow runs the toggle once.
State Opened(bool hiRes);

void HideLay(State &s, bool show);
void HideEnv(State &s, bool show);
void HideFun(State &s, bool show);
void HideFXL(State &s, bool show);
void HideMod(State &s, bool show);
void ToggleP(State &s);

}  // namespace LayerPageSets
