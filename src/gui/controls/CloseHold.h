#pragma once
#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

// While it lives, its window does not close: a close that the window manager or anyone else sends
// meanwhile is refused. A close check holds one around the question it asks or the dialog it opens
// before the window may go: their event loops run inside the close, where such a close would take
// the window off the screen under the answer still to come and leave its modal loop running.
class CloseHold : public QObject
{
public:
    explicit CloseHold(QWidget &window);
    ~CloseHold() override;
    CloseHold(const CloseHold &) = delete;
    CloseHold &operator=(const CloseHold &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> window_;
    QPointer<QWindow> handle_;
};
