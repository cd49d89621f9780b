/*
 * Feeds keys to Win_Key_Down and checks where they go: code 27 closes the window, codes 30 and 13
 * reach the active control, and ordinary keys are counted as played on the piano. The active
 * control and the MACX flag are globals, so the tests clear or restore them at the end.
 */
#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include "app/MacModule.h"
#include "params/ProgramControlTables.h"
#include "params/Win_Key_Down.h"
#include "performance/Key_Piano_Module.h"

namespace {

class RecordingControl : public QmSVirPRGCont
{
public:
    bool EH_KeyDown(qint64 first, qint64 second, const QByteArray &key) override
    {
        // Records both numbers and the code of the key's first byte. Going through uchar keeps
        // codes above 127 positive, and front needs a key that is not empty.
        keys.append(QStringLiteral("%1 %2 %3").arg(first).arg(second).arg(int(uchar(key.front()))));
        return true;
    }
    QStringList keys;
};

}  // namespace

TEST(WindowKeyDown, EscapeClosesArrowsDriveTheControlOtherKeysPlay)
{
    RecordingControl control;
    New_ProgramModule::STSACT = &control;
    QWidget window;
    window.show();

    const qint64 played = Key_Piano_Module::KeysPlayed;
    EXPECT_TRUE(Win_Manage_Module::Win_Key_Down(&window, 3, 7, QByteArray(1, 30)));
    EXPECT_TRUE(Win_Manage_Module::Win_Key_Down(&window, 3, 7, QByteArray(1, 13)));
    EXPECT_EQ(control.keys, (QStringList{"3 7 30", "3 7 13"}));
    EXPECT_TRUE(window.isVisible());

    EXPECT_TRUE(Win_Manage_Module::Win_Key_Down(&window, 0, 0, "a"));
    EXPECT_TRUE(Win_Manage_Module::Win_Key_Down(&window, 0, 0, ""));
    // The count rises by two because the empty key is counted as played as well.
    EXPECT_EQ(Key_Piano_Module::KeysPlayed, played + 2);
    EXPECT_TRUE(window.isVisible());

    EXPECT_TRUE(Win_Manage_Module::Win_Key_Down(&window, 0, 0, QByteArray(1, 27)));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(Key_Piano_Module::KeysPlayed, played + 2);

    // The control is a local, so the global must let go of it before the test ends. With no
    // control set, code 28 is still reported as handled.
    New_ProgramModule::STSACT = nullptr;
    EXPECT_TRUE(Win_Manage_Module::Win_Key_Down(&window, 0, 0, QByteArray(1, 28)));
}

TEST(WindowKeyDown, CommandWClosesTheWindowAndTheKeyStillReachesThePiano)
{
    const bool macx = MacModule::MACX;
    struct Case
    {
        bool macx;
        bool closes;
    };
    for (const Case c : { Case { true, true }, Case { false, false } }) {
        SCOPED_TRACE(c.macx);
        MacModule::MACX = c.macx;
        QWidget window;
        window.show();
        const qint64 played = Key_Piano_Module::KeysPlayed;
        // Qt reports the Command key as ControlModifier on macOS.
        QKeyEvent commandW(QEvent::KeyPress, Qt::Key_W, Qt::ControlModifier, QStringLiteral("w"));
        EXPECT_TRUE(Win_Manage_Module::Win_Key_Down(&window, 0, 0, &commandW));
        EXPECT_EQ(window.isVisible(), !c.closes);
        EXPECT_EQ(Key_Piano_Module::KeysPlayed, played + 1);
    }
    MacModule::MACX = macx;
}
