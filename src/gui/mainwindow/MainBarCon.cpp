/*
 * Builds the row of mode and master buttons and turns clicks into calls of the window manager or
 * the upper windows. Captions, positions and action numbers come from one table; a click passes
 * its number to SelectMode, which decides the action, while the mixer button opens its window
 * directly.
 */
#include "MainBarCon.h"

#include <QPainter>

#include "BarButtons.h"
#include "controls/Button_Class.h"
#include "controls/UpperWindows.h"
#include "shell/Win_Manage_Module.h"

namespace {

struct Row
{
    int index;
    const char *caption;
    const char *tip;
    int left;
};
// In the order they are made, so that "EQ + COMP" lies over the edge of "EFFECT".
constexpr Row kButtons[] = {
    { 0, "SETUP", "Setup Mode", 96 },
    { 1, "PROGRAM", "Program Mode", 6 },
    { 3, "MASTER", "Master Settings", 276 },
    { 4, "MIDI", "MIDI Settings", 186 },
    { 5, "EFFECT", "", 366 },
    { 6, "EQ + COMP", "", 454 },
};

}  // namespace

MainBarCon::MainBarCon(QWidget *parent)
    : QWidget(parent)
{
    resize(999, 22);
    for (const Row &r : kButtons) {
        Button_Class *b = BarButtons::Make(this,
            { QLatin1String(r.caption), QRect(r.left, 4, 90, 18), 6, 10, false, false,
                QLatin1String(r.tip) });
        ButM[size_t(r.index)] = b;
        connect(b, &Button_Class::Click, this, [this, i = r.index] { SelectMode(i); });
    }
    ButMix = BarButtons::Make(this, { QStringLiteral("MIXER"), QRect(544, 4, 90, 18), 6, 10, false });
    connect(ButMix, &Button_Class::Click, this, [] { UpperWindows::current().ShowMixer(); });
}

// Button index and mode number are crossed for the first two: SETUP has index 0 and asks for mode
// 1, PROGRAM has index 1 and asks for mode 0.
void MainBarCon::SelectMode(qint64 index)
{
    switch (index) {
    case 0:
        Win_Manage_Module::Change_Mode(1);
        break;
    case 1:
        Win_Manage_Module::Change_Mode(0);
        break;
    case 2:
        Win_Manage_Module::Change_Mode(2);
        break;
    case 3:
    case 4:
    case 5:
    case 6:
        UpperWindows::current().ShowMasterWindow(index);
        break;
    default:
        break;
    }
}

void MainBarCon::SetEnable(bool enabled)
{
    // ButM[2] is left out because the table makes no button for it and the slot stays null.
    BarButtons::SetEnable(*this, { ButMix, ButM[0], ButM[1], ButM[3], ButM[4], ButM[5], ButM[6] }, enabled);
}

void MainBarCon::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.fillRect(rect(), QColor(0x25, 0x25, 0x2C));
}
