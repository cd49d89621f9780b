#pragma once
#include <QString>
#include <functional>

// Edits made while sending is suspended (Declaration_Module::GONOT, while the MIDI window sets its
// own lists). Each edit is stored at once, but its message is held here and goes out when sending
// resumes, so the editor and the instrument never disagree without a word.
namespace HeldEdits {

// Holds the send of an edit under its key; a later edit of the same key replaces the earlier one.
void Hold(const QString &key, std::function<void()> send);
// Clears the suspension and sends what was held, in the order it was first held.
void Resume();
// How many sends are held.
int Count();
// Drops what is held without sending it (tests).
void Forget();

}  // namespace HeldEdits
