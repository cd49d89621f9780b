/*
 * Stands in for both the setup windows and their menus, so one list shows displays, pages and
 * menus in the order they were asked for. Requests append text to the list, while queries answer
 * from public fields that a test sets beforehand. Some requests also change those fields, so a
 * later query sees their effect. The list grows until the test clears it.
 */
#pragma once
#include <QString>
#include <QStringList>
#include <map>
#include <set>
#include <utility>

#include "setup/SetupView.h"

// The setup windows as a list of what the setup runtime asked of them. Displays count as built
// when listed in `built`; menus answer `answer` (999: closed without a choice).
class RecordingSetupView : public SetupView, public SetupMenuView
{
public:
    QStringList calls;
    std::set<SetupDisplay> built;
    // Holds the last range given to each strip; Set_Zone fills it and ZoneOf reads it back.
    std::map<SetupStrip, std::pair<qint64, qint64>> strips;
    bool arpOnShow = false;
    bool riffOnShow = false;
    // Every menu returns this same value until the test changes it; it is not used up by a call.
    qint64 answer = 999;

    static QString name(SetupDisplay d)
    {
        // Indexed by the enum's number, so the order must match SetupDisplay, and a new display
        // needs its name at the same place.
        static const char *const kNames[] = { "None", "Common", "Zone", "Controls", "Sliders", "SwitchesSW",
            "PrgSwitches", "Arp", "Riff", "DrumPads", "EQ", "Comp", "EQBar", "AuxFX", "FXAlloc" };
        return QLatin1String(kNames[int(d)]);
    }

    bool Built(SetupDisplay display) const override { return built.count(display) > 0; }
    void Par_SetValueS(SetupDisplay d, int p) override
    {
        calls << QStringLiteral("%1 redraw %2").arg(name(d)).arg(p);
    }
    void Par_SetVisibleS(SetupDisplay d, int p, bool visible) override
    {
        calls << QStringLiteral("%1 %2 %3").arg(name(d), visible ? "show" : "hide").arg(p);
    }
    void SetEQLeft(int left) override { calls << QStringLiteral("EQ left %1").arg(left); }
    void Set_Zone(SetupStrip s, qint64 low, qint64 high) override
    {
        // Kept as well as written down, so that code which reads the strip back through ZoneOf
        // gets the range it set.
        strips[s] = { low, high };
        calls << QStringLiteral("strip %1 %2-%3").arg(int(s)).arg(low).arg(high);
    }
    std::pair<qint64, qint64> ZoneOf(SetupStrip s) const override
    {
        const auto it = strips.find(s);
        // A strip that was never set reports the full range 0 to 127. Looking it up with find()
        // adds no entry to the map.
        return it == strips.end() ? std::pair<qint64, qint64> { 0, 127 } : it->second;
    }
    void SetArpButtonVisible(bool visible) override
    {
        calls << QStringLiteral("arp button %1").arg(visible ? "on" : "off");
    }
    bool ArpPageOnShow() const override { return arpOnShow; }
    void PutArpPageAway() override
    {
        // Clearing the flag makes ArpPageOnShow() answer false from now on, as after a real page
        // change.
        arpOnShow = false;
        calls << QStringLiteral("arp page away");
    }
    void SetRiffControlsVisible(bool visible) override
    {
        calls << QStringLiteral("riff controls %1").arg(visible ? "on" : "off");
    }
    void SetRiffTempoVisible(bool visible) override
    {
        calls << QStringLiteral("tempo fields %1").arg(visible ? "on" : "off");
    }
    void SetRiffTempoField(int index, qint64 value) override
    {
        calls << QStringLiteral("tempo field %1 = %2").arg(index).arg(value);
    }
    bool RiffPageOnShow() const override { return riffOnShow; }
    void SetRiffPosition(bool stop, qint64 bar, qint64 beat, qint64 tick) override
    {
        // A stop at bar 3, beat 2, tick 0 is written as "stop 3.2.0".
        calls << QStringLiteral("%1 %2.%3.%4").arg(stop ? "stop" : "start").arg(bar).arg(beat).arg(tick);
    }
    void Change_DrumPad_Type(int p) override { calls << QStringLiteral("pad type %1").arg(p); }
    void DisplayCon(int page) override { calls << QStringLiteral("page %1").arg(page); }
    qint64 PopMenuSetupPar(qint64 kind, qint64 min, qint64 max, int dx, int dy) override
    {
        calls << QStringLiteral("list %1 %2..%3 at %4,%5").arg(kind).arg(min).arg(max).arg(dx).arg(dy);
        return answer;
    }
    qint64 PopMenuWheelDes(int, int) override
    {
        // The position is left out of the line, so a test cannot check where this menu opened.
        calls << QStringLiteral("destinations");
        return answer;
    }
    qint64 PopMenuLayerPar(int layer, qint64 kind, qint64, qint64, int, int) override
    {
        // Limits and position are dropped here, unlike in PopMenuSetupPar, which writes them all.
        calls << QStringLiteral("sources %1 of layer %2").arg(kind).arg(layer);
        return answer;
    }
    void FXSelect(int context, int channel, int layer, qint64 chain) override
    {
        calls << QStringLiteral("FXSelect %1 %2 %3 %4").arg(context).arg(channel).arg(layer).arg(chain);
    }
    void SongSelect(const QString &context, int zone) override
    {
        calls << QStringLiteral("SongSelect %1 %2").arg(context).arg(zone);
    }
    void PatVelEdit(int context) override { calls << QStringLiteral("PatVelEdit %1").arg(context); }
    void PatShiftEdit(int context) override { calls << QStringLiteral("PatShiftEdit %1").arg(context); }
};
