#include "PopupMenu.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QList>
#include <QMenu>
#include <QPointer>

namespace PopupMenu {

namespace {

int running = 0;  // pop-up menus whose modal loop runs, nested ones counted
QList<QPointer<QWidget>> deferred;  // self-deleting windows closed while a menu ran

// A window that deletes itself must not go while a pop-up of it is open: the code that opened a
// menu continues in the window once the menu returns, and a drop-down would take the next click
// for a widget already freed. So a close of such a window first closes every pop-up; while a menu's
// modal loop runs the close itself waits until the outermost menu has returned.
class SafeClose : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Close || !watched->isWidgetType())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        if (!window->isWindow() || !window->testAttribute(Qt::WA_DeleteOnClose))
            return false;
        if (running == 0 && !QApplication::activePopupWidget())
            return false;
        closePopups();
        if (running == 0)
            return false;  // a drop-down only: gone now, the window may go too
        if (!deferred.contains(window))
            deferred.append(window);
        event->ignore();
        return true;
    }

    static void closePopups()
    {
        // Each close takes the pop-up off the stack; a pop-up refusing to close ends the loop.
        for (QWidget *last = nullptr; QWidget *popup = QApplication::activePopupWidget(); last = popup) {
            if (popup == last)
                break;
            popup->close();
        }
    }
};

void watchCloses()
{
    static SafeClose *filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new SafeClose;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}

// Entries show their texts as they stand: names from the store or the instrument may hold an "&",
// which the menu would otherwise hide and turn into a shortcut key. Each entry is written so once.
void showTextsAsTheyStand(QMenu &menu)
{
    for (QAction *action : menu.actions()) {
        if (action->property("vyxTextAsItStands").toBool())
            continue;
        action->setProperty("vyxTextAsItStands", true);
        if (QString text = action->text(); text.contains(QLatin1Char('&')))
            action->setText(text.replace(QLatin1Char('&'), QLatin1String("&&")));
        if (QMenu *sub = action->menu())
            showTextsAsTheyStand(*sub);
    }
}

void closeDeferred()
{
    const auto windows = std::exchange(deferred, {});
    for (const QPointer<QWidget> &window : windows)
        if (window)
            QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
}

}  // namespace

QAction *exec(QMenu &menu, const QPoint &at)
{
    watchCloses();
    showTextsAsTheyStand(menu);
    ++running;
    QAction *chosen = Runner ? Runner(menu, at) : menu.exec(at);
    if (--running == 0)
        closeDeferred();
    return chosen;
}

void WatchCloses()
{
    watchCloses();
}

}  // namespace PopupMenu
