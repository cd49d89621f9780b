#pragma once
#include <QWidget>
#include <array>
#include <functional>

#include "algorithm/AlgEditSession.h"

class AlgClass;
class AlgGridClass;
class AlgStripSlot;
class Button_Class;
class ButtonInOutClass;
class QLabel;
class QSlider;
class QTimer;

// The "Algorithm Edit" window: the diagram of the current layer's algorithm, the strip of eight
// block structures, the stage input and output buttons, the output mode and the connection
// sliders. It enters algorithm editing when made, asks for the algorithm whenever it becomes
// active, and on closing offers to write an edited algorithm and leaves algorithm editing.
// It counts as open (WindowOpen) from then until it closes.
class AlgWindow : public QWidget
{
    Q_OBJECT

public:
    explicit AlgWindow(QWidget *parent = nullptr);
    ~AlgWindow() override;

    // The open window, or none.
    static AlgWindow *Open();
    // The layer window's "Edit Alg Wiring": opens the window, or brings the open one to the front.
    static AlgWindow &ShowMe();

    // Shows a block's function menu at a screen point; replaced by tests.
    static inline std::function<void(qint64 block, qint64 x, qint64 y)> PopMenu;

    // The screen point of the function menu for a click at x on the diagram.
    QPoint MenuPoint(int x) const;

    AlgClass *AlgC() const { return algC_; }
    ButtonInOutClass *INNO(int n) const { return inno_.at(size_t(n)); }
    ButtonInOutClass *OUTNO(int n) const { return outno_.at(size_t(n)); }
    QSlider *CSS0(int n) const { return css0_.at(size_t(n)); }
    QSlider *CSS1(int n) const { return css1_.at(size_t(n)); }
    QWidget *AlgB(int n) const;
    // True from a press on any slot of the block-structure strip until its release.
    bool bDown = false;
    QWidget *Sti(int n) const { return sti_.at(size_t(n)); }
    QWidget *Sto(int n) const { return sto_.at(size_t(n)); }
    QLabel *Stc(int n) const { return stc_.at(size_t(n)); }
    AlgGridClass *AlgGrid() const { return grid_; }
    Button_Class *ButA(int n) const { return butA_.at(size_t(n)); }
    QLabel *Stoc() const { return stoc_; }
    QLabel *StatA() const { return statA_; }
    QTimer *Timer1() const { return timer1_; }
    Button_Class *ButOK() const { return ok_; }
    AlgEditSession &Session() { return session_; }

    // Closed and about to be deleted: the next use makes a new window.
    bool Closed() const { return closed_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    void AlgC_SetEvent(bool box1, bool box2, bool box3);
    void AlgC_ShowMenu(int x, int block);
    void algorithmReceived(int channel, int layer);
    void displayed();

    AlgEditSession session_;
    QWidget *canvas1_ = nullptr;
    AlgClass *algC_ = nullptr;
    std::array<ButtonInOutClass *, 5> inno_ {};
    std::array<ButtonInOutClass *, 4> outno_ {};
    std::array<AlgStripSlot *, 8> algB_ {};
    std::array<QWidget *, 4> sti_ {};
    std::array<QWidget *, 4> sto_ {};
    std::array<QLabel *, 4> stc_ {};
    std::array<QSlider *, 5> css0_ {};
    std::array<QSlider *, 5> css1_ {};
    AlgGridClass *grid_ = nullptr;
    std::array<Button_Class *, 5> butA_ {};
    QLabel *stoc_ = nullptr;
    QLabel *statA_ = nullptr;
    QTimer *timer1_ = nullptr;
    Button_Class *ok_ = nullptr;
    bool closed_ = false;
};

// The single instance: the open window, else a new one (made, opened and shown).
AlgWindow &AlgWin();
