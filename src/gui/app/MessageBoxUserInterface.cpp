#include "MessageBoxUserInterface.h"

#include <QApplication>
#include <QMessageBox>

#include "app/GuiState.h"
#include "dialogs/MsgWin.h"
#include "files/FileDialogs.h"
#include "mainwindow/HMAIN.h"

namespace {

// A modal box over the main window: coming back from it is no new activation of the window.
QWidget *over()
{
    QWidget *active = QApplication::activeWindow();
    if (auto *main = qobject_cast<HMAINWindow *>(active))
        main->NoDump = true;
    return active;
}

}  // namespace

void MessageBoxUserInterface::message(const QString &text)
{
    QMessageBox::information(over(), QString(), text);
}

bool MessageBoxUserInterface::question(const QString &text)
{
    return QMessageBox::question(over(), QString(), text, QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

qint64 MessageBoxUserInterface::threeWay(const QString &text, bool withNo)
{
    over();
    MsgWinDialog &box = MsgWin();
    if (withNo)
        box.Message(text);
    else
        box.Ask(text);
    return GuiState::OKSelect;
}

QString MessageBoxUserInterface::chooseOpenFile(const QString &title, const QStringList &filters)
{
    over();
    return FileDialogs::ChooseOpen(title, filters);
}

QString MessageBoxUserInterface::chooseSaveFile(const QString &title, const QString &suggestedName,
                                                const QStringList &filters)
{
    over();
    return FileDialogs::ChooseSave(title, suggestedName, filters);
}
