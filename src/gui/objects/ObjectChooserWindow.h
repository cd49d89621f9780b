#pragma once
#include <QColor>
#include <QWidget>

class Button_Class;
class LibControl;

// What the object choosers share (the pattern, intonation, song, key map and FX chain selectors):
// a window filled with one colour, the library panel ("MANAGER") that lies over the whole window,
// the keys of the focused window, the activation that takes the focus and ends a parameter entry,
// and the close that ends the single window (Closed).
class ObjectChooserWindow : public QWidget
{
    Q_OBJECT
public:
    // Lays the window's controls out for its size.
    virtual void ResizeMe() = 0;

    bool Closed() const { return closed_; }
    LibControl *LibC() const { return libPanel_; }
    Button_Class *ButLib() const { return lib_; }

protected:
    // A chooser lays itself out when a resize has ended, not while the user drags the edge, unless
    // it follows each step of the drag.
    ObjectChooserWindow(Qt::WindowFlags flags, QColor back, bool followsTheDrag = false);

    // Shows the library panel of the objects of a kind over the window, or hides it again.
    void ShowLibrary(bool show, qint64 kind);
    // The open library panel takes the whole window.
    void FitLibrary();
    // After the edit menu's paste has stored and sent the clipboard object of a kind to an ID, the
    // chooser sends it to the instrument once more, after the first send has ended. False when the
    // window went while the send ran: the caller then touches nothing of it.
    bool SendPastedAgain(qint64 kind, qint64 id);

    // The grid's views in turn: 0 the stored objects, 1 those sorted A...Z, 2 every ID. A view's
    // grid heading (null for the every-ID view, whose heading is the window's own), the view
    // button's caption, which names the next view, and the next view.
    struct GridView
    {
        const char *heading;
        const char *next;
        qint64 mode;
    };
    // The view for a mode, null outside 0 to 2; mode 99 becomes 1.
    static const GridView *ViewFor(qint64 &mode);

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    LibControl *libPanel_ = nullptr;
    Button_Class *lib_ = nullptr;
    bool closed_ = false;

private:
    QColor back_;
    bool followsTheDrag_;
};
