#pragma once
#include <QWidget>
#include <array>
#include <memory>

#include "app/Declaration_Module.h"
#include "setup/SetupPageCons.h"
#include "setup/SetupZoneCon.h"

class Button_Class;
class JustCont;
class LCDClass;
class SetupDrumPadCon;
class SetupKnobsPage;
class SetupWindowView;

// The window of the setup being edited: the setup's number and name, the zone selector and zone
// buttons, the File, Edit, MIDI and Write buttons, the page buttons, the zone page of the current
// zone and, below it, at most one further page. It holds no setup values: the pages read them
// from the setup domain. Each time it comes to the front it asks the instrument for the setup's
// base and the current zone (unless NoDump is set, once); each time it leaves, for the summary.
class SetupWindow : public QWidget
{
    Q_OBJECT
public:
    // Page codes of DisplayCon: embedded pages, and the three separate windows.
    enum PageCode : qint64 {
        kCommon = 0,
        kControls = 1,
        kSliders = 2,
        kProgramSwitches = 3,
        kSwitches = 4,
        kArp = 6,
        kRiff = 7,
        kSetupFX = 8,
        kMasterFX = 9,
        kEQComp = 10,
        kDrumPads = 20,
        kKnobs = 22,
    };

    explicit SetupWindow(QWidget *parent = nullptr);
    ~SetupWindow() override;

    // Shows the page of a code below the zone page and hides the other; 8, 9, 10 open windows.
    void DisplayCon(qint64 code);
    // The zone buttons, the shown page and the selector follow the current zone.
    void Select_Zone(qint64 zone);
    // Hides the page of a code when it is on show and leaves the page area empty.
    void PutPageAway(qint64 code);
    // The first count zone buttons show; the selector's range is the buffer's zones.
    void SetNoofZones(qint64 count);
    void ActivateMe();

    LCDClass *LCD() const { return LCD_; }
    JustCont *SwZones() const { return SwZones_; }
    SetupZoneCon *ZonePanel() const { return ZonePanel_; }
    Button_Class *ButZ(int index) const { return ButZ_.at(size_t(index)); }
    Button_Class *ButtM(int index) const { return ButtM_.at(size_t(index)); }
    // The page button of a page code; null for a code without one.
    Button_Class *Butt(int code) const;
    // The embedded page shown, or null.
    QWidget *ShownPage() const;

    bool &NoDump = Declaration_Module::SetupWin_NoDump;
    // An embedded page: its code, reference, flag, making and placing.
    struct Page;

    SetupCommonCon *SetupCommon = nullptr;
    bool SetupCommonON = false;
    SetupControlsCon *SetupControls = nullptr;
    bool SetupControlsON = false;
    SetupSlidersCon *SetupSliders = nullptr;
    bool SetupSlidersON = false;
    SetupProgSwitchesCon *SetupPrgSwitches = nullptr;
    bool SetupPrgSwitchesON = false;
    SetupSwitchesSWCon *SetupSwitchesSW = nullptr;
    bool SetupSwitchesSWON = false;
    SetupArpCon *SetupArp = nullptr;
    bool SetupArpON = false;
    SetupRiffCon *SetupRiff = nullptr;
    bool SetupRiffON = false;
    SetupDrumPadCon *SetupDrumPads = nullptr;
    bool SetupDrumPadsON = false;
    SetupKnobsPage *SetupKnobs = nullptr;
    bool SetupKnobsON = false;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    static constexpr int kPages = 9;
    static Page *pages();
    void menuClicked(int index);
    void showBase();
    void deactivated();

    LCDClass *LCD_ = nullptr;
    JustCont *SwZones_ = nullptr;
    SetupZoneCon *ZonePanel_ = nullptr;
    std::array<Button_Class *, 16> ButZ_ {};
    std::array<Button_Class *, 4> ButtM_ {};
    std::array<Button_Class *, 9> Butt_ {};
    bool active_ = false;
    // The setup runtime's way to this window, installed while the window exists.
    std::unique_ptr<SetupWindowView> view_;
};

// The setup window: the one instance, made hidden on first use (which marks it open, on zone 0).
// Code that only refreshes an open window uses SetupWinIfOpen, which never makes one.
SetupWindow &SetupWin();
SetupWindow *SetupWinIfOpen();
