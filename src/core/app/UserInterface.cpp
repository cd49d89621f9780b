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
    QString chooseOpenFile(const QString &, const QStringList &) override { return {}; }
    QString chooseSaveFile(const QString &, const QString &, const QStringList &) override { return {}; }
};

SilentUserInterface silent;
UserInterface *installed = &silent;

}  // namespace

UserInterface &UserInterface::current() { return *installed; }

void UserInterface::install(UserInterface *ui) { installed = ui ? ui : &silent; }
