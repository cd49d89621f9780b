#pragma once
#include <QtGlobal>

// One open flag per window, by the system's names: 1 while the window is open (set by its open
// event, cleared by its close). Only the windows and their tests read them; the core asks
// whether a view is open through OpenViews, which WindowOpenViews answers from these flags.
namespace WindowFlags {

inline qint64 ALG_Win = 0, ALGBank_Win = 0, CCSliders_Win = 0, Fun_Win = 0;
inline qint64 FXALFO_Win = 0, FXFUNWin_Win = 0, FXMODWin_Win = 0, FXMore_Win = 0, FXSelect_Win = 0;
inline qint64 FXSelectPstID_Win = 0, FXWin_Win = 0;
inline bool QrnWin_win = false;
inline qint64 KeyMSel_win = 0, KeyZones_Win = 0, LayMix_Win = 0, LAYR_Win = 0, LFAVORG_Win = 0;
inline qint64 LRARR_Win = 0, LRMake_Win = 0, Master_AFX_win = 0, MasterEQCOMP_Win = 0;
inline qint64 MasterMid_Win = 0, MasterTab_Win = 0, MixerP_Win = 0, Mod_Win = 0, NoteCatch_Win = 0;
inline qint64 PatIntEdit_win = 0, PatShiftEdit_win = 0, PatVelEdit_win = 0, PercWin_Win = 0;
inline qint64 PrgCOMM_Win = 0, ProgProp_Win = 0, Setup_AFX_win = 0, Setup_Win = 0;
inline qint64 SetupEQCOMP_Win = 0, SetupSel_Win = 0, Slid_Win = 0, SongSelect_Win = 0;
inline qint64 VeloCatch_Win = 0, VinfoP_Win = 0, WhatPlay_Win = 0, WinCopyFXBox_Win = 0;
inline qint64 WinCopyLayer_Win = 0, WinCopyZone_Win = 0, WriteAlg_Win = 0;
// The virtual piano window; while it is open the piano plays what comes in on its channel.
inline qint64 VPiano_Win = 0;

}  // namespace WindowFlags
