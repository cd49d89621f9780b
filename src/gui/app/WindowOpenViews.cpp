#include "WindowOpenViews.h"

#include <iterator>

#include "controls/WindowFlags.h"

namespace {

using namespace WindowFlags;

// Each view the core asks about, with the open flag of its window, in the order of the views.
const qint64 *const kFlags[] = {
    &ALG_Win,  // ALG
    &ALGBank_Win,  // ALGBank
    &CCSliders_Win,  // CCSliders
    &FXMODWin_Win,  // FXMODWin
    &FXSelect_Win,  // FXSelect
    &LAYR_Win,  // LAYR
    &LayMix_Win,  // LayMix
    &LRMake_Win,  // LRMake
    &MixerP_Win,  // MixerP
    &NoteCatch_Win,  // NoteCatch
    &PatShiftEdit_win,  // PatShiftEdit
    &PrgCOMM_Win,  // PrgCOMM
    nullptr,  // QrnWin: its flag is a bool, read below
    &Setup_Win,  // Setup
    &Setup_AFX_win,  // Setup_AFX
    &SetupEQCOMP_Win,  // SetupEQCOMP
    &VeloCatch_Win,  // VeloCatch
    &VinfoP_Win,  // VinfoP
    &VPiano_Win,  // VPiano
    &WhatPlay_Win,  // WhatPlay
    &WinCopyZone_Win,  // WinCopyZone
    &WriteAlg_Win,  // WriteAlg
};
static_assert(std::size(kFlags) == OpenViews::WriteAlg + 1, "one flag per view");

}  // namespace

bool WindowOpenViews::IsOpen(View view) const
{
    if (view == QrnWin)
        return QrnWin_win;
    if (view < 0 || size_t(view) >= std::size(kFlags) || !kFlags[view])
        return false;
    return *kFlags[view] > 0;
}

WindowOpenViews &WindowOpenViews::instance()
{
    static WindowOpenViews views;
    return views;
}
