#include "WindowMenuBar.h"

#include <QEvent>
#include <QMenuBar>
#include <QWidget>

#include "controls/MenuBars.h"

namespace WindowMenuBar {

namespace {

const QString kBarName = QStringLiteral("WindowMenuBar");
const QString kContentsName = QStringLiteral("WindowContents");

// Keeps the bar across the window's top and the contents in the rest, before the window's own
// resize handling lays its contents out.
class Strip final : public QObject
{
public:
    Strip(QWidget &window, QMenuBar &bar, QWidget &contents)
        : QObject(&window)
        , window_(window)
        , bar_(bar)
        , contents_(contents)
    {
        window.installEventFilter(this);
    }

    void LayOut()
    {
        const int h = BarHeight(&bar_);
        bar_.setGeometry(0, 0, window_.width(), h);
        contents_.setGeometry(0, h, window_.width(), qMax(0, window_.height() - h));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &window_ && event->type() == QEvent::Resize)
            LayOut();
        return false;
    }

private:
    QWidget &window_;
    QMenuBar &bar_;
    QWidget &contents_;
};

// The window's height grows by the bar's, limits included, so the contents keep their size.
void grow(QWidget &window, int by)
{
    const QSize size = window.size();
    if (window.minimumHeight() > 0)
        window.setMinimumHeight(qMin(window.minimumHeight() + by, QWIDGETSIZE_MAX));
    if (window.maximumHeight() < QWIDGETSIZE_MAX)
        window.setMaximumHeight(qMin(window.maximumHeight() + by, QWIDGETSIZE_MAX));
    window.resize(size.width(), size.height() + by);
}

}  // namespace

void Give(QWidget &window)
{
    if (Of(window))
        return;
    auto *contents = new QWidget(&window);
    contents->setObjectName(kContentsName);
    // The window paints its own background under the contents, as before.
    contents->setAutoFillBackground(false);
    contents->setGeometry(window.rect());
    for (QWidget *child : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child == contents || child->isWindow())
            continue;
        const bool hidden = child->isHidden();
        child->setParent(contents);  // keeps its place, now counted from the contents' corner
        if (child->isHidden() != hidden)
            child->setHidden(hidden);
    }

    auto *bar = new QMenuBar(&window);
    bar->setObjectName(kBarName);
    MenuBars::ShareEditorBar(bar);
    auto *strip = new Strip(window, *bar, *contents);
    grow(window, BarHeight(bar));
    strip->LayOut();
}

QMenuBar *Of(const QWidget &window)
{
    return window.findChild<QMenuBar *>(kBarName, Qt::FindDirectChildrenOnly);
}

QWidget &Contents(QWidget &window)
{
    QWidget *contents = window.findChild<QWidget *>(kContentsName, Qt::FindDirectChildrenOnly);
    return contents ? *contents : window;
}

QSize ContentsSize(const QWidget &window)
{
    // From the window's size, which a hidden window takes before its contents are told of it.
    return QSize(window.width(), qMax(0, window.height() - Height(window)));
}

QPoint ContentsOnScreen(QWidget &window)
{
    return Contents(window).mapToGlobal(QPoint(0, 0));
}

int BarHeight(const QMenuBar *bar)
{
    // A bar the platform shows in its own place takes no room in the window.
    return !bar || bar->isNativeMenuBar() ? 0 : bar->sizeHint().height();
}

int Height(const QWidget &window)
{
    return BarHeight(Of(window));
}

}  // namespace WindowMenuBar
