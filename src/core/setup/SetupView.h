#pragma once
#include <QString>
#include <QtGlobal>
#include <utility>

#include "app/ViewRegistry.h"

// What the setup runtime needs of the setup windows and their pages. The setup window registers
// one (ViewRegistry) while it exists; without one no window exists and nothing is redrawn. An
// implementation never opens or builds a window to answer: a display that is not there is
// reported as absent.
enum class SetupDisplay {
    None,
    // The setup window's pages (the zone page exists whenever the window does).
    Common,
    Zone,
    Controls,
    Sliders,
    SwitchesSW,
    PrgSwitches,
    Arp,
    Riff,
    DrumPads,
    // The setup EQ/compressor window's containers.
    EQ,
    Comp,
    EQBar,
    // The setup aux-FX window and its zone FX-allocation container.
    AuxFX,
    FXAlloc,
};

// The key and velocity range strips of the setup pages.
enum class SetupStrip { ZoneKeys, ZoneVelocity, ArpKeys, RiffRoot, RiffTrigger, RiffRelease };

class SetupView
{
public:
    virtual ~SetupView() = default;

    // --- Displays
    // Whether the display exists now: its window open and, for a page, the page built.
    virtual bool Built(SetupDisplay display) const = 0;
    // Redraws the control of a parameter from the store, when the display holds it.
    virtual void Par_SetValueS(SetupDisplay display, int parameter) = 0;
    virtual void Par_SetVisibleS(SetupDisplay display, int parameter, bool visible) = 0;
    // The x of both the EQ and the compressor container (6 in view, -906 out of the window).
    virtual void SetEQLeft(int left) = 0;
    virtual void Set_Zone(SetupStrip strip, qint64 low, qint64 high) = 0;
    virtual std::pair<qint64, qint64> ZoneOf(SetupStrip strip) const = 0;
    // The zone page's button to the arpeggiator page.
    virtual void SetArpButtonVisible(bool visible) = 0;
    // Whether the arpeggiator page is the page on show; putting it away leaves the area empty.
    virtual bool ArpPageOnShow() const = 0;
    virtual void PutArpPageAway() = 0;
    // The riff page: its riff controls, its two tempo fields (1 whole BPM, 2 the fraction) and,
    // while it is the page on show, its start and stop fields.
    virtual void SetRiffControlsVisible(bool visible) = 0;
    virtual void SetRiffTempoVisible(bool visible) = 0;
    virtual void SetRiffTempoField(int index, qint64 value) = 0;
    virtual bool RiffPageOnShow() const = 0;
    virtual void SetRiffPosition(bool stop, qint64 bar, qint64 beat, qint64 tick) = 0;
    // A drum pad's type changed (its "Type" parameter, 4000 + 20 x pad): its fields follow.
    virtual void Change_DrumPad_Type(int parameter) = 0;
    // Shows a page of the setup window (0 the common page).
    virtual void DisplayCon(int page) = 0;
};

// The menus and choosers a click on a setup value box opens. They belong to no window: the GUI
// registers them once (ViewRegistry), so the effect windows' boxes work with the
// setup window closed. Without them no menu opens.
class SetupMenuView
{
public:
    virtual ~SetupMenuView() = default;
    // The offsets place a menu from the pointer; 999 is no choice.
    virtual qint64 PopMenuSetupPar(qint64 kind, qint64 min, qint64 max, int dx, int dy) = 0;
    virtual qint64 PopMenuWheelDes(int dx, int dy) = 0;
    virtual qint64 PopMenuLayerPar(int layer, qint64 kind, qint64 min, qint64 max, int dx, int dy) = 0;
    // The choosers apply a pick themselves (through the setup domain).
    virtual void FXSelect(int context, int channel, int layer, qint64 chain) = 0;
    virtual void SongSelect(const QString &context, int zone) = 0;
    virtual void PatVelEdit(int context) = 0;
    virtual void PatShiftEdit(int context) = 0;
};

namespace New_SetupModule {

// The menus as the GUI registered them; null when none is.
inline SetupMenuView *MenuView()
{
    return ViewRegistry::Find<SetupMenuView>();
}

// The setup windows as the GUI registered them; null when none is.
inline SetupView *View()
{
    return ViewRegistry::Find<SetupView>();
}

}  // namespace New_SetupModule
