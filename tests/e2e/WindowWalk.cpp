#include "WindowWalk.h"

#include <QLineEdit>

#include "PumpEvents.h"

namespace {

QString captionOf(const QAction &a)
{
    QString text = a.text();
    text.remove(QLatin1Char('&'));
    return text.trimmed();
}

void collect(const QMenu &menu, const QString &path, QList<WindowWalk::Item> &out)
{
    for (QAction *a : menu.actions()) {
        if (a->isSeparator())
            continue;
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
    if (!modalsTaken_.contains(w)) {
        modalsTaken_.insert(w);
        take(*w);
    }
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
    // A "/" in a caption ("Perc / KeyC") is no folder of the screenshots.
    QString base = path_;
    base.replace(QLatin1Char('/'), QLatin1Char('-'));
    QString name = base;
    for (int n = 2; taken_.contains(name); ++n)
        name = base + QLatin1Char('_') + QString::number(n);
    taken_ << name;
    shot_(w, name);
    opened_.windows << name;
    const QString placeholder = placeholderIn(w);
    if (!placeholder.isEmpty())
        opened_.placeholders << placeholder;
}

WindowWalk::Opened WindowWalk::open(const QString &path, const std::function<void()> &opener, bool keepOpen)
{
    opened_ = {};
    modalsTaken_.clear();
    path_ = path;
    const qsizetype logged = Diagnostics::lines().size();
    const QSet<QWidget *> before = shownWindows();
    opener();
    PumpEvents::settle();
    const QSet<QWidget *> now = shownWindows();
    for (QWidget *w : now - before)
        take(*w);
    const QStringList lines = Diagnostics::lines();
    for (qsizetype i = std::min(logged, lines.size()); i < lines.size(); ++i)
        if (isPlaceholderText(lines[i]))
            opened_.placeholders << lines[i];
    if (!keepOpen)
        for (QWidget *w : now - before)
            w->close();
    PumpEvents::settle();
    path_.clear();
    return opened_;
}

bool WindowWalk::isPlaceholderText(const QString &text)
{
    return text.contains(QLatin1String("not available yet"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("placeholder"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("stand-in"), Qt::CaseInsensitive);
}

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

Button_Class *WindowWalk::buttonOf(const QWidget &window, const QString &caption)
{
    for (Button_Class *b : window.findChildren<Button_Class *>())
        if (b->Caption.trimmed() == caption && b->isVisibleTo(const_cast<QWidget *>(&window)))
            return b;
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
