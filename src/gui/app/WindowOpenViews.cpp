#include "WindowOpenViews.h"

#include <iterator>

#include "algorithm/AlgBank.h"
#include "algorithm/AlgWin.h"
#include "algorithm/WriteAlg.h"
#include "controls/SingleWindows.h"
#include "fx/FXMODWin.h"
#include "fx/FXSelectWindow.h"
#include "mixer/MixerWindow.h"
#include "objects/PatternSelectWindow.h"
#include "organ/QrnWin.h"
#include "performance/CCSliders.h"
#include "performance/VPiano.h"
#include "performance/WhatPlay.h"
#include "program/LAYR.h"
#include "program/LRMAKE.h"
#include "program/LayMix.h"
#include "program/PrgCOMM.h"
#include "program/WinCopyLayer.h"
#include "setup/NoteCatch.h"
#include "setup/SetupEQCOMP.h"
#include "setup/SetupWin.h"
#include "setup/Setup_AFX.h"
#include "setup/WinCopyVIM.h"
#include "setup/WinCopyZone.h"
#include "vpt/VinfoP.h"

namespace {

// Each view the core asks about, with the question put to its window, in the order of the views.
bool (*const kOpen[])() = {
    WindowOpen<AlgWindow>,  // ALG
    WindowOpen<AlgBankWindow>,  // ALGBank
    WindowOpen<CCSlidersWindow>,  // CCSliders
    WindowOpen<FXMODWinWindow>,  // FXMODWin
    WindowOpen<FXSelectWindow>,  // FXSelect
    WindowOpen<LAYRWindow>,  // LAYR
    WindowOpen<LayMixWindow>,  // LayMix
    WindowOpen<LRMAKEWindow>,  // LRMake
    WindowOpen<MixerPWindow>,  // MixerP
    WindowOpen<NoteCatchWindow>,  // NoteCatch
    PatShiftEdit::IsOpen,  // PatShiftEdit
    WindowOpen<PrgCOMMWindow>,  // PrgCOMM
    WindowOpen<QrnWinWindow>,  // QrnWin
    WindowOpen<SetupWindow>,  // Setup
    WindowOpen<Setup_AFXWindow>,  // Setup_AFX
    WindowOpen<SetupEQCOMPWindow>,  // SetupEQCOMP
    WindowOpen<VeloCatchWindow>,  // VeloCatch
    WindowOpen<VinfoP>,  // VinfoP
    WindowOpen<VPianoWindow>,  // VPiano
    WindowOpen<WhatPlayWindow>,  // WhatPlay
    // The layer copier, or the list mode's copier, which takes layers too.
    [] { return WindowOpen<WinCopyLayerWindow>() || WindowOpen<WinCopyVIMWindow>(); },  // WinCopyLayer
    // The zone copier, or the list mode's copier, which takes zones too.
    [] { return WindowOpen<WinCopyZoneWindow>() || WindowOpen<WinCopyVIMWindow>(); },  // WinCopyZone
    WindowOpen<WriteAlgDialog>,  // WriteAlg
};
static_assert(std::size(kOpen) == OpenViews::WriteAlg + 1, "one question per view");

}  // namespace

bool WindowOpenViews::IsOpen(View view) const
{
    if (view < 0 || size_t(view) >= std::size(kOpen))
        return false;
    return kOpen[view]();
}

WindowOpenViews &WindowOpenViews::instance()
{
    static WindowOpenViews views;
    return views;
}
