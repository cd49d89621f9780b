#include "ValuePopup.h"

#include "app/Diagnostics.h"
#include "app/Refusals.h"
#include "app/UserInterface.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QWindow>
#include <utility>

namespace {

// Where the popup puts its list before it opens: an open list takes the place it is given.
constexpr WidgetPlace kComboPlace { .left = 0, .top = 0, .width = 80, .height = 20 };

// How often, and how many times, the end of an entry looks whether its window is in front again
// before it tells what it has to tell: the window system brings a window forward in its own time.
constexpr int kBackPoll_ms = 10;
constexpr int kBackPolls = 100;

QList<ValuePopup *> &popups()
{
    static QList<ValuePopup *> all;
    return all;
}

}  // namespace

ValuePopup::ValuePopup(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Value"));
    resize(292, 20);
    setMinimumSize(10, 18);
    combo_ = new ValueCombo(this);
    Place(*combo_, kComboPlace);
    timer_.setInterval(kReturnDelayMs);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (opener_) {
            opener_->show();
            opener_->raise();
            opener_->activateWindow();
        }
        tellOnceBack();
    });
    back_.setInterval(kBackPoll_ms);
    connect(&back_, &QTimer::timeout, this, [this] {
        if (opener_ && opener_->isVisible() && !opener_->isActiveWindow() && ++backWaits_ < kBackPolls)
            return;
        back_.stop();
        // Told as one message, over the window that is back.
        if (const QStringList texts = untold(); !texts.isEmpty())
            UI().message(texts.join(QLatin1Char('\n')));
    });
    connect(combo_, &ValueCombo::finished, this, &ValuePopup::done);
    popups().append(this);
}

ValuePopup::~ValuePopup()
{
    popups().removeOne(this);
    qApp->removeEventFilter(this);
}

bool ValuePopup::Holds(const QString &text)
{
    for (ValuePopup *popup : popups())
        if (popup->entryOpen_
            && (popup->isVisible() || popup->timer_.isActive() || popup->back_.isActive())) {
            popup->waiting_.append(text);
            return true;
        }
    return false;
}

QStringList ValuePopup::untold()
{
    entryOpen_ = false;
    QStringList texts
        = std::exchange(carried_, {}) + std::exchange(refused_, {}) + std::exchange(waiting_, {});
    texts.removeDuplicates();
    return texts;
}

void ValuePopup::tellOnceBack()
{
    backWaits_ = 0;
    if (carried_.isEmpty() && refused_.isEmpty() && waiting_.isEmpty()) {
        entryOpen_ = false;
        return;
    }
    back_.start();
}

ValuePopup &ValuePopup::CntCnt()
{
    return SingleWindow<ValuePopup, &ValuePopup::CntCnt>();
}

ValuePopup &ValuePopup::Cnt_POP()
{
    // The drawn controls' picker applies every change of its entry; set once, when it is made.
    return SingleWindow<ValuePopup, &ValuePopup::Cnt_POP>([] {
        auto *popup = new ValuePopup;
        popup->combo_->setAppliesWhileTyping(true);
        return popup;
    });
}

bool ValuePopup::open(bool built, const ValueList &list, std::function<void(qint64)> putValue,
    const QRect &place, QWidget *opener, QWidget *over)
{
    if (!built)
        return false;
    opener_ = opener;
    // An earlier entry that has not told its refusals yet tells them when this one ends.
    if (entryOpen_)
        carried_ += std::exchange(refused_, {});
    timer_.stop();
    back_.stop();
    entryOpen_ = true;
    // The owner's refusals wait for the entry to close.
    combo_->setList(list, [this, putValue = std::move(putValue)](qint64 value) {
        Refusals::Held held;
        putValue(value);
        refused_ = held.Take();
    });
    setGeometry(place);
    combo_->setGeometry(0, 0, place.width(), qMax(place.height(), 20));
    // It stands over the window of its control, not over whichever window is active.
    if (!over)
        over = opener;
    QWidget *owner = over ? over->window() : nullptr;
    standOver(owner);
    winId();
    if (QWindow *handle = windowHandle())
        handle->setTransientParent(owner ? owner->windowHandle() : nullptr);
    qApp->installEventFilter(this);
    show();
    raise();
    activateWindow();
    combo_->setFocus();
    combo_->lineEdit()->clear();
    return true;
}

bool ValuePopup::Show_Me(qint64 domainType, const ValueListBuilders::Owner &owner, qint64 chan,
    qint64 cntType, qint64 valueLabWidth, const QPoint &pointer, std::function<void(qint64)> putValue,
    QWidget *opener)
{
    if (cntType == 1)
        return false;
    ValueList list;
    ValueListBuilders::openFrom(list, owner);
    const bool built
        = ValueListBuilders::forDomain(list, domainType, owner, chan, ValueListBuilders::Context::editor());
    return open(built, list, std::move(putValue),
        QRect(pointer, QSize(drawnControlWidth(cntType, valueLabWidth), 20)), opener);
}

int ValuePopup::drawnControlWidth(qint64 cntType, qint64 valueLabWidth)
{
    qint64 w = 0;
    if (cntType == 1)
        return 0;
    if (cntType == 0)
        w = valueLabWidth + 10;
    else if (cntType == 2 || cntType == 3 || cntType == 4 || cntType == 5 || cntType == 77)
        w = valueLabWidth + 40;
    return int(w <= 49 ? 100 : w);
}

QRect ValuePopup::canvasControlPlace(
    qint64 cntType, qint64 valueLabWidth, qint64 hostLeft, qint64 hostTop, qint64 left, qint64 top)
{
    if (cntType == 1)
        return {};
    const qint64 w = (cntType >= 0 && cntType <= 5) ? valueLabWidth + 40 : 0;
    return QRect(int(hostLeft + left + w - valueLabWidth), int(hostTop + top), int(w), 20);
}

void ValuePopup::standOver(QWidget *window)
{
    if (standsOver_ == window)
        return;
    if (standsOver_) {
        standsOver_->removeEventFilter(this);
        disconnect(standsOver_, &QObject::destroyed, this, nullptr);
    }
    standsOver_ = window;
    if (!window)
        return;
    window->installEventFilter(this);
    connect(window, &QObject::destroyed, this, &ValuePopup::dismiss);
}

bool ValuePopup::eventFilter(QObject *watched, QEvent *event)
{
    // The entry is for a control of that window: when the window is closed, however it is closed
    // and however it then ends, the entry goes with it, unanswered, and nothing brings the window
    // back. (A window merely hidden is brought back as ever.)
    if (watched == standsOver_ && event->type() == QEvent::Close)
        dismiss();
    if (takeKey(watched, event))
        return true;
    return QWidget::eventFilter(watched, event);
}

bool ValuePopup::takeKey(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        || !isVisible() || !standsOver_ || !watched->isWidgetType()
        || static_cast<QWidget *>(watched)->window() != standsOver_)
        return false;
    // The window's own handling would hand the keys to the piano and Return to the control under
    // the pointer, which would open this entry again, empty.
    if (type == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    const auto *key = static_cast<QKeyEvent *>(event);
    QKeyEvent copy(type, key->key(), key->modifiers(), key->text(), key->isAutoRepeat(), key->count());
    QApplication::sendEvent(combo_->lineEdit(), &copy);
    return true;
}

void ValuePopup::dismiss()
{
    timer_.stop();
    back_.stop();
    opener_ = nullptr;
    hide();
    // The window has gone, what the entry has to tell has not: it is told right after.
    if (const QStringList texts = untold(); !texts.isEmpty())
        QTimer::singleShot(0, qApp, [texts] { UI().message(texts.join(QLatin1Char('\n'))); });
}

void ValuePopup::hideEvent(QHideEvent *event)
{
    qApp->removeEventFilter(this);
    QWidget::hideEvent(event);
    // Hidden from outside, without an end of its own: what it holds is told all the same.
    QTimer::singleShot(0, this, [this] {
        if (entryOpen_ && !isVisible() && !timer_.isActive() && !back_.isActive())
            tellOnceBack();
    });
}

void ValuePopup::done()
{
    // Closing gives up the front as losing the focus does: the opener comes back either way.
    hide();
    timer_.start();
}

void ValuePopup::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()) {
        hide();
        timer_.start();
    }
}

void ValuePopup::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        done();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        combo_->ChangeValue();
        done();
        return;
    }
    QWidget::keyPressEvent(event);
}
