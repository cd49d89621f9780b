#include "KeyPianoKeys.h"

#include <QApplication>
#include <QKeyEvent>

#include "app/ViewRegistry.h"
#include "performance/Key_Piano_Module.h"
#include "performance/StatWin.h"

namespace KeyPianoKeys {

namespace {

class ReleaseFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyRelease) {
            auto *key = static_cast<QKeyEvent *>(event);
            // A release seen again while it travels up to a parent widget finds no held key.
            if (!key->isAutoRepeat())
                Key_Piano_Module::ReleaseNoteKey(key->text().toLatin1());
        }
        return QObject::eventFilter(watched, event);
    }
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
