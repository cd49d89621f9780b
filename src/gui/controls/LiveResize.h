#pragma once
#include <QObject>
#include <QSize>
#include <QTimer>

class QWidget;

// Tells the steps of a resize the user drags from the end of it, for a window that lays out part
// of itself while the edge moves and the rest once it stops. Qt reports no end of a drag: the
// user's resize reaches the window as spontaneous resize events, one per step, so the drag counts
// as ended once they have stopped for a short quiet time. A resize the program makes, and one the
// window system makes as the window is maximised, put in full screen or brought back, ends at
// once, so code that sizes a window finds it laid out.
class LiveResize : public QObject
{
    Q_OBJECT
public:
    // How long the steps must stop before the drag counts as ended.
    static constexpr int kQuietMs = 250;

    // Watches the window's resize events, and those of the area its layout is worked out in when
    // that is not the window itself (a main window's central widget): a change of that area alone,
    // as a menu bar comes or goes, ends at once too. The helper is a child of the window. Make it
    // before anything else that watches the window's resizes, so that it hears of them last.
    explicit LiveResize(QWidget &window, QWidget *area = nullptr);

    // Whether a drag's steps have come and its end has not been reported yet.
    bool Dragging() const { return quiet_.isActive(); }
    // Ends a drag under way now, as the quiet time does when it runs out.
    void Settle();

signals:
    // A step of the user's drag: the window already has the step's size.
    void Resizing();
    // The resize has ended.
    void Resized();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void end();

    QWidget &window_;
    QWidget *area_;
    QTimer quiet_;
    QSize seen_;  // the window's size at its last resize event
    bool stateChanged_ = false;
};
