/*
 * Names the application for Qt and guards event delivery against escaping exceptions.
 */
#include "VyxApplication.h"

#include "App.h"

VyxApplication::VyxApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    // QSettings and QStandardPaths build their default locations from these names, so changing one
    // moves where they look.
    setApplicationName(QStringLiteral("VyxK Editor"));
    setOrganizationName(QStringLiteral("Vyx"));
    setApplicationVersion(App::LongVersion());
}

bool VyxApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // current_exception has to be called inside the handler, while the exception is still
        // being handled.
        App::Unhandled(std::current_exception(),
                       QStringLiteral("event %1 of %2")
                           .arg(int(event->type()))
                           .arg(receiver ? QString::fromLatin1(receiver->metaObject()->className())
                                         : QStringLiteral("nothing")));
        // Reports the event as not handled, and the event loop carries on.
        return false;
    }
}
