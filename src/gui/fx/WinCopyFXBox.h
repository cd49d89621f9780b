#pragma once
#include <QDialog>
#include <array>

class Button_Class;
class FxbButtonClass;
class QmsGridControl;

// "PasteFX Box From...": copies one box of any stored FX chain over one box of the chain being
// edited. The grid lists the chain IDs; choosing one shows its boxes as buttons, and a click on a
// box writes it into the target position at once (FXBoxObjClass::SendBox). The window stays open
// for further copies until "Close", the close box or Escape.
class WinCopyFXBoxWindow : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kBoxes = 16;

    WinCopyFXBoxWindow();

    qint64 BoxNo = 0;  // the target box position (0-15)
    qint64 FromPN = 0;  // the chosen source chain, 0 while none is

    // Shows the window modally for target box `box`; returns when it has closed.
    void ShowMe(qint64 mode, qint64 chain, qint64 box, qint64 spare);
    // Makes chain `id` the source and shows its boxes.
    void GridAction(qint64 id);
    // Copies box `index` of the source chain into the target.
    void ButAction(int index);

    FxbButtonClass *ButL(int index) const;
    Button_Class *ExitC() const { return exit_; }
    Button_Class *ExitC1() const { return cancel_; }
    QmsGridControl *FXGrid() const { return grid_; }

    // Top of box button i: four groups of four, 22 pixels apart within a group, 25 between groups.
    static int ButtonTop(int i) { return 16 + 91 * (i / 4) + 22 * (i % 4); }

    // Closed and about to be deleted: the next use makes a new window.
    bool Closed() const { return closed_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QmsGridControl *grid_ = nullptr;
    std::array<FxbButtonClass *, kBoxes> buttons_ {};
    Button_Class *exit_ = nullptr;
    Button_Class *cancel_ = nullptr;
    bool closed_ = false;
};

// The single instance, made on first use; closing it discards it.
WinCopyFXBoxWindow &WinCopyFXBox();
// The instance while it exists, or null.
WinCopyFXBoxWindow *WinCopyFXBoxIfOpen();
