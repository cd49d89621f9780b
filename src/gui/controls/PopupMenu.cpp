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
QList<QPointer<QWidget>> owners;  // the windows the running menus were opened from
QList<QPointer<QWidget>> deferred;  // windows closed while a menu ran

bool ownsARunningMenu(const QWidget *window)
{
    for (const QPointer<QWidget> &owner : std::as_const(owners))
        if (owner == window)
            return true;
    return false;
}

// A pop-up that belongs to the window: a drop-down list made as a child of one of its widgets.
bool popupOf(const QWidget *window)
{
    const QWidget *popup = QApplication::activePopupWidget();
    const QWidget *parent = popup ? popup->parentWidget() : nullptr;
    return parent && parent->window() == window;
}

// A window must not go while a pop-up of it is open: the code that opened a menu continues in
// the window once the menu returns, and a drop-down would take the next key or click for a
// window already freed, however the window ends (closed and deleted, deleted later by itself
// once hidden, or dropped from a registry). So a close of such a window first closes every pop-up;
// while a menu's modal loop runs, the close itself waits until the outermost menu has returned.
// A window hidden without a close cannot wait: its pop-ups close all the same.
class SafeClose : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool closing = event->type() == QEvent::Close;
        if ((!closing && event->type() != QEvent::Hide) || !watched->isWidgetType())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        if (!window->isWindow() || window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip)
            return false;
        if (running == 0 && !QApplication::activePopupWidget())
            return false;
        const bool owner = ownsARunningMenu(window) || popupOf(window);
        if (!closing) {
            if (owner && !event->spontaneous())
                closePopups();
            return false;
        }
        if (!owner && !window->testAttribute(Qt::WA_DeleteOnClose))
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

// The window a menu opened at a screen point belongs to: the active one, where the click that
// opened it came from, and the window under the point.
QList<QPointer<QWidget>> ownersAt(const QPoint &at)
{
    QList<QPointer<QWidget>> found;
    if (QWidget *active = QApplication::activeWindow(); active && active->windowType() != Qt::Popup)
        found.append(active);
    if (QWidget *under = QApplication::topLevelAt(at); under && under->windowType() != Qt::Popup)
        found.append(under->window());
    return found;
}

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
    const QList<QPointer<QWidget>> mine = ownersAt(at);
    owners.append(mine);
    // A window deleted outright, with no close, takes the menu down with it as well.
    QList<QMetaObject::Connection> ends;
    for (const QPointer<QWidget> &owner : mine)
        ends.append(QObject::connect(owner, &QObject::destroyed, &menu, [] { SafeClose::closePopups(); }));
    ++running;
    QAction *chosen = Runner ? Runner(menu, at) : menu.exec(at);
    for (const QMetaObject::Connection &end : ends)
        QObject::disconnect(end);
    for (const QPointer<QWidget> &owner : mine)
        owners.removeOne(owner);
    owners.removeAll(nullptr);
    if (--running == 0)
        closeDeferred();
    return chosen;
}

void WatchCloses()
{
    watchCloses();
}

}  // namespace PopupMenu
