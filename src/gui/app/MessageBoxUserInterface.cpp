#include "MessageBoxUserInterface.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "controls/GuiState.h"
#include "controls/ValuePopup.h"
#include "dialogs/MsgWin.h"
#include "files/FileDialogs.h"
#include "mainwindow/HMAIN.h"

namespace {

// The window a box stands over (FileDialogs::Owner): the one it came from, never a status strip
// that merely happens to be active, and never as its child: the windows that close and delete
// themselves on a timer (the keyboard's status strip, say) would take a box made as their child
// down with them while it is still waiting for its answer. Coming back from a box opened over the
// active main window is no new activation of it.
QWidget *over()
{
    if (auto *main = qobject_cast<HMAINWindow *>(QApplication::activeWindow()))
        main->NoDump = true;
    return FileDialogs::Owner();
}

// Runs a box made on the heap and answers what was pressed; a box taken away while it waits
// (by a test reset, say) answers as if closed.
QMessageBox::StandardButton run(
    QMessageBox::Icon icon, const QString &text, QMessageBox::StandardButtons buttons)
{
    QPointer<QMessageBox> box = new QMessageBox(icon, QString(), text, buttons);
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    const QPointer<QWidget> back = FileDialogs::StandOver(*box, over());
    const int answer = box->exec();
    delete box.data();
    FileDialogs::BringBack(back);
    return QMessageBox::StandardButton(answer);
}

}  // namespace

void MessageBoxUserInterface::message(const QString &text)
{
    // Not in the middle of a value being typed: it comes once the entry has ended.
    if (ValuePopup::Holds(text))
        return;
    run(QMessageBox::Information, text, QMessageBox::Ok);
}

bool MessageBoxUserInterface::question(const QString &text)
{
    return run(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool MessageBoxUserInterface::confirm(const QString &text)
{
    return run(QMessageBox::Question, text, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

qint64 MessageBoxUserInterface::yesNoCancel(const QString &text)
{
    const QMessageBox::StandardButton answer
        = run(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    return answer == QMessageBox::Yes ? 1 : answer == QMessageBox::No ? 2 : 0;
}

qint64 MessageBoxUserInterface::threeWay(const QString &text, bool withNo)
{
    MsgWinDialog &box = MsgWin();
    const QPointer<QWidget> back = FileDialogs::StandOver(box, over());
    if (withNo)
        box.Message(text);
    else
        box.Ask(text);
    FileDialogs::BringBack(back);
    return GuiState::OKSelect;
}

QString MessageBoxUserInterface::chooseOpenFile(const QString &title, const QStringList &filters)
{
    over();
    return FileDialogs::ChooseOpen(title, filters);
}

QString MessageBoxUserInterface::chooseSaveFile(
    const QString &title, const QString &suggestedName, const QStringList &filters)
{
    over();
    return FileDialogs::ChooseSave(title, suggestedName, filters);
}

void MessageBoxUserInterface::quitApplication()
{
    // After the handler that asks has finished: the event loop ends, and its end runs the
    // editor's shut-down.
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
}
