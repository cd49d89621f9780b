#pragma once
#include <map>

#include "setup/SetupView.h"

class ParamPageCanvas;
class SetupWindow;

// The setup window as the setup runtime reaches it: made and registered (ViewRegistry)
// with the window, removed with it. Its pages are reached as page canvases; a page not made yet,
// or the window closed, counts as absent. The EQ/compressor and aux-FX windows are not the
// setup window's: they count as absent here.
class SetupWindowView : public SetupView
{
public:
    explicit SetupWindowView(SetupWindow &window);
    ~SetupWindowView() override;
    SetupWindowView(const SetupWindowView &) = delete;
    SetupWindowView &operator=(const SetupWindowView &) = delete;

    // The canvas of a display of the setup window, when built; null otherwise.
    ParamPageCanvas *Canvas(SetupDisplay display) const;

    bool Built(SetupDisplay display) const override;
    void Par_SetValueS(SetupDisplay display, int parameter) override;
    void Par_SetVisibleS(SetupDisplay display, int parameter, bool visible) override;
    void SetEQLeft(int left) override;
    void Set_Zone(SetupStrip strip, qint64 low, qint64 high) override;
    std::pair<qint64, qint64> ZoneOf(SetupStrip strip) const override;
    void SetArpButtonVisible(bool visible) override;
    bool ArpPageOnShow() const override;
    void PutArpPageAway() override;
    void SetRiffControlsVisible(bool visible) override;
    void SetRiffTempoVisible(bool visible) override;
    void SetRiffTempoField(int index, qint64 value) override;
    bool RiffPageOnShow() const override;
    void SetRiffPosition(bool stop, qint64 bar, qint64 beat, qint64 tick) override;
    void Change_DrumPad_Type(int parameter) override;
    void DisplayCon(int page) override;

private:
    SetupWindow &window_;
    // What each key or velocity strip was last given.
    std::map<SetupStrip, std::pair<qint64, qint64>> strips_;
};
