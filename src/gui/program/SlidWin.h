#pragma once
#include <QDialog>

class Button_Class;
class CMN_Sliders;

// "Controls": the controller settings of the program on the current channel (modulation wheel,
// breath, switch 2, sliders A to I) on one page, and "OK". Opening asks the instrument nothing: the
// page draws the channel's values as they stand. One instance, made on first use; closing ends it.
class SlidWinWindow : public QDialog
{
    Q_OBJECT
public:
    explicit SlidWinWindow(QWidget *parent = nullptr);
    ~SlidWinWindow() override;

    // Brings the window up for the current channel, making it first when needed (the "Controls"
    // buttons of the program-common window and the mixer).
    static void ShowMe();

    CMN_Sliders *CMN_Slid() const { return CMN_Slid_; }
    Button_Class *ExitC() const { return ExitC_; }
    // Draws a parameter again when it is one of the page's (group 114); others are ignored.
    void Par_SetValueC(int parameter);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    CMN_Sliders *CMN_Slid_;
    Button_Class *ExitC_;
};

// The one "Controls" window, made on first use.
SlidWinWindow &SlidWin();
