#pragma once
#include "app/OpenViews.h"

// The windows' answer to the core's one question: a view is open while its window is there and
// counts as open (SingleWindows: marked open by its open event, and neither closed nor deleted
// since).
class WindowOpenViews : public OpenViews
{
public:
    bool IsOpen(View view) const override;

    // The one instance, for installing at start-up.
    static WindowOpenViews &instance();
};
