#pragma once
#include <QtGlobal>

// One layout of the controls the program-common, layer and organ windows share stands at a time,
// for every channel: the normal one (the tables' start) or the organ one.
namespace New_ProgramModule {

inline bool Initialize_QMSLAY_STD_OK = false;
inline bool Initialize_QMSLAY_Qrn_OK = false;

// While the organ layout stands, "Key Map 1" takes the tone-wheel key maps only (0 to 999); the
// normal layout gives it its start-up range back.
inline bool KeyMap1Narrowed = false;
inline constexpr qint64 kNarrowedKeyMap1Max = 999;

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
