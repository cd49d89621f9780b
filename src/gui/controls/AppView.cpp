/*
 * Holds the pointer through which windows reach the application, with a do-nothing object standing
 * in until one is installed.
 */
#include "AppView.h"

#include <QCoreApplication>

namespace {

// No application object: windows made on their own.
class NoApp : public AppView
{
public:
    bool MenuCommand(const QString &) override { return false; }
    bool Restarting() const override { return false; }
    void FRM_FunctionSet(qint64) override {}
    void QuitLater() override {}
    bool Quitting() const override { return QCoreApplication::closingDown(); }
};

NoApp none;
AppView *installed = &none;

}  // namespace

AppView &AppView::current()
{
    return *installed;
}

void AppView::install(AppView *app)
{
    installed = app ? app : &none;
}
