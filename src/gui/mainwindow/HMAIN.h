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

    QWidget *SETCH = nullptr;       // the 16-channel bar
    QWidget *BANKSPRG = nullptr;    // the program bank browser
    QWidget *SetupBank = nullptr;   // the setup bank browser

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void Layout();
};

// The single main window, created on first use.
HMAINWindow &HMAIN();
