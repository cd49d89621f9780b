#pragma once
#include <QMainWindow>

#include "app/App.h"

// The main window: mode bar, channel bar and the program and setup bank browsers.
class HMAINWindow : public QMainWindow, public MenuHandlerWindow
{
    Q_OBJECT
public:
    HMAINWindow();
    ~HMAINWindow() override;

    void showMe();
    // Lays the bank browsers out for the editor mode: 1 setup, 0 program; other modes keep the layout.
    void LayoutForMode(qint64 mode);
    bool MenuHandler(const QString &itemName) override;
    // The window's open step, run when it is first shown: asks who is connected, arms the one
    // search for the instrument's port and asks for the instrument's master MIDI settings.
    void Event_Open();

    QWidget *SETCH = nullptr;       // the 16-channel bar
    QWidget *BANKSPRG = nullptr;    // the program bank browser
    QWidget *SetupBank = nullptr;   // the setup bank browser
    // A pop-up menu or modal window over the main window: its next activation only clears this.
    bool NoDump = false;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Layout();
    bool opened_ = false;
};

// The single main window, created on first use.
HMAINWindow &HMAIN();
