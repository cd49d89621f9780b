/*
 * Answers the window's questions from plain numbers and a table passed in, keeping no state of its
 * own. The layout and grid functions are pure arithmetic on pixels, and the list functions only
 * read the table. The Get_Program_FX functions are the ones that change it: two of them take the
 * chain IDs from a program object and hand them to the third, which reads each chain's info block
 * from the store and has the table decode it.
 */
#include "VPTWindowRules.h"

#include "VPTClass.h"
#include "app/Declaration_Module.h"
#include "model/ObjFXChainClass.h"
#include "model/ObjProgramClass.h"
#include "model/VyxClass.h"
#include "model/VyxProgClass.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace VPTWindowRules {

QString Title(qint64 id, const QByteArray &name)
{
    const QString trimmed = QString::fromLatin1(name).trimmed();
    if (id == 0)
        return QStringLiteral("Vitrual Parameter Table:  (%1)").arg(trimmed);
    // ID 7 reads 0007. The name is filled in last, so a "%1" inside it is not taken as the place
    // for the ID.
    return QStringLiteral("Vitrual Parameter Table:  (%1 %2)").arg(id, 4, 10, QLatin1Char('0')).arg(trimmed);
}

QString GetHEX(const QByteArray &block)
{
    QString out;
    for (int i = 0; i < block.size(); ++i)
        out += QStringLiteral("%1      %2\n").arg(i).arg(uchar(block[i]), 0, 16).toUpper();
    return out;
}

WriteAction WriteFor(qint64 programId)
{
    if (programId == 0)
        return WriteAction::KeepInBuffer;
    if (programId < 0 || programId > 2047)
        return WriteAction::Refuse;
    // Only 1 to 2047 get here, since 0 and the IDs out of range are handled above: 1023 goes to
    // the dialog, 1024 is stored in place.
    return programId < 1024 ? WriteAction::SendThenDialog : WriteAction::StoreInPlace;
}

Layout LayoutFor(int width, int height)
{
    const int barTop = height - kBarHeight;
    // A window of 800 by 600 gives a bar at 560, the side bar at 599 and a grid 560 - 23 - 10 =
    // 527 high.
    return { barTop, width - kDBarWidth, barTop - kGridTop - 10 };
}

int FrameLeft(int width, int frameWidth)
{
    // A panel narrower than the frame gives a negative left: 600 against 618 gives -9.
    return int((double(width) - double(frameWidth)) / 2.0);
}

bool InsideFrame(int left, int top, int width, int height, int x, int y)
{
    return left < x && x < left + width && top < y && y < top + height;
}

int PanelGridHeight(qint64 rows, int rowHeight)
{
    return int(qMin<qint64>(rows, 16) * rowHeight);
}

// With widths 0, 40 and 360 the right edges are 0, 40 and 400: x = 40 gives column 1, x = 41
// column 2. Beyond the last edge the result equals the number of widths, which is no column's
// index.
int ContextColumn(const QList<qint64> &widths, qint64 x)
{
    int column = 0;
    qint64 edge = 0;
    for (qint64 w : widths) {
        edge += w;
        if (edge < x)
            ++column;
    }
    return column;
}

int ColumnInside(const QList<qint64> &lefts, const QList<qint64> &widths, qint64 x)
{
    // A column of width 0 can never match, as both edges are excluded.
    for (int k = 0; k < widths.size() && k < lefts.size(); ++k)
        if (lefts[k] < x && x < lefts[k] + widths[k])
            return k;
    return -1;
}

CellPoint CellAt(qint64 indexTop, qint64 rowHeight, qint64 columnLeft, qint64 x, qint64 y)
{
    // The row height must not be 0. With height 36 and top row 5, y = 80 falls in slot 2: row 7, 8
    // pixels down.
    const qint64 slot = y / rowHeight;
    return { indexTop + slot, x - columnLeft, y - rowHeight * slot };
}

QList<int> RowLines(qint64 rows, int rowHeight, int ph)
{
    QList<int> lines;
    // The slot cut by the lower edge still gets its line: height 36, ph 100 and ten rows give 36,
    // 72 and 108. With no rows, last is -1 and the list stays empty.
    const qint64 last = qMin<qint64>(ph / rowHeight, rows - 1);
    for (qint64 j = 0; j <= last; ++j)
        lines << int(rowHeight * (j + 1));
    return lines;
}

bool SliderRowTakes(const VPTClass &table, qint64 row)
{
    return row >= 0 && row < table.Item_Count_VP && row < VPTClass::kValueEntries;
}

// Searches the info pages in the same order as Description_Info, so the index belongs to the text
// shown. The row is checked against the slots, not against the table's count.
qint64 DescribingEntry(const VPTClass &table, qint64 row)
{
    if (table.Item_Count_VP == 0 || row < 0 || row >= VPTClass::kSlots)
        return -1;
    const qint64 control = table.vp_control_id[size_t(row)];
    const qint64 count = qMin<qint64>(table.Item_Count_IP, VPTClass::kSlots);
    for (qint64 k = 0; k < count; ++k)
        if (table.ip_Cnt_No[size_t(k)] == control)
            return k;
    return -1;
}

QList<qint64> AvailableControls(const VPTClass &table)
{
    QList<qint64> out;
    for (qint64 n = 1; n <= 126; ++n)
        if (table.NotAlreadyExist_Cntr_IP(n))
            out << n;
    return out;
}

// A const at namespace scope is local to its file by default; the extern declaration in the
// included header is what lets other files link to this one.
const std::array<int, 39> kModRows { 17, 9, 86, 91, 98, 103, 83, 14, 136, 137, 138, 139, 112, 116, 113, 117,
    114, 118, 115, 119, 282, 212, 222, 404, 504, 604, 704, 217, 227, 409, 509, 609, 709, 214, 224, 406, 506,
    606, 706 };

void Get_Program_FX(VPTClass &table, qint64 insert, qint64 aux1, qint64 aux2)
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    // A chain ID the store has no room for is a chain with no control info, not a reason to keep
    // the window from opening.
    auto info = [store](qint64 id) {
        // An empty block makes the decoder set that chain's count to 0, so its former entries are
        // no longer found.
        if (!store || id >= VyxClass::kChainEntries)
            return QByteArray();
        const QByteArray block = store->FXXChain(int(id)).GET_INFO();
        return QByteArray(block.constData(), block.size());
    };
    // A skipped chain is not decoded at all, so its list keeps what it held before the call.
    if (insert > 0)
        table.Decode_FX_INS(info(insert));
    if (aux1 > 0)
        table.Decode_FX_AUX1(info(aux1));
    if (aux2 > 0)
        table.Decode_FX_AUX2(info(aux2));
}

void Get_Program_FX_obj(VPTClass &table, const ObjProgramClass &program)
{
    // Common parameters 84, 96 and 108 are passed as the insert, aux 1 and aux 2 chain IDs, in the
    // order the parameters expect.
    Get_Program_FX(
        table, program.PAR_GET_Common(84), program.PAR_GET_Common(96), program.PAR_GET_Common(108));
}

void Get_Program_FX_Prg(VPTClass &table, const VyxProgClass &program)
{
    Get_Program_FX(table, program.ID_Insert, program.ID_Aux1, program.ID_Aux2);
}

}  // namespace VPTWindowRules
