#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

// What the editor did not do or did not take, told to the user in a modal message with its text
// (and written to the diagnostics log), the way every other refusal reaches the user.
namespace Refusals {

// Logs the text and shows it at once; while a Held lives, it is gathered instead.
void Tell(const QString &text);

// How many refusals have been told in this run, shown or gathered: a step that hands work on
// compares the count before and after, so that a refusal already told is not told again in other
// words.
quint64 Told();

// Gathers the refusals of one piece of work instead of showing each: a check that only tries a
// record out, or a walk over many records, which would otherwise stack up one box per record.
// The outermost Held shows what it gathered in one message as it ends, each text once, unless
// its holder took the texts to report them its own way.
class Held
{
public:
    Held();
    ~Held();
    Held(const Held &) = delete;
    Held &operator=(const Held &) = delete;

    // The texts gathered since this Held began; they are no longer shown.
    QStringList Take();

private:
    qsizetype first_;
};

}  // namespace Refusals
