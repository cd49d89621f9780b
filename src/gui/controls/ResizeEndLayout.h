#pragma once
#include <QObject>

#include <functional>

class LiveResize;
class QWidget;

// Lays a window out once each of its resizes has ended, for a window that moves nothing while the
// user drags its edge: the layout follows when the drag stops, and at once after a resize the
// program makes (LiveResize). A window that opens at its design layout takes none from the
// resizes of its first showing; `atOpening` lays it out at those too. The helper is a child of the
// window; make it before anything else that watches the window's resizes.
class ResizeEndLayout : public QObject
{
public:
    ResizeEndLayout(QWidget &window, QWidget *area, bool atOpening, std::function<void()> layOut);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> layOut_;
    bool opened_;
};
