#pragma once
#include <QStringList>
#include <functional>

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
    bool confirm(const QString &text) override
    {
        confirmations.append(text);
        return answers.isEmpty() ? false : answers.takeFirst();
    }
    qint64 yesNoCancel(const QString &text) override
    {
        questions.append(text);
        plainBoxes.append(text);
        return choices.isEmpty() ? 0 : choices.takeFirst();
    }
    qint64 threeWay(const QString &text, bool withNo) override
    {
        questions.append(text);
        threeWayWithNo.append(withNo);
        if (!choices.isEmpty())
            return choices.takeFirst();
        return !answers.isEmpty() && answers.takeFirst() ? 1 : 0;
    }
    QString chooseOpenFile(const QString &title, const QStringList &) override
    {
        fileTitles.append(title);
        if (whileOpenDialog)
            whileOpenDialog();
        return fileAnswer;
    }
    QString chooseSaveFile(const QString &title, const QString &suggested, const QStringList &) override
    {
        fileTitles.append(title);
        fileSuggestions.append(suggested);
        return fileAnswer;
    }

    void quitApplication() override { ++quits; }

    QStringList messages;
    int quits = 0;  // times the core asked the application to quit
    // The three-way questions go into `questions` too; their answers come from `choices` (0 Cancel,
    // 1 Yes, 2 No), else from `answers` (true Yes, false Cancel), else Cancel.
    QList<qint64> choices;
    QList<bool> threeWayWithNo;
    QStringList plainBoxes;  // the questions put in the platform's Yes, No and Cancel box
    QStringList questions;
    QStringList confirmations;  // the OK and Cancel questions, answered from `answers` (true OK)
    QStringList fileTitles;
    QStringList fileSuggestions;  // the names the save dialogs suggested
    QList<bool> answers;
    QString fileAnswer;
    // Runs while an open dialog is up, to see what the editor set for its time.
    std::function<void()> whileOpenDialog;
};
