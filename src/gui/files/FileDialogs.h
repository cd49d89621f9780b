#pragma once
#include <QString>
#include <QStringList>

// The open and save dialogs of the data files, titled and filtered by the file dialog manager of
// the core. The editor's own dialogs (not the platform's) so they look alike everywhere; the save
// dialog adds no extension of its own: the core decides on it. Each is modal to the whole editor
// and starts in the user's documents folder, or in the folder used last.
class QWidget;

namespace FileDialogs {

// The window the editor's dialogs and boxes stand over: the modal window the user is in (the one
// the box was opened from, as every other window is blocked), else the main window while it is
// shown, else none. Never merely the active window: that may be a small window that only shows a
// line (the keyboard's status strip) and opened nothing.
QWidget *Owner();
// Stands a box made without a parent over the owner's window, in front of it and centred on it.
// The box is not the owner's child: windows close and delete themselves on their own timers (the
// keyboard's status strip, a transfer's status window), and would take a box made as their child
// down with them while it waits for its answer.
void StandOver(QWidget &box, QWidget *owner);

// The file chosen to open; empty on cancel.
QString ChooseOpen(const QString &title, const QStringList &filters);
// The file chosen to save into, starting from the suggested name; empty on cancel.
QString ChooseSave(const QString &title, const QString &suggestedName, const QStringList &filters);
// Forgets the folder used last: the next dialog starts in the documents folder again (tests).
void ForgetLastFolder();

}  // namespace FileDialogs
