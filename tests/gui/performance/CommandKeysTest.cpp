#include <QKeyEvent>
#include <QPointer>
#include <QTest>

#include "PerformanceFixture.h"
#include "app/AboutWin.h"
#include "performance/StatWin.h"

namespace {

// Records what reaches the parameter control under the pointer.
class RecordingControl : public QmSVirPRGCont
{
public:
    bool EH_KeyDown(qint64, qint64, const QByteArray &key) override
    {
        codes.append(key.isEmpty() ? 0 : int(uchar(key.front())));
        return true;
    }
    QList<int> codes;
};

// A key as this platform's keyboard delivers it to the window: the toolkit's key, the modifiers
// and the text, which for Control and a printable key is the control character the keyboard
// makes of it (Control+W 17h).
struct Press
{
    Qt::Key key;
    Qt::KeyboardModifiers held;
    const char *text;
};

}  // namespace

class WindowCommandKeys : public PerformanceTest
{
protected:
    static void type(QWidget &w, const Press &p)
    {
        // The press may close the window and end it: the release goes only to one still standing.
        const QPointer<QWindow> window = w.windowHandle();
        const QString text = QString::fromLatin1(p.text);
        QTest::sendKeyEvent(QTest::Press, window, p.key, text, p.held);
        if (window)
            QTest::sendKeyEvent(QTest::Release, window, p.key, text, p.held);
    }
};

// Command is the toolkit's Control here. A window closes at Command+W as the keyboard delivers
// it, and every key held with Command reads as its own character: it plays the piano as that
// character and is not taken for the Escape, Return or Enter its control character resembles.
TEST_F(WindowCommandKeys, AKeyHeldWithCommandReadsAsItsOwnCharacter)
{
    ASSERT_TRUE(MacModule::MACX);  // this platform's own value: true everywhere but Windows
    struct Window
    {
        const char *name;
        QWidget *(*open)();
    };
    const Window windows[] = {
        { "AboutWin", [] { return static_cast<QWidget *>(&AboutWin()); } },
        { "StatWin", [] { return static_cast<QWidget *>(&StatWin::Instance()); } },
    };
    struct Case
    {
        const char *name;
        Press press;
        bool closes;
        QStringList sent;
        QList<int> toControl;
    };
    const Case cases[] = {
        { "Command+W", { Qt::Key_W, Qt::ControlModifier, "\x17" }, true, {}, {} },
        { "Command+Shift+W", { Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier, "\x17" }, true, {}, {} },
        { "Command+W as the toolkit's tests type it", { Qt::Key_W, Qt::ControlModifier, "w" }, true, {}, {} },
        { "Command+Z plays z and its release ends it", { Qt::Key_Z, Qt::ControlModifier, "\x1a" }, false,
          { "90 3C 64", "80 3C 64" }, {} },
        { "Command+M plays m, no Return", { Qt::Key_M, Qt::ControlModifier, "\r" }, false,
          { "90 47 64", "80 47 64" }, {} },
        { "Command+C is no Enter", { Qt::Key_C, Qt::ControlModifier, "\x03" }, false, { "90 40 64", "80 40 64" }, {} },
        { "Command+3 is no Escape", { Qt::Key_3, Qt::ControlModifier, "\x1b" }, false, {}, {} },
        { "Command+[ is no Escape", { Qt::Key_BracketLeft, Qt::ControlModifier, "\x1b" }, false, {}, {} },
        { "Command+Escape closes once", { Qt::Key_Escape, Qt::ControlModifier, "\x1b" }, true, {}, {} },
        { "Command+Return stays Return", { Qt::Key_Return, Qt::ControlModifier, "\r" }, false, {}, { 13 } },
        { "z", { Qt::Key_Z, Qt::NoModifier, "z" }, false, { "90 3C 64", "80 3C 64" }, {} },
        { "w", { Qt::Key_W, Qt::NoModifier, "w" }, false, {}, {} },
        { "Escape", { Qt::Key_Escape, Qt::NoModifier, "\x1b" }, true, {}, {} },
        { "Return", { Qt::Key_Return, Qt::NoModifier, "\r" }, false, {}, { 13 } },
    };
    for (const Window &win : windows) {
        for (const Case &c : cases) {
            SCOPED_TRACE(QStringLiteral("%1: %2").arg(QLatin1String(win.name), QLatin1String(c.name)).toStdString());
            RecordingControl control;
            New_ProgramModule::STSACT = &control;
            QPointer<QWidget> w = win.open();
            w->show();
            w->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(w));
            sent();
            const qint64 played = Key_Piano_Module::KeysPlayed;
            type(*w, c.press);
            EXPECT_EQ(w && w->isVisible(), !c.closes);
            EXPECT_EQ(sent(), c.sent);
            EXPECT_EQ(control.codes, c.toControl);
            // Command+W goes on to the piano after closing, as every key but Escape and Return does;
            // the modifier keys, pressed first, reach it as keys of their own that type nothing.
            const bool piano = c.press.key != Qt::Key_Escape && c.press.key != Qt::Key_Return;
            const int modifierKeys = int(c.press.held.testFlag(Qt::ControlModifier)) + int(c.press.held.testFlag(Qt::ShiftModifier));
            EXPECT_EQ(Key_Piano_Module::KeysPlayed, played + modifierKeys + (piano ? 1 : 0));
            if (w)
                w->close();
            New_ProgramModule::STSACT = nullptr;
        }
    }
}
