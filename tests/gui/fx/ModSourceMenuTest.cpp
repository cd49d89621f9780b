/*
 * Drives the modulation source menu without a user and checks the number each choice returns. The
 * picker holds one scripted answer per popup, and each call to PopMenuModFX uses the next, so the
 * answers and the expectations must stay in the same order. The picker also records the entries
 * shown, which are compared at the end.
 */
#include <gtest/gtest.h>

#include "fx/FX_Fun_Module_Menus.h"
#include "gui/controls/ControlTestSupport.h"
#include "gui/params/MenuPicker.h"

namespace {

QAction *byText(QMenu &menu, const QString &submenu, const QString &item)
{
    // Searches one level deep and needs exact texts; a top-level entry without a submenu is passed
    // over even if its text matches.
    for (QAction *a : menu.actions())
        if (a->menu() && a->text() == submenu)
            for (QAction *i : a->menu()->actions())
                if (i->text() == item)
                    return i;
    return nullptr;
}

}  // namespace

// The source menu pops up with its groups; a choice gives the source's number, a dismissal 999.
TEST(ModSourceMenu, PicksAndDismisses)
{
    MenuPicker picker;
    picker.picks = {
        [](QMenu &m) {
            m.adjustSize();
            ControlTestSupport::SaveScreenshot(m, QStringLiteral("fx_modulation_source_menu"));
            // Positions count from zero: 1 is ON, 2 is the WHEEL submenu.
            if (QAction *wheel = MenuPicker::at(m, 2); wheel && wheel->menu()) {
                wheel->menu()->adjustSize();
                ControlTestSupport::SaveScreenshot(
                    *wheel->menu(), QStringLiteral("fx_modulation_source_menu_wheel"));
            }
            return byText(m, QStringLiteral("WHEEL"), QStringLiteral("Data + Mpr"));
        },
        [](QMenu &m) { return byText(m, QStringLiteral("CONTROLLERS"), QStringLiteral("Data+MP")); },
        [](QMenu &m) { return byText(m, QStringLiteral("MIDI"), QStringLiteral("MIDI 3")); },
        [](QMenu &m) { return MenuPicker::at(m, 1); }, nullptr,
        [](QMenu &m) { return MenuPicker::at(m, 2); },  // a submenu's own entry chooses nothing
    };
    EXPECT_EQ(FX_Fun_Module::PopMenuModFX(100, 100), 41);
    EXPECT_EQ(FX_Fun_Module::PopMenuModFX(100, 100), 117);
    EXPECT_EQ(FX_Fun_Module::PopMenuModFX(100, 100), 3);
    EXPECT_EQ(FX_Fun_Module::PopMenuModFX(100, 100), 127);
    // The null fifth answer is the dismissal; the sixth picks WHEEL itself, and both give 999.
    EXPECT_EQ(FX_Fun_Module::PopMenuModFX(100, 100), 999);
    EXPECT_EQ(FX_Fun_Module::PopMenuModFX(100, 100), 999);
    // Stops here on a wrong count, so shown[0] below is not read from an empty list.
    ASSERT_EQ(picker.shown.size(), 6u);
    // A trailing slash marks a submenu, whose own text has none.
    const QStringList expected = { "OFF", "ON", "WHEEL/", "PEDAL/", "GEN. PURP. CONTROLS/", "KEY / NOTE/",
        "CONTROLLERS/", "VELOCITY/", "PRESSURE/", "RANDOM/", "ENVELOPE/", "LFO/", "FUNCTIONS/", "CLOCK/",
        "MIDI/", "G Phase 1", "G Phase 2", "V Trig 1", "V Trig 2", "Atk State", "Roll Off", "Breath+Foot" };
    EXPECT_EQ(picker.shown[0], expected);
}
