#pragma once
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

// The open and save dialogs of the data files, titled and filtered by the file dialog manager of
// the core. The editor's own dialogs (not the platform's) so they look alike everywhere; the save
// dialog adds no extension of its own: the core decides on it. Each is modal to the whole editor
// and starts in the user's documents folder, or in the folder used last.

namespace FileDialogs {

// The window the editor's dialogs and boxes stand over: the modal window the user is in (the one
// the box was opened from, as every other window is blocked), else the active window the user
// works in (the one whose menu or button opened the box), else the main window while it is shown,
// else none. A frameless window that only shows a line (the keyboard's status strip) or stands over
// another for a moment is no owner, though it may be active: it opened nothing.
QWidget *Owner();
// Stands a box made without a parent over the owner's window, in front of it and centred on it.
// The box is not the owner's child: windows close and delete themselves on their own timers (the
// keyboard's status strip, a transfer's status window), and would take a box made as their child
// down with them while it waits for its answer. Answers the owner's window when it is the active
// one, for BringBack once the box has closed.
QPointer<QWidget> StandOver(QWidget &box, QWidget *owner);
// Puts the window a box stood over back in front and active after the box has closed, so the
// window system does not hand the activation to another window of the editor (the main one).
void BringBack(const QPointer<QWidget> &window);

// The file chosen to open; empty on cancel.
QString ChooseOpen(const QString &title, const QStringList &filters);
// The file chosen to save into, starting from the suggested name; empty on cancel.
QString ChooseSave(const QString &title, const QString &suggestedName, const QStringList &filters);
// Forgets the folder used last: the next dialog starts in the documents folder again (tests).
void ForgetLastFolder();

}  // namespace FileDialogs
