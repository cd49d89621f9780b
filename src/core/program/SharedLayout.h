#pragma once
#include <QtGlobal>

// One layout of the controls the program-common, layer and organ windows share stands at a time,
// for every channel: the normal one (the tables' start) or the organ one.
namespace New_ProgramModule {

inline bool Initialize_QMSLAY_STD_OK = false;
inline bool Initialize_QMSLAY_Qrn_OK = false;

// Set by the first layout applied, normal or organ: from then on "Key Map 1" takes key maps up to
// 999 only (the organ layout's tone-wheel key map, the normal layout's own range), while the
// start-up table's 5120 stands until a layout runs. The control tables' build clears it.
inline bool KeyMap1Narrowed = false;
inline constexpr qint64 kNarrowedKeyMap1Max = 999;

// Whether the normal layout stands as a layout laid it, over the organ one. The start-up table is
// the normal layout too, and the first normal program lays nothing anew: until an organ program
// has come and gone, the pedals the organ window shares keep their start-up places.
inline bool NormalLayoutLaid()
{
    return Initialize_QMSLAY_STD_OK && KeyMap1Narrowed;
}

// What a new layout changes on the drawn controls; the GUI's control tables register it with the
// ViewRegistry as they are made. Without drawn controls a layout changes only the flags above.
class SharedControlsView
{
public:
    virtual ~SharedControlsView() = default;
    // Re-lays the shared controls for an organ program (true) or a normal one (false).
    virtual void LayOut(bool organ) = 0;
};

// Puts the normal (organ) layout in force unless it stands already.
void Initialize_QMSLAY_STD();
void Initialize_QMSLAY_Qrn();

}  // namespace New_ProgramModule
