#pragma once
#include "app/OpenViews.h"

// The windows' answer to the core's one question: a view is open while its window's open flag
// (WindowFlags, set by the window's open event and cleared by its close) is on.
class WindowOpenViews : public OpenViews
{
public:
    bool IsOpen(View view) const override;

    // The one instance, for installing at start-up.
    static WindowOpenViews &instance();
};
