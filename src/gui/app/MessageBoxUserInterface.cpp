#include "MessageBoxUserInterface.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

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
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, QString(), filters.join(QStringLiteral(";;")));
}

QString MessageBoxUserInterface::chooseSaveFile(const QString &title, const QString &suggestedName,
                                                const QStringList &filters)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, suggestedName,
                                        filters.join(QStringLiteral(";;")));
}
