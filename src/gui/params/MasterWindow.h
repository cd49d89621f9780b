#pragma once
#include <QColor>
#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <initializer_list>
#include <vector>

#include "controls/SingleWindows.h"
#include "params/DrawnControlContainer.h"

class Button_Class;

// What the master and setup effect windows share: a fixed-size window with the editor's drawn
// closing button that asks the instrument for its block (master MIDI, master FX or the setup FX
// block) at every activation, shows every block that arrives while it is open, counts as open
// from its showing (or its making, where it says Open) to its hiding and hands its keys to the
// editor's key handler.
class MasterWindow : public QDialog
{
    Q_OBJECT
public:
    enum class Block { Midi, FX, SetupFX };
    struct Form
    {
        const char *name;  // the window's object name, as the log and tests know it
        const char *title;
        QSize size;
        Block block;
        bool clearAddress = true;
        QRgb background = 0x191A1C;  // the next parameter message after activation goes in full
        const char *closeCaption = "Close";
        bool minimise = true;  // a minimise button in the title bar
    };
    MasterWindow(const Form &form, QWidget *parent = nullptr);

    Button_Class *ExitC() const { return ExitC_; }
    // Closed and about to be deleted: the accessor makes a new one.
    bool Closed() const { return closed_; }

protected:
    // Places the closing button at that point of its parent (52 x 18).
    void addClose(QWidget *parent, QPoint at);
    // Shows every setting again; run for each block of the window's kind while it is open.
    virtual void Display() = 0;
    // Counts the window as open and shows every block of its kind from now on; run by the
    // showing, or earlier by a window that is open from its making.
    void Open();
    // What closing sends beyond ending the window's open state.
    virtual void Event_Close() { }

    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Form form_;
    Button_Class *ExitC_ = nullptr;
    QMetaObject::Connection blocks_;
    bool closed_ = false;
};

// The single instance of a master window: made hidden on first use and again after a close.
template <class W> W &SingleMasterWindow()
{
    return SingleWindow<W>();
}
