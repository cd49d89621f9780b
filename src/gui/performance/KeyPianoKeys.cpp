#include "KeyPianoKeys.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QTimer>

#include "app/ViewRegistry.h"
#include "controls/KeyText.h"
#include "performance/Key_Piano_Module.h"
#include "performance/StatWin.h"

namespace KeyPianoKeys {

namespace {

// A note sounds as long as its physical key is held: the release is matched to the press by the
// key, not by its text, which a modifier pressed or let go in between changes ("z" pressed, Shift
// pressed, and the release reads "Z"). A held key is one press and one release, however the
// platform repeats it: the repeats it marks are neither presses nor releases, and so is the pair it
// may fail to mark, a release and a press of the same key at the same instant. (A repeated press
// with no release before it finds its note still sounding, and strikes nothing.)
class ReleaseFilter : public QObject
{
public:
    using QObject::QObject;

    // How long a release of a key held past the shortest repeat delay waits for the press that
    // would make it a repeat, which comes at once when it comes at all.
    static constexpr int kRepeatGrace_ms = 30;
    static constexpr quint64 kShortestRepeatDelay_ms = 150;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return QObject::eventFilter(watched, event);
        auto *key = static_cast<QKeyEvent *>(event);
        // An event seen again while it travels up to a parent widget is the same key stroke.
        const bool again = key == last_ && key->timestamp() == lastAt_ && event->type() == lastType_
            && key->key() == lastKey_;
        last_ = key;
        lastAt_ = key->timestamp();
        lastType_ = event->type();
        lastKey_ = key->key();
        if (again)
            return QObject::eventFilter(watched, event);
        if (event->type() == QEvent::KeyPress)
            Key_Piano_Module::PressRepeats = key->isAutoRepeat() || repeatedPress(*key);
        else if (!key->isAutoRepeat())
            released(*key);
        return QObject::eventFilter(watched, event);
    }

public:
    // The editor lost the keyboard: every held note has ended, and no release is awaited.
    void Forget()
    {
        pressed_.clear();
        waiting_.clear();
    }

private:
    struct Held
    {
        QByteArray text;
        quint64 at = 0;
    };

    // True when the press repeats a key still held; else notes the key as held.
    bool repeatedPress(const QKeyEvent &key)
    {
        const quint64 physical = physicalKey(key);
        if (const auto waiting = waiting_.constFind(physical); waiting != waiting_.cend()) {
            if (waiting->at == key.timestamp()) {
                // The release just before was the platform's repeat: the key is still held.
                pressed_.insert(physical, { waiting->text, waiting->pressedAt });
                waiting_.erase(waiting);
                return true;
            }
            releaseNow(physical);
        }
        pressed_.insert(physical, { TypedText(key).toLatin1(), key.timestamp() });
        return false;
    }

    void released(const QKeyEvent &key)
    {
        const quint64 physical = physicalKey(key);
        if (!pressed_.contains(physical)) {
            // A key pressed before the editor had the keyboard is known by its text alone. The
            // text is read as the windows read it, so a letter played with Control held ends
            // with its key.
            if (!waiting_.contains(physical))
                Key_Piano_Module::ReleaseNoteKey(TypedText(key).toLatin1());
            return;
        }
        const Held held = pressed_.take(physical);
        if (key.timestamp() < held.at + kShortestRepeatDelay_ms) {
            Key_Piano_Module::ReleaseNoteKey(held.text);
            return;
        }
        // Held long enough to repeat: the release waits a moment for the press that may follow.
        waiting_.insert(physical, { held.text, key.timestamp(), held.at });
        QTimer::singleShot(kRepeatGrace_ms, this, [this, physical, at = key.timestamp()] {
            if (const auto waiting = waiting_.constFind(physical);
                waiting != waiting_.cend() && waiting->at == at)
                releaseNow(physical);
        });
    }

    void releaseNow(quint64 physical) { Key_Piano_Module::ReleaseNoteKey(waiting_.take(physical).text); }

    // The key's identity on the keyboard: the platform's scan code where it gives one, else the
    // key as Qt names it, which a modifier does not change either.
    static quint64 physicalKey(const QKeyEvent &key)
    {
        if (key.nativeScanCode() != 0)
            return quint64(key.nativeScanCode()) | (quint64(1) << 32);
        return quint64(uint(key.key()));
    }

    struct Waiting
    {
        QByteArray text;
        quint64 at = 0;
        quint64 pressedAt = 0;
    };

    // The text each held key gave when it went down, and when.
    QHash<quint64, Held> pressed_;
    // Releases waiting to be told from the platform's repeats.
    QHash<quint64, Waiting> waiting_;
    const QKeyEvent *last_ = nullptr;
    quint64 lastAt_ = 0;
    QEvent::Type lastType_ = QEvent::None;
    int lastKey_ = 0;
};

// The strip the computer keyboard's lines show in.
class StatusStrip : public Key_Piano_Module::StatusView
{
public:
    void ShowStatus(const QString &text) override { StatWin::Show(text); }
};

StatusStrip statusStrip;

}  // namespace

void Install()
{
    static ReleaseFilter *filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new ReleaseFilter(qApp);
    qApp->installEventFilter(filter);
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, filter, [](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive) {
            Key_Piano_Module::ReleaseAll();
            filter->Forget();
        }
    });
    ViewRegistry::Register<Key_Piano_Module::StatusView>(statusStrip);
}

}  // namespace KeyPianoKeys
