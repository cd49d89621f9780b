#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

// What follows from a zone's program: its MIDI bank and program, and the texts that show it.
namespace Setup_Menu_Module {

// The texts of a program choice: 0 bank, number and name; for the zone being edited also 1 the ID
// in four digits, 2 the main and 3 the sub-category; 4 stays empty.
struct ProgramCaptions
{
    QStringList captions;  // five entries
    QString name;  // the stored program's name
    qint64 category = 0;  // its main category byte
};
ProgramCaptions ProgramChoiceCaptions(qint64 id, bool edited);

// The zone plays program id: its "MIDI Bank" (11) and "MIDI Program" (12) become the ID's bank and
// number within the bank, through the setup domain (stored and sent as zone edits; a value outside
// a parameter's range is dropped). The zone page of the zone being edited and the mixer strip of
// the zone show the program. Returns the program's text (caption 0).
QString SelectPrgForSetup(qint64 zone, qint64 id);

// Where the choice shows: the zone page's display (the zone being edited) hears of it through
// Notify::setupZoneProgramChosen; the mixer's program button and category strip of the zone's
// index (while the mixer is open) through this view, which the mixer window registers
// (ViewRegistry).
class MixerProgramView
{
public:
    virtual ~MixerProgramView() = default;
    virtual void ShowOnMixer(qint64 zone, qint64 id, const ProgramCaptions &captions) = 0;
};

}  // namespace Setup_Menu_Module
