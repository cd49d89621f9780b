#pragma once
#include <QWidget>

class Button_Class;
class FXChainClass;
class FXRackCon;

// "Effect": one box of the chain being edited with every parameter line, on a rack made the more
// page. A rack's "More" button points it at its box; the window follows the algorithm's size.
// It counts as open (WindowOpen) while it is open. Shown without a modal loop.
class FXMoreWindow : public QWidget
{
    Q_OBJECT
public:
    FXMoreWindow();
    ~FXMoreWindow() override;

    FXRackCon *FXRack() const { return rack_; }
    Button_Class *ExitOK() const { return exit_; }

    // Points the rack at a box of the chain being edited and shows the window.
    void ShowBox(qint64 box);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void fit();
    void applyBox();
    const FXChainClass *chain() const;
    FXRackCon *rack_ = nullptr;
    Button_Class *exit_ = nullptr;
};

// The open window, or a new one.
FXMoreWindow &FXMore();
// The window while it exists, or null.
FXMoreWindow *FXMoreIfOpen();
