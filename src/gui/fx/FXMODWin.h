#pragma once
#include <QWidget>

#include "params/ParamPageCanvas.h"

class Button_Class;

// The page of the fifteen modulation slots: five columns under their captions, one row per slot.
// A slot's Parameter, Adjust, Source and Depth cells show only while the slot has a box.
class FXMODCon : public ParamPageCanvas
{
    Q_OBJECT
public:
    explicit FXMODCon(QWidget *parent = nullptr);

    // Redraws one control from its page value.
    void Par_SetValueF(int entry);
    // Shows or hides one control.
    void Par_SetVisibleF(int entry, bool visible);
    // The slot's four cells after its box: shown with their values, or hidden.
    void ShowSlot(int slot);

protected:
    void PaintBackdrop(QPainter &g) override;
};

// The window "FX Mods": the modulation page of the FX chain being edited (ObjectModule::Cur_Chain)
// and its "Close" button. It counts as open (WindowOpen) while it is open; a chain that arrives
// for the chain being edited redraws every row. It goes once closed: the next opening is a new
// window with its page made afresh.
class FXMODWinWindow : public QWidget
{
    Q_OBJECT
public:
    FXMODWinWindow();
    ~FXMODWinWindow() override;

    FXMODCon *FXMOD() const { return page_; }
    Button_Class *ExitC() const { return exit_; }

    // Asks the instrument for the chain and shows the window in front of the editor, which waits.
    void ShowMe();
    // Takes every slot's box from the chain edit buffer again and redraws the page.
    void UpdateMeFM();
    // Closed and about to be deleted.
    bool Closed() const { return closed_; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    FXMODCon *page_ = nullptr;
    Button_Class *exit_ = nullptr;
    bool opened_ = false;
    bool closed_ = false;
};

// The single instance, made hidden on first use and again after it closed.
FXMODWinWindow &FXMODWin();
