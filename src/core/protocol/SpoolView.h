#pragma once
#include "app/ProgressView.h"

// A window that shows a running send queue: its status line and progress bar (ProgressView),
// shown modally. The queue waits in its own event loop until the window closes; a window the user
// closes tells the queue through SpoolClass::WindowClosed.
class SpoolView : public ProgressView
{
public:
    // Shows the window modally without blocking. hideRange hides the range fields ("From", "To")
    // of the transfer window, for queues of mixed object kinds.
    virtual void showModal(bool hideRange) = 0;
    // Hides the window before it is shown again (the transfer window may be open as a range dialog).
    virtual void hideWindow() = 0;
};

// The two windows a queue can run in, each an interface of its own. The GUI registers them at
// start-up (ViewRegistry); with none registered a queue still runs, headless.
class TransferSpoolView : public SpoolView  // the transfer window (M_TRN): large and mixed queues
{
};
class SmallSpoolView : public SpoolView  // the small progress window (M_BAR_PN): small queues
{
};
