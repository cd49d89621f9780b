#pragma once
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/OpenViews.h"

// Open views for tests of the core without windows: a test opens the views its case needs and
// can see which ones the core asked about.
class RecordingOpenViews : public OpenViews
{
public:
    bool IsOpen(View view) const override
    {
        ++asked[view];
        if (failWhenAsked)
            ADD_FAILURE() << "the core asked whether view " << int(view) << " is open";
        return open.count(view) > 0;
    }
    void Set(View view, bool isOpen)
    {
        if (isOpen)
            open.insert(view);
        else
            open.erase(view);
    }

    std::set<View> open;
    mutable std::map<View, int> asked;
    bool failWhenAsked = false;
};

// The core tests' shared open views, installed on first use: a fixture closes what its tests open.
inline RecordingOpenViews &TestViews()
{
    static RecordingOpenViews views;
    OpenViews::install(&views);
    return views;
}
