#pragma once
#include <QString>
#include <QtGlobal>
#include <array>

// What the key- and velocity-range learning windows make of the notes played while they are open,
// kept apart from the windows so that the rules can be checked without one.
namespace SetupRangeLearning {

// Where a learnt key range goes, by the context text its opener passes (any letter case).
struct KeyTarget
{
    const char *context;
    bool layer;  // layer parameters of a channel's program; otherwise setup parameters of a zone
    int low;  // parameter of the low key (the root note for a single-note target)
    int high;  // parameter of the high key; -1 for a single note
};
// clang-format off
inline constexpr KeyTarget kKeyTargets[] = {
    {.context = "Szone", .layer = false, .low = 17, .high = 18},
    {.context = "LZone", .layer = true, .low = 106, .high = 107},
    {.context = "S432", .layer = false, .low = 1032, .high = 1033},
    {.context = "S466", .layer = false, .low = 266, .high = 267},
    {.context = "S468", .layer = false, .low = 268, .high = 269},
    {.context = "S463", .layer = false, .low = 265, .high = -1},
};
// clang-format on
// The target of a context; null for a context that names none (OK then stores nothing).
const KeyTarget *FindKeyTarget(const QString &context);
// The one context whose single note replaces the range at every note.
bool IsSingleNote(const QString &context);
// Whether the instruction text is shown: not for the zone page's own openers.
bool ShowsInstruction(const QString &context);

// The key-range learning window's state: a pair of notes makes a range, whichever comes first.
struct KeyCatch
{
    QString TypeX;
    qint64 CIndex = 0;
    qint64 Lindex = 0;
    qint64 ValueL = 0;
    qint64 ValueH = 0;
    qint64 CatchNote1 = 0;
    qint64 CatchNote2 = 0;
    qint64 Count = 0;  // 0: waiting for the first note of a pair, 1: for the second

    // One played note; true when the shown range changed.
    bool Note(qint64 note);
};

// The velocity-range learning window's state: the first velocity of a pair is the low one, the
// second the high one (raised to the low one when played softer).
struct VelocityCatch
{
    qint64 ValueL = 0;
    qint64 ValueH = 0;
    std::array<qint64, 2> ValueN {};
    qint64 INCR = 0;

    // One played velocity; the text the window shows for it ("Low 40", "Hi 90").
    QString Velocity(qint64 velocity);
};

}  // namespace SetupRangeLearning
