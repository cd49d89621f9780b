#pragma once
#include <QMainWindow>

#include "controls/MenuHandlerWindow.h"

class ChannelCon;
class MainBarCon;
class ProgBankCon;
class SetupBankCon;
class StatClass;

// The main window: the mode bar at the top, the program bank browser (program mode) or the setup
// bank browser (setup mode) below it, the bottom bar with its status texts, and the channel
// selector over everything while it is shown. Positions are in the window's content area.
class HMAINWindow : public QMainWindow, public MenuHandlerWindow
{
    Q_OBJECT
public:
    HMAINWindow();
    ~HMAINWindow() override;

    static constexpr int kDesignWidth = 1009;
    static constexpr int kDesignHeight = 640;
    static constexpr int kMinWidth = 560;
    static constexpr int kMinHeight = 590;

    void showMe();
    // Places the browsers and the selector when the editor mode changes (1 setup, 0 program;
    // other modes keep the layout).
    void LayoutForMode(qint64 mode);
    // Lays the window out for the current mode, at the end of every resize.
    void ResizeMe();
    // While the user drags the window's edge only the bottom bar follows it; the rest waits for
    // the end of the drag.
    void Event_Resizing();
    // The two logos near the bottom-right corner, in the painter's coordinates.
    void PaintLogo(QPainter &g);
    // The existing programs and setups of the user ranges in the browsers' grids.
    void Org_User_Prg();
    void Org_User_Mlt();
    bool MenuHandler(const QString &itemName) override;
    // The window's open step, run when it is first shown: asks who is connected, arms the one
    // search for the instrument's port and asks for the instrument's master MIDI settings.
    void Event_Open();
    // Each activation: the mode command and the request for every channel's program, unless the
    // activation follows a pop-up over the window (NoDump).
    void Event_Activate();

    ProgBankCon *BANKSPRG = nullptr;
    MainBarCon *MainBar = nullptr;
    SetupBankCon *SetupBank = nullptr;
    QWidget *BottomBar = nullptr;
    StatClass *StatC = nullptr;
    StatClass *Stat = nullptr;
    StatClass *StatP = nullptr;
    StatClass *StatO = nullptr;
    ChannelCon *SETCH = nullptr;
    // A pop-up menu or modal window over the main window: its next activation only clears this.
    bool NoDump = false;
    bool JustQuit = false;
    // Closed by a restart and about to be deleted: the accessor makes a new one.
    bool Closed() const { return closed_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Layout();
    QSize FaceSize() const;
    void askToExit();
    bool opened_ = false;
    bool closed_ = false;
    // The window has been resized since it was made.
    bool resized_ = false;
    // The exit question is asked or open: a close that comes meanwhile waits for its answer.
    bool askingToExit_ = false;
};

// The single main window, created on first use.
HMAINWindow &HMAIN();
