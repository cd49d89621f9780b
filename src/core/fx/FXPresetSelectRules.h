#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>

// What the FX preset selector shows and does, without the window: its list views, the texts of a
// preset's row and one selection, which goes to the instrument at once.
namespace FXPresetSelectRules {

inline constexpr int kKind = 151;

// The views the view button steps through: 0 the stored presets by ID, 1 by name, 2 every ID.
struct GridView
{
    const char *heading;  // "Found:", "Sorted A...Z:", "All Preset FX:"
    const char *button;  // the view button's caption afterwards: the view it leads to
    qint64 next;  // GridMode afterwards
    bool stored;  // lists the stored presets (false: every ID)
    bool byName;
};
std::optional<GridView> View(qint64 code);

// The number of FX preset IDs the selector lists (1 up to it).
qint64 AllPresets();

// Whether the store holds preset id, and its name, algorithm type code (capitals) and algorithm
// name; empty for an ID out of range or with nothing stored.
bool Stored(qint64 id);
QString Name(qint64 id);
QString AlgType(qint64 id);
QString AlgName(qint64 id);

// One choice of the list: the chain counts as changed and box `box` of chain context `context`
// takes preset id on the instrument. Returns the preset's algorithm name for the window to show.
QString SelectObject(qint64 context, qint64 box, qint64 id);

}  // namespace FXPresetSelectRules
