#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

// What the FX chain selector window shows and where, without the window: its title for a place,
// its send knob, its list views, the stored chains they list and its layout at a size.
namespace FXSelectRules {

// "Program Chn: 3  Select FX Chain for Aux 1", "Layer: 5  Select FX Chain for Insert",
// "Multi AUX 1 Override", ...; "Select FX Chain" for a context that names no place.
QString Title(qint64 context, qint64 channel, qint64 layer);

// The program-common send level shown beside the list: 86 for Aux 1, 87 for Aux 2, else 0.
int SendKnobParameter(qint64 context);

// The views the view button steps through: 0 the stored chains by ID, 1 by name, 2 every ID.
struct GridView
{
    const char *heading;  // "Found:", "Sorted A...Z:", "All FX:"
    const char *button;  // the view button's caption afterwards: the view it leads to
    qint64 next;  // GridMode afterwards
    bool stored;  // lists the stored chains (false: every ID in grid mode 0)
    bool byName;
};
std::optional<GridView> View(qint64 code);

// The IDs of the chains the store holds, ascending, or by name (equal names by ID): the IDs the
// object lists walk for FX chains (1-5120), so a chain above them shows only among every ID.
QList<qint64> StoredChains(bool byName);
// The number of FX chain IDs: the rows of "All FX:".
qint64 AllChains();

// The window's layout at height h: the list shows whole 20-pixel rows under its heading.
struct Layout
{
    int listHeight;
    int exitTop;
    int usageHeight;
};
inline constexpr int kListTop = 46;
inline constexpr int kWidth = 700, kHeight = 464;
Layout ResizeMe(int h);

// Top of box button i (0-15) of the box column.
int BoxButtonTop(int i);

// The usage panel's layout at height h.
struct UsageLayout
{
    int buttonTop;
    int barTop;
    int textHeight;
};
UsageLayout UsageResize(int h);

// Line 0 of the window's display: the ID, three blanks and the stored chain's name.
QString ChainLine(qint64 id);
// A stored chain's name (empty for an ID out of range or with nothing stored).
QString ChainName(qint64 id);

}  // namespace FXSelectRules
