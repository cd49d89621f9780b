#pragma once
#include <QCoreApplication>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScrollArea>

// A window's contents at their full size: a window made smaller scrolls them rather than cut
// them, and at full size it looks exactly as without (no frame, no bars). Keys go on to the
// window, which hands them to its controls; what lies beyond the contents in a larger window is
// the window's own background.
class ContentScroll : public QScrollArea
{
public:
    explicit ContentScroll(QWidget *window, bool resizable = true)
        : QScrollArea(window)
    {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(resizable);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setFocusPolicy(Qt::NoFocus);
        setAutoFillBackground(false);
        viewport()->setAutoFillBackground(false);
    }

    // Covers the window: called at first and from the window's resize.
    void Fit()
    {
        setGeometry(parentWidget()->rect());
        // A hidden window's scroll area lays its view out only when told of its size: the
        // controls stand where the form puts them from the start.
        QResizeEvent resized(size(), size());
        QCoreApplication::sendEvent(this, &resized);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override { event->ignore(); }
};
