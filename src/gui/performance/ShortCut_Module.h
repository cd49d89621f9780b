#pragma once
#include <QtGlobal>

namespace ShortCut_Module {

// Kind 1 shows the MIDI settings window, kind 2 the virtual piano; any other kind does nothing.
void Editor(qint64 kind, qint64 second, qint64 third);

}  // namespace ShortCut_Module
