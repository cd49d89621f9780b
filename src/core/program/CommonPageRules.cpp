/*
 * Chooses which of five parameters show: monophonic 0 hides them all, and 105 and 38 also need a
 * nonzero portamento.
 */
#include "CommonPageRules.h"

namespace New_ProgramModule {

QList<Shown> MonoGroupVisibility(qint64 monophonic, qint64 portamento)
{
    if (monophonic == 0)
        return { { 103, false }, { 104, false }, { 105, false }, { 199, false }, { 38, false } };
    const bool gliding = portamento != 0;
    return { { 103, true }, { 104, true }, { 199, true }, { 105, gliding }, { 38, gliding } };
}

}  // namespace New_ProgramModule
