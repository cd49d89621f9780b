#pragma once
#include "ByteViewerWindow.h"
#include "DEBUGNRPNWindow.h"
#include "DebNRPNWindow.h"
#include "DebugWindow.h"
#include "NRPNORAMAWindow.h"
#include "NRPNSlidersWindow.h"
#include "QMSpropWindow.h"
#include "SORCWindow.h"
#include "SORWindow.h"
#include "TestHPNWindow.h"
#include "controls/SingleWindows.h"

// The developer diagnostic windows, each a single instance that is shown when built and built
// afresh after it was closed.
template <typename W> W &DevWindowOf()
{
    W &window = SingleWindow<W>();
    if (!window.WasShown())
        window.show();
    return window;
}

inline DebugWindow &Debug() { return DevWindowOf<DebugWindow>(); }
inline SORWindow &SOR() { return DevWindowOf<SORWindow>(); }
inline SORCWindow &SORC() { return DevWindowOf<SORCWindow>(); }
inline NRPNORAMAWindow &NRPNORAMA() { return DevWindowOf<NRPNORAMAWindow>(); }
inline DEBUGNRPNWindow &DEBUGNRPN() { return DevWindowOf<DEBUGNRPNWindow>(); }
inline DebNRPNWindow &DebNRPN() { return DevWindowOf<DebNRPNWindow>(); }
inline DebMstWindow &DebMst() { return DevWindowOf<DebMstWindow>(); }
inline DebFXWindow &DebFX() { return DevWindowOf<DebFXWindow>(); }
inline TestHPNWindow &TestHPN() { return DevWindowOf<TestHPNWindow>(); }
inline QMSpropWindow &QMSprop() { return DevWindowOf<QMSpropWindow>(); }
// The slider window is completed and shown by ShowMe, not by its accessor.
inline NRPNSlidersWindow &NRPNSliders() { return SingleWindow<NRPNSlidersWindow>(); }

inline void NRPNSliders_ShowMe(qint64 mode) { NRPNSliders().ShowMe(mode); }
