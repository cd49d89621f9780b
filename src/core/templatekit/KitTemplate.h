#pragma once
#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>
#include <QVariant>

struct KitSettings;

// The template file of the template kit: one run of tagged text, a record per macro control
// ("<Control007" ... "Control>007") holding its caption, range, position, size, type and a record
// per target ("<Parameter012" ... "Parameter>012"). Values stay text until something needs a
// number, so what a file held is written back unchanged.
namespace KitTemplate {

struct Target
{
    QVariant PInx, PLayer, PMin, PMax, PAct;
};

// One macro control as the file holds it.
struct Control
{
    QString Caption;
    QVariant Min, Max, CntType, PCount;
    QRect Bounds;
    QList<Target> Targets;  // targets 0 .. PCount - 1

    // A control's settings and rectangle, for writing.
    static Control Of(const KitSettings &settings, const QRect &bounds);
    // Writes caption, range, type, count and targets onto a control's settings; slots beyond the
    // targets keep what they held.
    void ApplyTo(KitSettings &settings) const;
};

// A control or a target index as the tags carry it: three digits with leading zeros, all digits
// from 1000 on.
QByteArray IndexText(qint64 i);

// The value between the first opening tag of the source and the first closing tag after it;
// empty when either is missing.
QByteArray K_GET_DATA_FROM_FILE(const QByteArray &open, const QByteArray &close, const QByteArray &source);

// The record of control i.
QByteArray CollectTempCntr(const Control &control, qint64 i);
// The records of all controls in index order; empty for none.
QByteArray Kit_CollectAll(const QList<Control> &controls);
// Why the controls cannot be written so that the file reads back to them: the load's own refusal
// of the text they would make, or the first control it would read as another; empty when they can
// (and for none, which writes nothing). A save is refused on it: nothing is written half or changed.
QString WriteRefusal(const QList<Control> &controls);

// Control i from its record (the text between its two tags).
Control GetTempCntr(const QByteArray &record);

// The most targets a control holds, and the most controls a file may bring: each becomes a
// control of the canvas with all its target slots, so an outside file cannot ask for thousands.
inline constexpr qint64 kMaxTargets = 401;
inline constexpr qint64 kMaxControls = 2000;
// Positions and sizes lie within this many pixels either side of 0: the far edges of a rectangle
// (left + width, top + height) are then still 32-bit numbers. What a file holds beyond it is read
// as the bound.
inline constexpr qint64 kMaxPixels = (qint64(1) << 30) - 1;

struct ReadResult
{
    QList<Control> controls;
    QString refusal;  // why the file was refused, naming the control; empty when it was read
};

// Reads controls 0, 1, 2 ... up to the first index without a record. A file without controls,
// a control with more targets than it can hold, a target naming no layer parameter (0 .. 500, or
// -1 for none), a panel control whose value menu would list more than 1001 values, or a control
// that would not read back as it was read once saved again (a caption or value holding a tag of
// the file) is refused whole: nothing of it is taken.
ReadResult Kit_GetAll(const QByteArray &source);

}  // namespace KitTemplate
