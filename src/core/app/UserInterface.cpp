#include "UserInterface.h"

#include "Diagnostics.h"

namespace {

// Answers for the user when no window system is there: the message goes to the log, questions get No.
class SilentUserInterface : public UserInterface
{
public:
    void message(const QString &text) override { Diagnostics::log(QStringLiteral("message: ") + text); }
    bool question(const QString &text) override
    {
        Diagnostics::log(QStringLiteral("question answered No: ") + text);
        return false;
    }
    bool confirm(const QString &text) override
    {
        Diagnostics::log(QStringLiteral("question answered Cancel: ") + text);
        return false;
    }
    qint64 yesNoCancel(const QString &text) override { return threeWay(text, true); }
    QString chooseOpenFile(const QString &, const QStringList &) override { return {}; }
    QString chooseSaveFile(const QString &, const QString &, const QStringList &) override { return {}; }
    void quitApplication() override
    {
        Diagnostics::log(QStringLiteral("quit asked with no application to end"));
    }

protected:
    // No one to press a button: nothing is done on a Yes no one gave.
    qint64 threeWay(const QString &text, bool) override
    {
        Diagnostics::log(QStringLiteral("question answered Cancel: ") + text);
        return qint64(0);
    }
};

SilentUserInterface silent;
UserInterface *installed = &silent;

}  // namespace

qint64 UserInterface::Message(const QString &text) { return threeWay(text, true); }

qint64 UserInterface::Ask(const QString &text) { return threeWay(text, false); }

UserInterface &UserInterface::current() { return *installed; }

void UserInterface::install(UserInterface *ui) { installed = ui ? ui : &silent; }
