/*
 * Opens the MIDI_IO placeholder for kind 1 and the VPiano window for kind 2; other kinds do
 * nothing.
 */
#include "ShortCut_Module.h"

#include "StandInWindow.h"
#include "performance/PerformanceWindows.h"

namespace ShortCut_Module {

void Editor(qint64 kind, qint64, qint64)
{
    if (kind == 1)
        StandInWindow::Named(QStringLiteral("MIDI_IO")).show();
    else if (kind == 2)
        VPiano().show();
}

}  // namespace ShortCut_Module
