#pragma once

#include "protocol/ObjectKinds.h"

// The small kinds a window writes whole under a typed name, with the word their messages name
// them by.
struct WrittenKind
{
    int kind;
    const char *word;
};

inline constexpr WrittenKind kWrittenKinds[] = {
    { ObjectKinds::kSong, "Song" },
    { ObjectKinds::kKeyMap, "Keymap" },
    { ObjectKinds::kSample, "Sample data" },
    { ObjectKinds::kShiftPattern, "Shift Pattern" },
    { ObjectKinds::kVelocityPattern, "Velocity Pattern" },
    { ObjectKinds::kIntonation, "Intonation Table" },
};
