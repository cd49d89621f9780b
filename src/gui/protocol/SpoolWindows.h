#pragma once

class QWidget;
class SmallSpoolView;

// Where a running send queue shows itself: large and mixed queues in the transmit dialog
// (M_TRN), small ones in the transfer progress window (M_BAR_PN), which the object reads use too.
namespace SpoolWindows {

// Registers both with the send queue; run once at start-up.
void Install();
// The small queues' view of the transfer progress window: it binds the window open now, or a
// fresh one, and hands on the queue's status line, progress bar and modal showing.
SmallSpoolView &Small();
// True while window shows a send queue, which closes the window itself at the queue's end.
bool ShowsSendQueue(const QWidget *window);

}  // namespace SpoolWindows
