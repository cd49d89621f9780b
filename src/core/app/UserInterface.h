#pragma once
#include <QString>
#include <QStringList>

// What the core needs of the user when it must stop and ask or tell.
// The GUI installs its implementation at start-up; tests install a recording fake.
class UserInterface
{
public:
    virtual ~UserInterface() = default;

    // A modal message with one OK button.
    virtual void message(const QString &text) = 0;
    // A yes/no question; true for Yes.
    virtual bool question(const QString &text) = 0;
    // A question with the buttons OK and Cancel and no title; true for OK.
    virtual bool confirm(const QString &text) = 0;
    // The platform's modal box with Yes, No and Cancel and no title; 0 Cancel, 1 Yes, 2 No.
    virtual qint64 yesNoCancel(const QString &text) = 0;

    // The editor's own modal question box. Message offers No, Yes and Cancel; Ask offers only Yes
    // and Cancel. Each returns the button pressed, 0 Cancel, 1 Yes, 2 No.
    qint64 Message(const QString &text);
    qint64 Ask(const QString &text);
    // A file chosen to open; empty when the user cancels.
    virtual QString chooseOpenFile(const QString &title, const QStringList &filters) = 0;
    // A file chosen to save into; empty when the user cancels.
    virtual QString chooseSaveFile(const QString &title, const QString &suggestedName,
                                   const QStringList &filters) = 0;
    // Ends the run of the editor the normal way, as its quit does: the shut-down closes the ports
    // and writes the settings and data files.
    virtual void quitApplication() = 0;

    // The installed implementation; never null (a silent one answers until the GUI installs its own).
    static UserInterface &current();
    static void install(UserInterface *ui);

protected:
    // Shows the question box, with or without No, and returns the button pressed.
    virtual qint64 threeWay(const QString &text, bool withNo) = 0;
};

inline UserInterface &UI() { return UserInterface::current(); }
