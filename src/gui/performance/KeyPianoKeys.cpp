#include "KeyPianoKeys.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>

#include "app/ViewRegistry.h"
#include "controls/KeyText.h"
#include "performance/Key_Piano_Module.h"
#include "performance/StatWin.h"

namespace KeyPianoKeys {

namespace {

// A note sounds as long as its physical key is held: the release is matched to the press by the
// key, not by its text, which a modifier pressed or let go in between changes ("z" pressed, Shift
// pressed, and the release reads "Z").
class ReleaseFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return QObject::eventFilter(watched, event);
        auto *key = static_cast<QKeyEvent *>(event);
        // Auto-repeats are neither presses nor releases of the key. An event seen again while it
        // travels up to a parent widget notes the same text again, or finds no held key.
        if (key->isAutoRepeat())
            return QObject::eventFilter(watched, event);
        const quint64 physical = physicalKey(*key);
        if (event->type() == QEvent::KeyPress) {
            pressed_.insert(physical, TypedText(*key).toLatin1());
        } else {
            // A key pressed before the editor had the keyboard is known by its text alone. The text is
        // read as the windows read it, so a letter played with Control held ends with its key.
            const QByteArray text = pressed_.contains(physical) ? pressed_.take(physical) : TypedText(*key).toLatin1();
            Key_Piano_Module::ReleaseNoteKey(text);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The key's identity on the keyboard: the platform's scan code where it gives one, else the
    // key as Qt names it, which a modifier does not change either.
    static quint64 physicalKey(const QKeyEvent &key)
    {
        if (key.nativeScanCode() != 0)
            return quint64(key.nativeScanCode()) | (quint64(1) << 32);
        return quint64(uint(key.key()));
    }

    // The text each held key gave when it went down.
    QHash<quint64, QByteArray> pressed_;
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
        if (state != Qt::ApplicationActive)
            Key_Piano_Module::ReleaseAll();
    });
    ViewRegistry::Register<Key_Piano_Module::StatusView>(statusStrip);
}

}  // namespace KeyPianoKeys
