#pragma once
#include <QColor>
#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <initializer_list>
#include <vector>

#include "app/SingleWindows.h"
#include "params/ParamPageCanvas.h"

class QPushButton;

// A master page with its fixed captions (group-caption font and colour, placed by the left end
// of their baseline) over the drawn controls.
class MasterPageCanvas : public ParamPageCanvas
{
public:
    struct Caption
    {
        int x, y;
        const char *text;
        QRgb colour = 0xBBF3FD;  // the group-caption colour unless a row says otherwise
    };
    MasterPageCanvas(const ParamPage &page, std::initializer_list<Caption> captions, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    // A control's leftmost column and top row are not part of it, and the wheel turns the control
    // under the last point the pointer moved to, whatever point the wheel event names.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    bool strictHit(QPoint at) const;
    std::vector<Caption> captions_;
    QPoint moved_ { -1, -1 };
};

// What the master windows share: a fixed-size window with a "Close" button that asks the
// instrument for its master block (MIDI or FX) at every activation, shows every block that
// arrives while it is open, keeps its open flag and hands its keys to the editor's key handler.
class MasterWindow : public QDialog
{
    Q_OBJECT
public:
    enum class Block { Midi, FX };
    struct Form
    {
        const char *name;  // the window's object name, as the log and tests know it
        const char *title;
        QSize size;
        qint64 *openFlag;
        Block block;
        bool clearAddress = true;
        QRgb background = 0x191A1C;  // the next parameter message after activation goes in full
    };
    MasterWindow(const Form &form, QWidget *parent = nullptr);

    QPushButton *ExitC() const { return ExitC_; }

protected:
    // Places the "Close" button at that point of its parent (52 x 18).
    void addClose(QWidget *parent, QPoint at);
    // Shows every setting again; run for each block of the window's kind while it is open.
    virtual void Display() = 0;
    // What closing sends beyond clearing the open flag.
    virtual void Closed() { }

    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Form form_;
    QPushButton *ExitC_ = nullptr;
    QMetaObject::Connection blocks_;
};

// The single instance of a master window: made hidden on first use and again after it went.
template <class W> W &SingleMasterWindow()
{
    static QPointer<W> window;
    if (!window) {
        window = new W;
        SingleWindows::Add(window);
    }
    return *window;
}
