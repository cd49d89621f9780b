/*
 * Posts two events to an object that throws on the first, then checks that the exception was
 * logged and the second event still arrived.
 */
#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

#include "app/App.h"
#include "app/Diagnostics.h"

namespace {

// An object whose event handler fails on its first event and works afterwards.
class FailingOnce : public QObject
{
public:
    int handled = 0;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        // The count rises before the throw, so the failed event counts too and the second one
        // finds 2 and returns normally.
        if (++handled == 1)
            throw std::runtime_error("handler failed");
        return true;
    }
};

}  // namespace

TEST(UnhandledException, AnExceptionEscapingAnEventHandlerIsLoggedAndTheEditorGoesOn)
{
    App app;
    Diagnostics::clear();
    FailingOnce receiver;
    // Posted events wait in the queue, which owns them, until processEvents delivers both in
    // order.
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    EXPECT_EQ(receiver.handled, 2);
    bool logged = false;
    for (const QString &line : Diagnostics::lines())
        logged = logged || (line.startsWith("unhandled exception in event") && line.endsWith(": handler failed"));
    EXPECT_TRUE(logged) << Diagnostics::lines().join(" | ").toStdString();
}
