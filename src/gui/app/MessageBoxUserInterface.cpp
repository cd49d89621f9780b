#include "MessageBoxUserInterface.h"

#include <QApplication>
#include <QMessageBox>

#include "files/FileDialogs.h"

void MessageBoxUserInterface::message(const QString &text)
{
    QMessageBox::information(QApplication::activeWindow(), QString(), text);
}

bool MessageBoxUserInterface::question(const QString &text)
{
    return QMessageBox::question(QApplication::activeWindow(), QString(), text, QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

QString MessageBoxUserInterface::chooseOpenFile(const QString &title, const QStringList &filters)
{
    return FileDialogs::ChooseOpen(title, filters);
}

QString MessageBoxUserInterface::chooseSaveFile(const QString &title, const QString &suggestedName,
                                                const QStringList &filters)
{
    return FileDialogs::ChooseSave(title, suggestedName, filters);
}
