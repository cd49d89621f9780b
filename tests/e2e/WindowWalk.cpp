/*
 * Walks the editor's windows: open runs an opener under a path name, and every window that shows
 * meanwhile passes through take, which photographs it and adds its findings to opened_. Three
 * routes lead to take: a timer for modal windows, an event filter for windows that may vanish
 * quickly, and a comparison of the shown windows before and after the opener. A non-empty path_ is
 * what switches the first two on, so outside a path they do nothing. The static helpers find menu
 * items, buttons and fields for the openers, and recognise placeholder texts.
 */
#include "WindowWalk.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "PumpEvents.h"
#include "controls/PopupMenu.h"
#include "params/ParamPageCanvas.h"
#include "params/QmSVirPRGCont.h"
#include "protocol/SpoolWindows.h"

namespace {

QString captionOf(const QAction &a)
{
    QString text = a.text();
    text.remove(QLatin1Char('&'));
    return text.trimmed();
}

// Goes down into submenus and appends their items in menu order; a submenu's own title is left
// out, and out is not cleared, so several menus can add to one list.
void captionsOf(const QMenu &menu, QStringList &out)
{
    for (QAction *a : menu.actions()) {
        if (a->menu())
            captionsOf(*a->menu(), out);
        else if (!a->isSeparator())
            out << captionOf(*a);
    }
}

// Calls back for every window shown in the application but pop-ups and tooltips.
class ShowWatch : public QObject
{
public:
    explicit ShowWatch(std::function<void(QWidget &)> shown)
        : shown_(std::move(shown))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Installed on the application, the filter sees the events of all its widgets, so anything
        // that is not a top-level window is sifted out here.
        if (event->type() == QEvent::Show && watched->isWidgetType())
            if (auto *w = static_cast<QWidget *>(watched);
                w->isWindow() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
                shown_(*w);
        // False lets the event go on to the widget, which is shown as usual.
        return false;
    }

private:
    std::function<void(QWidget &)> shown_;
};

void collect(const QMenu &menu, const QString &path, QList<WindowWalk::Item> &out)
{
    for (QAction *a : menu.actions()) {
        if (a->isSeparator())
            continue;
        // The path grows by one caption per level: "File" and an item "&Load" give "File_Load".
        const QString here = path + QLatin1Char('_') + captionOf(*a);
        if (a->menu())
            collect(*a->menu(), here, out);
        else
            out.append({ here, a });
    }
}

}  // namespace

WindowWalk::WindowWalk(Shot shot)
    : shot_(std::move(shot))
{
    // A modal window blocks the opener inside its own loop: it is photographed there and cancelled.
    QObject::connect(&modal_, &QTimer::timeout, [this] { modalTick(); });
    modal_.start(20);
    // A window that closes itself soon after (a status window at the end of its transfer) is
    // photographed as soon as it has been shown.
    showWatch_ = std::make_unique<ShowWatch>([this](QWidget &w) {
        if (path_.isEmpty())
            return;
        // The Show event comes before the window has painted, so the photograph waits for the next
        // turn of the event loop. By then the window may be deleted, hence the QPointer, or the
        // path may be over, hence the second look at path_. With the watcher as context, a pending
        // call is dropped when the watcher goes.
        QTimer::singleShot(0, showWatch_.get(), [this, shown = QPointer<QWidget>(&w)] {
            if (shown && !path_.isEmpty() && !kept_.contains(shown) && !before_.contains(shown))
                take(*shown);
        });
    });
}

WindowWalk::~WindowWalk()
{
    modal_.stop();
}

void WindowWalk::modalTick()
{
    QWidget *w = QApplication::activeModalWidget();
    if (!w || path_.isEmpty() || kept_.contains(w))
        return;
    QApplication::processEvents();
    take(*w);
    // The small window of a send queue closes itself once the instrument has acknowledged the
    // queue's last message (or the queue has given up); cancelling it would cut the queue short
    // and leave the instrument with half of what the editor sent (a layer removed on the editor's
    // side only), depending on how soon this timer came round.
    if (SpoolWindows::ShowsSendQueue(w))
        return;
    if (answerModal && answerModal(*w))
        return;
    // Some dialogs have no way out but their buttons: their cancel does nothing.
    if (auto *d = qobject_cast<QDialog *>(w)) {
        d->reject();
        if (d->isVisible())
            d->done(QDialog::Rejected);
    } else {
        w->close();
    }
}

void WindowWalk::take(QWidget &w)
{
    // The timer, the show watch and open itself can all bring the same window; the first one wins
    // within a path.
    if (windowsTaken_.contains(&w))
        return;
    windowsTaken_.insert(&w);
    forgetWhenDestroyed(w);
    // A "/" in a caption ("Perc / KeyC") is no folder of the screenshots.
    QString base = path_;
    base.replace(QLatin1Char('/'), QLatin1Char('-'));
    QString name = base;
    // taken_ lasts as long as the walk, so names stay unique across paths too: a second
    // "File_Load" becomes "File_Load_2", a third "File_Load_3".
    for (int n = 2; taken_.contains(name); ++n)
        name = base + QLatin1Char('_') + QString::number(n);
    taken_ << name;
    shot_(w, name);
    opened_.windows << name;
    opened_.cut << cutTexts(w);
    opened_.outside << drawnOutside(w);
    opened_.undrawn << undrawnButtons(w);
    const QString placeholder = placeholderIn(w);
    if (!placeholder.isEmpty())
        opened_.placeholders << placeholder;
}

WindowWalk::Opened WindowWalk::open(const QString &path, const std::function<void()> &opener, bool keepOpen)
{
    opened_ = {};
    windowsTaken_.clear();
    path_ = path;
    const qsizetype logged = Diagnostics::lines().size();
    pathWatch_ = std::make_unique<QObject>();
    // Taken before the opener runs: windows already on screen belong to no path and are neither
    // photographed nor closed by this one.
    before_ = shownWindows();
    for (QWidget *w : before_)
        forgetWhenDestroyed(*w);
    opener();
    PumpEvents::settle();
    if (quiet)
        quiet();
    const QSet<QWidget *> now = shownWindows();
    for (QWidget *w : now - before_)
        take(*w);
    const QStringList lines = Diagnostics::lines();
    // The log may have become shorter than it was at the start; with 40 lines then and 10 now the
    // loop starts at 10 and reads nothing.
    for (qsizetype i = std::min(logged, lines.size()); i < lines.size(); ++i)
        if (isPlaceholderText(lines[i]))
            opened_.placeholders << lines[i];
    if (!keepOpen)
        for (QWidget *w : now - before_)
            w->close();
    // path_ is still set here, so a modal question raised by closing a window is photographed and
    // answered like the others.
    PumpEvents::settle();
    path_.clear();
    pathWatch_.reset();
    return opened_;
}

void WindowWalk::forgetWhenDestroyed(QWidget &w)
{
    if (!pathWatch_)
        pathWatch_ = std::make_unique<QObject>();
    // The pointer serves only as a key for the sets and is never followed, since the widget is
    // already being destroyed. The connection ends with pathWatch_, that is, with the path.
    QObject::connect(&w, &QObject::destroyed, pathWatch_.get(), [this, gone = &w] {
        windowsTaken_.remove(gone);
        before_.remove(gone);
    });
}

WindowWalk::Opened WindowWalk::openFromMenu(
    const QString &path, const std::function<void()> &opener, const QString &item)
{
    bool found = false;
    QStringList offered;
    const auto runner = PopupMenu::Runner;
    // The first menu that offers the item settles the search; menus after it get null. The
    // captions gathered from the others serve the message in missing. The former runner is put
    // back once open returns.
    PopupMenu::Runner = [&](QMenu &menu, const QPoint &) -> QAction * {
        if (QAction *a = found ? nullptr : itemOf(menu, item)) {
            found = true;
            return a;
        }
        captionsOf(menu, offered);
        return nullptr;
    };
    Opened opened = open(path, opener);
    PopupMenu::Runner = runner;
    if (!found)
        opened.missing
            = QStringLiteral("no menu item \"%1\" among: %2").arg(item, offered.join(QLatin1String(" | ")));
    return opened;
}

bool WindowWalk::isPlaceholderText(const QString &text)
{
    return text.contains(QLatin1String("not available yet"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("placeholder"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("stand-in"), Qt::CaseInsensitive);
}

// The class name is tried first, then the title and the texts of the child controls; the first
// match is returned as "class: text".
QString WindowWalk::placeholderIn(const QWidget &w)
{
    const QString cls = QString::fromLatin1(w.metaObject()->className());
    if (cls.contains(QLatin1String("StandIn")))
        return cls;
    QStringList texts { w.windowTitle() };
    for (const QLabel *l : w.findChildren<QLabel *>())
        texts << l->text();
    for (const QAbstractButton *b : w.findChildren<QAbstractButton *>())
        texts << b->text();
    for (const QLineEdit *e : w.findChildren<QLineEdit *>())
        texts << e->text();
    for (const Button_Class *b : w.findChildren<Button_Class *>())
        texts << b->Caption;
    for (const QString &t : texts)
        if (isPlaceholderText(t))
            return cls + QStringLiteral(": ") + t;
    return {};
}

QList<WindowWalk::Item> WindowWalk::itemsOf(const QMenuBar &bar)
{
    QList<Item> out;
    for (QAction *a : bar.actions())
        if (a->menu())
            collect(*a->menu(), captionOf(*a), out);
    return out;
}

// The argument is compared as it stands, so it must have no outer blanks. isVisibleTo looks only
// at the levels below the window, so a button counts even while the window itself is hidden.
Button_Class *WindowWalk::buttonOf(const QWidget &window, const QString &caption)
{
    for (Button_Class *b : window.findChildren<Button_Class *>())
        if (b->Caption.trimmed() == caption && b->isVisibleTo(const_cast<QWidget *>(&window)))
            return b;
    return nullptr;
}

bool WindowWalk::clickField(const QWidget &window, int parameter)
{
    // findChildren leaves out the window itself, which may be a page too, so it is put in front.
    QList<ParamPageCanvas *> pages = window.findChildren<ParamPageCanvas *>();
    if (auto *self = qobject_cast<ParamPageCanvas *>(const_cast<QWidget *>(&window)))
        pages.prepend(self);
    for (ParamPageCanvas *page : pages) {
        const QmSVirPRGCont *c = page->Control(parameter);
        if (!c || !c->Visible || (page != &window && !page->isVisibleTo(const_cast<QWidget *>(&window))))
            continue;
        // The chooser opens from the value's arrow at the right of the field's lower line.
        const QPoint at(int(c->Left + c->width - 6), int(c->Top + c->Height - 4));
        // A field at Left 100, Top 20, 80 wide and 30 high is clicked at (174, 46), in the page's
        // own coordinates.
        QTest::mouseClick(page, Qt::LeftButton, {}, at);
        return true;
    }
    return false;
}

// The caption is copied into the closure, which outlives this call. It must equal the button's
// text exactly, "&" included; when no button matches, the false result makes modalTick cancel the
// window.
std::function<bool(QWidget &)> WindowWalk::answerWith(const QString &caption)
{
    return [caption](QWidget &w) {
        for (QAbstractButton *b : w.findChildren<QAbstractButton *>())
            if (b->text() == caption && b->isVisible()) {
                b->click();
                return true;
            }
        return false;
    };
}

// Searches depth first and takes the first enabled match, so "Load" picks "Load Bank" if that
// stands before "Load". A submenu's title never matches, only the items inside it.
QAction *WindowWalk::itemOf(const QMenu &menu, const QString &caption)
{
    for (QAction *a : menu.actions()) {
        if (a->menu()) {
            if (QAction *inner = itemOf(*a->menu(), caption))
                return inner;
        } else if (!a->isSeparator() && a->isEnabled() && captionOf(*a).startsWith(caption)) {
            return a;
        }
    }
    return nullptr;
}

QSet<QWidget *> WindowWalk::shownWindows()
{
    QSet<QWidget *> shown;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow())
            shown.insert(w);
    return shown;
}
