/*
 * Brings up one of two windows according to kind; the second and third arguments are ignored.
 */
#include "ShortCut_Module.h"

#include "midi/MIDI_IOWindow.h"
#include "performance/PerformanceWindows.h"

namespace ShortCut_Module {

void Editor(qint64 kind, qint64, qint64)
{
    if (kind == 1) {
        MIDI_IO()->show();
        MIDI_IO()->raise();
    } else if (kind == 2) {
        VPiano().show();
    }
}

}  // namespace ShortCut_Module
