/*
 * Keeps one placeholder dialog per name and mirrors its visibility in the caller's flag. Named
 * creates the dialog and hands it to SingleWindows, whose Reset deletes it.
 */
#include "StandInWindow.h"

#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "app/Diagnostics.h"
#include "app/SingleWindows.h"

StandInWindow &StandInWindow::Named(const QString &name, qint64 *openFlag)
{
    static QHash<QString, QPointer<StandInWindow>> windows;
    QPointer<StandInWindow> &window = windows[name];
    // The QPointer turns null when the window is deleted, so the next call builds a new one. The
    // flag is taken only at creation and must outlive the window.
    if (!window) {
        window = new StandInWindow(name, openFlag);
        SingleWindows::Add(window);
    }
    return *window;
}

StandInWindow::StandInWindow(const QString &name, qint64 *openFlag)
    : name_(name), openFlag_(openFlag)
{
    setObjectName(name);
    setWindowTitle(name);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("This window is not available yet."), this));
    resize(320, 120);
}

void StandInWindow::ShowModal()
{
    Diagnostics::log(QStringLiteral("window shown modally: ") + name_);
    exec();
}

void StandInWindow::showEvent(QShowEvent *event)
{
    if (openFlag_)
        *openFlag_ = 1;
    // ShowModal has already logged a modal showing, so this avoids a second entry.
    if (!isModal())
        Diagnostics::log(QStringLiteral("window shown: ") + name_);
    QDialog::showEvent(event);
}

void StandInWindow::hideEvent(QHideEvent *event)
{
    if (openFlag_)
        *openFlag_ = 0;
    QDialog::hideEvent(event);
}
