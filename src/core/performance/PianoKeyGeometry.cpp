/*
 * Finds the key under a point by reducing x to one octave and testing black keys before white
 * ones, because they overlap. At x 140 the offset is 14: y 10 gives key 13, y 70 gives key 12.
 */
#include "PianoKeyGeometry.h"

namespace PianoKeyGeometry {

int PianoZone(int x, int y)
{
    if (x < 0)
        return -1;
    const int octave = x / kOctaveWidth;
    const int offset = x - kOctaveWidth * octave;
    if (y < kBlackBandHeight) {
        for (int j = 0; j < 12; ++j) {
            if (!IsBlack(j))
                continue;
            // C sharp takes one pixel more on its left than its picture.
            const int from = kLeft[j] - (j == 1 ? 1 : 0);
            if (offset >= from && offset < kLeft[j] + kBlackWidth)
                return 12 * octave + j;
        }
    }
    for (int j = 0; j < 12; ++j)
        if (!IsBlack(j) && offset >= kLeft[j] && offset < kLeft[j] + kWhiteWidth)
            return 12 * octave + j;
    return -1;
}

}  // namespace PianoKeyGeometry
