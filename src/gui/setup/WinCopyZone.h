#pragma once
#include <QByteArray>
#include <QString>
#include <array>

#include "FlaggedWindow.h"

#include "controls/SortList.h"
#include "setup/ZonePasteTarget.h"

class Button_Class;
class LayButtonClass;
class QmsGridControl;
class ZoneSumClass;

// Replaces a zone of the setup being edited by a copy of a zone of any stored setup: pick a setup
// in the grid, then one of its zones; each zone click sends the copy at once. Mode "A" (import)
// fills the zone the Edit menu just appended; mode "P" (paste) the current zone, whose content at
// opening is kept and sent back on "Cancel" or Escape. "OK" keeps the last zone applied.
class WinCopyZoneWindow : public FlaggedWindow, public ZonePasteTarget
{
    Q_OBJECT
public:
    WinCopyZoneWindow();
    ~WinCopyZoneWindow() override;

    // Opens the window (created on first use) for a target zone; channel is the current zone's
    // MIDI channel value.
    static void Open(const QString &mode, qint64 zone, qint64 channel);
    // Registers the window as WinCopyZoneHook's zone import view, the setup Edit menu's way to it.
    static void Install();

    void ShowMe(const QString &mode, qint64 zone, qint64 channel);
    void PasteMe(const QByteArray &block);
    void GridAction(qint64 id);
    void GridShowType(qint64 view);
    void ButL_Click(int zone);

    qint64 midi_Ch = 0;
    qint64 FromPN = 0;
    qint64 GridMode = 0;

    QmsGridControl *SpGrid() const { return grid_; }
    LayButtonClass *ButL(int i) const { return i >= 0 && i < 16 ? zones_[size_t(i)] : nullptr; }
    ZoneSumClass *ZoneS() const { return summary_; }
    Button_Class *ExitC() const { return ok_; }
    Button_Class *ExitC1() const { return cancel_; }
    Button_Class *ButF() const { return view_; }

    // The number of setup IDs the "All Setups:" view lists (1 up to the last setup ID).
    static qint64 AllSetupRows();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void cancel();
    QmsGridControl *grid_;
    std::array<LayButtonClass *, 16> zones_ {};
    ZoneSumClass *summary_;
    Button_Class *ok_;
    Button_Class *cancel_;
    Button_Class *view_;
    ::SortList sortList_;
    bool pasted_ = false;
};

// The single zone import window, created on first use; closing it ends it.
WinCopyZoneWindow &WinCopyZone();
