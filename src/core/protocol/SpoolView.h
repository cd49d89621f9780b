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

// The two windows a queue can run in. The GUI installs them at start-up; with none installed a
// queue still runs, headless.
namespace SpoolViews {

inline SpoolView *M_TRN = nullptr;      // the transfer window: large and mixed queues
inline SpoolView *M_BAR_PN = nullptr;   // the small progress window: small queues

}  // namespace SpoolViews
