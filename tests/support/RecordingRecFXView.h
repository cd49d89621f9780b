#pragma once
#include "app/ViewRegistry.h"
#include "fx/RecFX_Module.h"

// The FX box transfer window as the operation drives it: how often it was shown and closed.
// Gone, it is never left registered: what the windows do after a test still finds no dangling view.
class RecordingRecFXView : public RecFX_Module::RecFXView
{
public:
    ~RecordingRecFXView() override { ViewRegistry::Withdraw<RecFX_Module::RecFXView>(*this); }
    void ShowWindow() override { ++shown; }
    void CloseWindow() override { ++closed; }
    int shown = 0;
    int closed = 0;
};
