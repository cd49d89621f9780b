/*
 * Turns a click on a master value into the action that fits the parameter. MST_ShowMenu picks it
 * by the control's group and then by the parameter number: switch the value at once, open a value
 * menu, or open a chooser window. Switches and menus end in apply, which checks the range and
 * hands the value to the parameter's control; a chooser returns later and enters the same path
 * through MST_ApplyChoice. current reads the shared table MST_PAR, from which the next value of a
 * switch is worked out.
 */
#include "MasterMenus.h"

#include <QCursor>

#include "MasterDomainHandler.h"
#include "Vyx_MIDI_MODE_Menus.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/UserInterface.h"
#include "fx/FXSelect.h"
#include "model/MasterClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/PatIntEdit.h"
#include "params/Layer_Module_Menus.h"
#include "params/MasterControlTables.h"
#include "params/SongSelect.h"
#include "setup/SetupSel.h"

namespace New_MasterModule {

namespace {

constexpr qint64 kNoChoice = Vyx_MIDI_MODE_Module::kNoChoice;

// The single way to a new value here. An unknown parameter or a value outside Min to Max is logged
// and refused, not clamped: with a range of 0 to 127, 128 changes nothing and gives false.
bool apply(qint64 p, qint64 v)
{
    QmSVirPRGCont *c = p >= 0 && p < kParameters ? MSTPAR[size_t(p)].get() : nullptr;
    if (!c || v < c->Min || v > c->Max) {
        Diagnostics::log(QStringLiteral("master parameter %1: %2 not taken").arg(p).arg(v));
        return false;
    }
    c->PutValue(0, 0, v);
    return true;
}

// There is no bounds check here, so p must already be known to lie within the table; MST_ShowMenu
// makes sure of that before it calls a helper.
qint64 current(qint64 p)
{
    return MST_PAR[size_t(p)];
}

void switch01(qint64 p)
{
    // Any value other than 0 counts as on and goes to 0.
    apply(p, current(p) == 0 ? 1 : 0);
}
void switchMinMax(const QmSVirPRGCont &c, qint64 p)
{
    // For settings whose two states are the ends of their range. A value in between goes to Min:
    // with a range of 0 to 127, 0 becomes 127, and both 127 and 64 become 0.
    apply(p, current(p) == c.Min ? c.Max : c.Min);
}
void cycle3(qint64 p)
{
    const qint64 v = current(p);
    // Steps 0, 1, 2 and back to 0; an unexpected value also returns to 0.
    apply(p, v == 0 ? 1 : v == 1 ? 2 : 0);
}

QPoint menuAt(qint64 dx, qint64 dy)
{
    // dx and dy are offsets from the mouse pointer, not positions in the control.
    return QCursor::pos() + QPoint(int(dx), int(dy));
}

void midiMenu(const QmSVirPRGCont &c, qint64 p, qint64 dx, qint64 dy)
{
    const QPoint at = menuAt(dx, dy);
    const qint64 r = Vyx_MIDI_MODE_Module::PopUPMidModes(c.Param, c.Min, c.Max, at.x(), at.y());
    // A menu closed without a choice must not reach apply, which would log it as a refused value
    // or, if it fell within the range, set it.
    if (r != kNoChoice)
        apply(p, r);
}

// The first click on a setting that can cut the editor off only warns.
bool warnedBefore(bool &flag)
{
    // Each setting has its own flag, so a warning for one does not count for the other. The flag
    // is not cleared here, so later clicks go straight through.
    if (flag)
        return true;
    UI().message(CommunicationWarning());
    flag = true;
    return false;
}

void notInstalled(const char *what)
{
    Diagnostics::log(QStringLiteral("no window installed: ") + QLatin1String(what));
}

// The EQ and compressor switches also go to the master buffer once more, as the instrument's
// own editor does.
void extraSend(qint64 p)
{
    // The value is read from MST_PAR when this runs, so the call belongs after the switch. Without
    // a master buffer nothing is sent.
    if (Vyx_Program_Setup_Module::VyxMASTER())
        Vyx_Program_Setup_Module::VyxMASTER()->UpdFX(int(p), current(p));
}

}  // namespace

QString CommunicationWarning()
{
    return QStringLiteral("Changing this setting may cause a loss of communication with the ")
        + QStringLiteral("VyxK") + QStringLiteral("!");
}

bool MST_ApplyChoice(qint64 parameter, qint64 value)
{
    return apply(parameter, value);
}

void MST_ShowMenu(QmSVirPRGCont &control, qint64 p, qint64 dx, qint64 dy)
{
    if (p < 0 || p >= kParameters || !MSTPAR[size_t(p)])
        return;
    const QmSVirPRGCont &c = *MSTPAR[size_t(p)];
    switch (c.Group) {
    case 30:
        if (p == 42) {
            // The "M" goes along with the request to the setup chooser; the menu function itself
            // returns without a new value.
            if (SetupSel::ShowMe)
                SetupSel::ShowMe(QStringLiteral("M"));
        } else if (p == 43 && !warnedBefore(WarnA)) {
        } else if (p == 58 && !warnedBefore(WarnB)) {
        } else if (p == 48) {
            switchMinMax(c, p);
        } else {
            midiMenu(c, p, dx, dy);
        }
        return;
    case 31:
        switch (p) {
        case 12:
            if (PatIntEdit::ShowMe)
                PatIntEdit::ShowMe(14);
            else
                notInstalled("intonation chooser");
            return;
        case 32:
            if (SongSelect::ShowMe)
                SongSelect::ShowMe(QStringLiteral("MSTS"), 0, 0, 0, 0);
            else
                notInstalled("song chooser");
            return;
        case 18:
        case 20:
        case 24:
        case 29:
        case 30:
        case 33:
        case 34:
        case 40:
            switchMinMax(c, p);
            // After a General MIDI switch the master pages show what the instrument then holds.
            if (p == kGeneralMidi)
                MasterDomainHandler::instance().StartReread();
            return;
        default:
            midiMenu(c, p, dx, dy);
            return;
        }
    case 1:
    case 3:
    case 5:
        // Two of these settings have three states, the others two. Parameters of these groups that
        // are not listed ignore the click.
        if (p == 233 || p == 239) {
            cycle3(p);
            extraSend(p);
        } else if (p == 189 || p == 231 || p == 235 || p == 282 || p == 283 || p == 284) {
            switch01(p);
            extraSend(p);
        }
        return;
    case 7:
        switch01(p);
        return;
    case 23:
    case 27:
        if (p == 3167 || p == 3169) {
            switch01(p);
        } else if (p == 3162 || p == 3164) {
            if (FXSelect::ShowMe)
                FXSelect::ShowMe(p == 3162 ? 701 : 702, 0, 0, current(p));
        } else if (p == 3174 || p == 3175) {
            const QPoint at = menuAt(dx, dy);
            const qint64 r = Layer_Module::PopMenuLayerPar(
                Declaration_Module::CUR_LAYER, 14, control.Min, control.Max, at.x(), at.y());
            // The layer menu's own "no choice", not the master menus' one.
            if (r != Layer_Module::kNoChoice)
                apply(p, r);
        }
        return;
    default:
        return;
    }
}

}  // namespace New_MasterModule
