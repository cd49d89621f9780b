#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>

class VPTClass;
class ObjProgramClass;
class VyxProgClass;

// The rules of the virtual parameter table window that need no window: its title, what "Write"
// does for a program ID, where its bars, grid and overlay frames go, how its drawn grid maps a
// press to a row and column, the lists its two panels show, and the FX control info it gathers.
namespace VPTWindowRules {

// --- title and listing
// "Vitrual Parameter Table:  (" name ")" for a channel's buffer (id 0); a stored program shows
// its ID as at least four digits before the name. The name is trimmed.
QString Title(qint64 id, const QByteArray &name);
// One line per byte: its index, six spaces, its value in hex (no leading zeros), a line end.
QString GetHEX(const QByteArray &block);

// --- "Write"
enum class WriteAction {
    KeepInBuffer,  // a channel's buffer: the edited blocks are collected into it, nothing is sent
    SendThenDialog,  // to the channel's edit buffer, then the write-program dialog picks the ID
    StoreInPlace,  // straight into the user program
    Refuse,  // no program the instrument has
};
// ID 0 (a channel's buffer) only collects the blocks; factory IDs 1-1023 go through the edit
// buffer; 1024-2047 are user programs written in place; anything else is refused.
WriteAction WriteFor(qint64 programId);
// A program common block shorter than this cannot be sent back.
inline constexpr int kMinCommon = 50;

// --- form and layout
inline constexpr int kBarHeight = 40;
inline constexpr int kGridTop = 23;
inline constexpr int kDBarWidth = 201;
inline constexpr int kFrameWidth = 618;
struct Layout
{
    int barTop;
    int dBarLeft;
    int gridHeight;
};
Layout LayoutFor(int width, int height);
// The overlay frame's left in a panel `width` wide: trunc((width - frame) / 2).
int FrameLeft(int width, int frameWidth = kFrameWidth);
// Inside the frame, strict on all four sides.
bool InsideFrame(int left, int top, int width, int height, int x, int y);
// A panel grid of `rows` rows: at most 16 rows high.
int PanelGridHeight(qint64 rows, int rowHeight);

// --- the drawn grid
inline constexpr int kColumns = 9;
inline constexpr std::array<int, kColumns> kColumnWidths { 0, 40, 360, 85, 100, 50, 200, 0, 0 };
inline constexpr int kSliderColumn = 6;
inline constexpr int kRowHeight = 36;
inline constexpr int kLaneWidth = 18;
// The column a contextual press at x names: how many right edges lie left of x.
int ContextColumn(const QList<qint64> &widths, qint64 x);
// The column whose inside (both edges excluded) holds x, or -1.
int ColumnInside(const QList<qint64> &lefts, const QList<qint64> &widths, qint64 x);
struct CellPoint
{
    qint64 row;
    qint64 x;
    qint64 y;
};
// Where a press at (x, y) falls within its cell, counted from the top row shown.
CellPoint CellAt(qint64 indexTop, qint64 rowHeight, qint64 columnLeft, qint64 x, qint64 y);
// The y of each horizontal grid line for the slots of a grid ph high showing `rows` rows.
QList<int> RowLines(qint64 rows, int rowHeight, int ph);
// A slider press on row `row` reaches a control only when the table has that row and a control
// (rows 0-100) stands behind it.
bool SliderRowTakes(const VPTClass &table, qint64 row);
// The info entry whose text the row shows as its description (the first naming the row's
// control), or -1 when the row's description is empty or comes from an FX chain's control info.
qint64 DescribingEntry(const VPTClass &table, qint64 row);

// --- the panels
// Control sources 1-126 that no info entry of the table uses yet.
QList<qint64> AvailableControls(const VPTClass &table);
// The 39 modulation targets in the order the modulation grid lists them.
extern const std::array<int, 39> kModRows;

// --- FX control info
// The control info of the program's insert, aux 1 and aux 2 chains into the table, in that order;
// a chain ID of 0 or below is skipped, one past the store's range gives that chain no entries.
void Get_Program_FX(VPTClass &table, qint64 insert, qint64 aux1, qint64 aux2);
void Get_Program_FX_obj(VPTClass &table, const ObjProgramClass &program);
void Get_Program_FX_Prg(VPTClass &table, const VyxProgClass &program);

}  // namespace VPTWindowRules
