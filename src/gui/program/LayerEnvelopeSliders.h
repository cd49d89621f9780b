#pragma once
#include <QList>
#include <vector>

class SMSlidVClass;

// The layer window's envelope group sliders: one moves all seven times of an envelope, the other
// all its levels (six on the amplitude envelope).
namespace LayerEnvelopeSliders {

// The layer parameters a slider moves: envelope 0 (amplitude), 1 or 2; times or levels.
std::vector<int> Members(int envelope, bool levels);
// At the press: the members' values of the current channel and layer, each with its own range,
// and the slider's own value.
void SetGroups(SMSlidVClass &slider, int envelope, bool levels);
// During the drag: each member takes its moved value as an edit of its control.
void GroupChanged(int envelope, bool levels, const QList<qint64> &values);

}  // namespace LayerEnvelopeSliders
