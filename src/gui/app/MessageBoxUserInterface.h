/*
 * Puts the core's requests to the user as dialogs; a question blocks its caller until it is
 * answered.
 */
#pragma once
#include "app/UserInterface.h"

// The core's questions and messages as modal Qt dialogs.
class MessageBoxUserInterface : public UserInterface
{
public:
    // Held back while a value is being typed, so the call can return before the text is shown.
    void message(const QString &text) override;
    bool question(const QString &text) override;
    bool confirm(const QString &text) override;
    // Answers 1 for Yes, 2 for No and 0 for anything else, a closed box included.
    qint64 yesNoCancel(const QString &text) override;
    QString chooseOpenFile(const QString &title, const QStringList &filters) override;
    QString chooseSaveFile(const QString &title, const QString &suggestedName, const QStringList &filters) override;
    void quitApplication() override;

protected:
    qint64 threeWay(const QString &text, bool withNo) override;
};
