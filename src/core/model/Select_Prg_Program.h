#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace Vyx_Program_Setup_Module {

// How a program shows as a channel's current program.
struct ProgramTexts
{
    QString nameCap;  // the program's name
    QStringList lines;  // the browser's display: label + name, main and sub category, layers or "-Qrn-"
    QString caption;  // label + name, "     -Qrn-" behind it for an organ program
    QString buttonCaption;  // "01:  " + caption for channel 0
    QByteArray spoken;  // the ID followed by the name
};
ProgramTexts ShowProgramTexts(qint64 channel, qint64 id);

// Makes id the current program of a channel and shows it everywhere: the channel's button, the
// program browser's display and grid row, the mixer strip, the property window (through Notify),
// the spoken list mode's channel name and speech. Sends nothing.
void Select_Prg_Program(qint64 channel, qint64 id);

// A program has been taken into a channel since start-up (the selection commands keep it; the
// instrument's report of its current programs reads it too).
inline bool Loaded_PN = false;

}  // namespace Vyx_Program_Setup_Module
