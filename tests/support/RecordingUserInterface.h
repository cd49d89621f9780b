#pragma once
#include <QStringList>

#include "app/UserInterface.h"

// Records what the core told or asked the user; answers questions from a queue (No when it runs dry).
class RecordingUserInterface : public UserInterface
{
public:
    RecordingUserInterface() { UserInterface::install(this); }
    ~RecordingUserInterface() override { UserInterface::install(nullptr); }

    void message(const QString &text) override { messages.append(text); }
    bool question(const QString &text) override
    {
        questions.append(text);
        return answers.isEmpty() ? false : answers.takeFirst();
    }
    QString chooseOpenFile(const QString &title, const QStringList &) override
    {
        fileTitles.append(title);
        return fileAnswer;
    }
    QString chooseSaveFile(const QString &title, const QString &, const QStringList &) override
    {
        fileTitles.append(title);
        return fileAnswer;
    }

    QStringList messages;
    QStringList questions;
    QStringList fileTitles;
    QList<bool> answers;
    QString fileAnswer;
};
