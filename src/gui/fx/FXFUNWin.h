#pragma once
#include <QWidget>

class Button_Class;
class FunWinCon;

// The FX function window, "FX Functions": the FUNCTIONS page bound to the four function generators
// of the FX chain being edited (ObjectModule::Cur_Chain), with a "Close" button that closes it.
// It counts as open (WindowOpen) while it is open; a changed generator is shown again on
// the page (Par_SetValueF), and a chain base that arrives for the chain being edited refills it.
// It goes once closed: the next opening is a new window with its page made afresh.
class FXFUNWinWindow : public QWidget
{
    Q_OBJECT
public:
    FXFUNWinWindow();
    ~FXFUNWinWindow() override;

    FunWinCon *FunWin() const { return funWin_; }
    Button_Class *ExitC() const { return exit_; }

    // Takes the generators of the chain being edited, places the sliders and shows the window in
    // front of the editor, which waits for it.
    void ShowFun();
    // Closed and about to be deleted.
    bool Closed() const { return closed_; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Event_Open();
    void loadChain();

    FunWinCon *funWin_ = nullptr;
    Button_Class *exit_ = nullptr;
    bool opened_ = false;
    bool closed_ = false;
};

// The single instance, made hidden on first use and again after it closed.
FXFUNWinWindow &FXFUNWin();
