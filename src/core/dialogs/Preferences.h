#pragma once
#include <QtGlobal>
#include <optional>

// How the preference rows of the Preferences window map to the values the drawn controls read
// (the entries of Win_Manage_Module::Pref_Control and Pref_StartUp). The window keeps nothing of
// its own: it shows these rows and stores these values at once.
namespace Preferences {

// The drop-down lists, numbered as the window numbers them: the three of the editor controls,
// stored in Pref_Control at their number.
enum class Combo { Wheel = 0, Resolution = 1, Knob = 2 };
// The two tick boxes, numbered as the window numbers them.
enum class Box { CheckUsb = 1, PromptOnExit = 2 };

// The row a list shows for a stored value; -1 where no row stands for it.
int RowOf(Combo combo, qint64 stored);
// The value a chosen row stores; none for a row below 0 (text typed that is no row).
std::optional<qint64> ValueOf(Combo combo, int row);

bool TickedOf(Box box, qint64 stored);
qint64 ValueOf(Box box, bool ticked);

}  // namespace Preferences
