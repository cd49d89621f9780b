/*
 * Connects the master domain's menus and two window requests of the core to the user interface.
 * Install registers the one handler and makes the connections; after that, menu clicks pass
 * through ShowMenu to New_MasterModule, which in turn calls StartReread after a General MIDI
 * switch.
 */
#include "MasterDomainHandler.h"

#include <QApplication>
#include <QWidget>

#include "app/OpenViews.h"
#include "MasterMenus.h"
#include "app/Notify.h"
#include "controls/SingleWindows.h"
#include "mainwindow/HMAIN.h"
#include "mainwindow/ProgBankCon.h"
#include "program/LayMix.h"
#include "protocol/DumpReq_Module.h"

namespace {

constexpr int kRereadMs = 500;

// The window of an accessor name: the layer mixer by its accessor, any other by its object name.
void closeWindow(const QString &name)
{
    if (name == QLatin1String("LayMix")) {
        // The open state is asked first, so LayMix() is not called for a window that is not open.
        if (VIEWS().IsOpen(OpenViews::LayMix))
            LayMix().close();
        return;
    }
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            w->close();
}

void showBrowserView(int view)
{
    // Only a main window that exists is reset; none is made for it.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *main = qobject_cast<HMAINWindow *>(w); main && main->BANKSPRG)
            main->BANKSPRG->BOrgClick(view);
}

}  // namespace

MasterDomainHandler::MasterDomainHandler()
{
    TimerR.setSingleShot(true);
    TimerR.setInterval(kRereadMs);
    // Starting a running timer begins its wait again, so two switches 300 ms apart lead to one
    // request, 500 ms after the second.
    QObject::connect(&TimerR, &QTimer::timeout, [] { DumpReq_Module::ASK_MASTER_MIDI(); });
}

MasterDomainHandler &MasterDomainHandler::instance()
{
    static MasterDomainHandler handler;
    return handler;
}

void MasterDomainHandler::Install()
{
    ParamDomains::Register(711, &instance());
    // The connections are kept because free functions have no receiver of their own to disconnect
    // by; the undo needs these handles. Each Install connects anew, so a second one without the
    // undo between them would answer every request twice.
    const QMetaObject::Connection closing
        = QObject::connect(&NOTIFY(), &Notify::windowCloseRequested, qApp, &closeWindow);
    const QMetaObject::Connection browser
        = QObject::connect(&NOTIFY(), &Notify::programBrowserView, qApp, &showBrowserView);
    SingleWindows::AddUndo([closing, browser] {
        ParamDomains::Register(711, nullptr);
        QObject::disconnect(closing);
        QObject::disconnect(browser);
        instance().TimerR.stop();
    });
}

void MasterDomainHandler::ShowMenu(
    QmSVirPRGCont &control, qint64, qint64, qint64 parameter, qint64, qint64 dx, qint64 dy)
{
    New_MasterModule::MST_ShowMenu(control, parameter, dx, dy);
}

void MasterDomainHandler::StartReread()
{
    TimerR.start();
}
