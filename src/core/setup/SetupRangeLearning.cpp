/*
 * Matches a context text to the parameters that take a learnt range, and folds played notes and
 * velocities into that range. KeyCatch asks IsSingleNote, and through it FindKeyTarget, whether
 * one note already completes it.
 */
#include "SetupRangeLearning.h"

namespace SetupRangeLearning {

const KeyTarget *FindKeyTarget(const QString &context)
{
    // Openers spell the contexts differently ("Lzone" from the layer window): compare without case.
    for (const KeyTarget &t : kKeyTargets)
        if (context.compare(QLatin1String(t.context), Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

bool IsSingleNote(const QString &context)
{
    const KeyTarget *t = FindKeyTarget(context);
    return t && t->high < 0;
}

bool ShowsInstruction(const QString &context)
{
    return context.compare(QLatin1String("Szone"), Qt::CaseInsensitive) != 0;
}

bool KeyCatch::Note(qint64 note)
{
    if (Count == 0) {
        CatchNote1 = note;
        if (IsSingleNote(TypeX)) {
            ValueL = note;
            ValueH = note;
            return true;
        }
        // The range stays as it was until the second note arrives: 60 then 48 gives 48-60.
        Count = 1;
        return false;
    }
    CatchNote2 = note;
    if (CatchNote1 < note) {
        ValueL = CatchNote1;
        ValueH = note;
    } else {
        ValueL = note;
        ValueH = CatchNote1;
    }
    Count = 0;
    return true;
}

QString VelocityCatch::Velocity(qint64 velocity)
{
    ValueN[size_t(INCR)] = velocity;
    QString text;
    if (INCR == 0) {
        text = QStringLiteral("Low %1").arg(velocity);
        // A first velocity sets both ends, so 40 gives 40-40; a second one of 30 is then raised to
        // 40.
        ValueN[1] = ValueN[0];
    } else {
        if (ValueN[1] < ValueN[0])
            ValueN[1] = ValueN[0];
        text = QStringLiteral("Hi %1").arg(velocity);
    }
    INCR = 1 - INCR;
    ValueL = ValueN[0];
    ValueH = ValueN[1];
    return text;
}

}  // namespace SetupRangeLearning
