#include <gtest/gtest.h>

#include "controls/ControlInput.h"

// The secondary click is the right button everywhere; Control-click stands for it only on macOS,
// where Qt reports Control as Meta. Elsewhere Meta is the system key and changes no click.
TEST(ControlInput, OnlyTheSecondaryClickIsContextual)
{
    struct Case { Qt::MouseButton button; Qt::KeyboardModifiers modifiers; bool contextual; };
#ifdef Q_OS_MACOS
    constexpr bool controlClick = true;
#else
    constexpr bool controlClick = false;
#endif
    const Case cases[] = {
        { Qt::RightButton, Qt::NoModifier, true },
        { Qt::RightButton, Qt::ShiftModifier, true },
        { Qt::LeftButton, Qt::NoModifier, false },
        { Qt::LeftButton, Qt::MetaModifier, controlClick },
        { Qt::LeftButton, Qt::ControlModifier, false },
        { Qt::MiddleButton, Qt::MetaModifier, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.button) << " " << int(c.modifiers));
        EXPECT_EQ(ControlInput::IsContextualPress(c.button, c.modifiers), c.contextual);
    }
}
