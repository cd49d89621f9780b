// The three row looks of the grid list and the shaded cells.
#include <QPainter>

#include "QmsGridControl.h"
#include "QtColours.h"

namespace {

// Qt refuses a pixel size of zero or less, so a size below 1 is raised to 1.
QFont rowFont(qint64 size, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(int(std::max<qint64>(size, 1)));
    font.setBold(bold);
    return font;
}

}  // namespace

// A host that has not set GetCaption gets empty cells instead of a call on an empty function,
// which would throw.
QString QmsGridControl::caption(qint64 value, qint64 column) const
{
    return GetCaption ? GetCaption(value, column) : QString();
}

// Left text position of each column: 4 pixels of margin plus the widths of the columns before it.
// Widths 40, 100 and 60 give 4, 44, 144 and 204, so the entry at Cols is the end of the last
// column. The cap of 50 columns keeps that extra entry inside the array; entries past it stay 0.
std::array<qint64, 51> QmsGridControl::columnStarts() const
{
    std::array<qint64, 51> start {};
    start[0] = 4;
    const qint64 cols = std::min<qint64>(Cols, 50);
    for (qint64 i = 1; i <= cols; ++i)
        start[size_t(i)] = start[size_t(i - 1)] + ColWidth[size_t(i - 1)];
    return start;
}

// The column number picks the base tint. It is clamped to the six rows of RGB_C, so column 7 takes
// the tint of row 5 and nothing is read past the array.
QColor QmsGridControl::shade(qint64 c, qint64 d) const
{
    const auto &base = RGB_C[size_t(std::clamp<qint64>(c, 0, 5))];
    return TintColour(base[0], base[1], base[2], d);
}

// Draws the visible rows into a picture of their own and copies it below the header. Inside the
// picture the first visible row starts at y 0, so only the final copy knows about HeadHeight.
void QmsGridControl::RePaintType(QPainter &g, qint64 type)
{
    // SFactor is the number of rows per pixel of free thumb travel: 200 rows over 400 free pixels
    // give 0.5. It is set before the size check below, so it is refreshed even when nothing can be
    // drawn.
    const double usable = double(Height - HeadHeight - ThumbHeight);
    SFactor = usable != 0 ? float(double(Rows) / usable) : 0.0f;
    const int w = int(Width - 24), h = int(Height - 1);
    if (w <= 0 || h <= 0 || RowHeight <= 0)
        return;
    QImage pic(w, h, QImage::Format_RGB32);
    pic.fill(ColorBack);
    QPainter p(&pic);
    p.fillRect(QRect(0, 0, int(ColWidth[0]), h), ColorFixBack);
    p.setPen(ColorFixFore);
    p.setFont(rowFont(TextSize, false));
    HL = false;
    // Index of the last line on screen, counting a row cut off at the bottom: h 299 and RowHeight
    // 18 give 16, so up to 17 rows. An empty grid gives -1 and the loop does not run.
    const qint64 n = std::min<qint64>(h / RowHeight, Rows - 1);
    const auto start = columnStarts();
    const qint64 cols = std::min<qint64>(Cols, 50);

    for (qint64 j = 0; j <= n; ++j) {
        const qint64 r = j + IndexTop;
        if (r > Rows - 1)
            break;
        const qint64 v = RowValue(r);
        // y is the text baseline, 14 pixels below the row's top. The cell painters take this
        // baseline and work back to the top from it.
        const qint64 y0 = j * RowHeight, y = y0 + 14;
        const bool current = r == Row;
        if (current)
            HL = true;
        if (type == 0) {
            // Column 0 has to come first: for the current row it fills the selection band across
            // the full width, which would cover texts already drawn.
            DrawRow0(p, 0, v, start[0], y, current);
            DrawRow0(p, 1, v, start[1], y, current);
            if (Cols > 2)
                DrawRow0(p, 2, v, start[2], y, current);
        } else if (type == 1) {
            DrawRow0(p, 0, v, start[0], y, current);
            for (qint64 c = 1; c < cols && v >= 0; ++c) {
                // The current row asks the host for its GetPicDn pictures, other rows for
                // GetPicUp. A missing callback leaves the cells with the background or selection
                // band.
                const auto &source = current ? GetPicDn : GetPicUp;
                if (source)
                    p.drawImage(int(start[size_t(c)]), int(y0), source(v, c));
            }
        } else {
            // Only this look shows a multiple selection; the two others mark the current row
            // alone.
            const bool selected = current || ((MultiSelectON || TryOnce) && isSelected(r));
            DrawRow0(p, 0, v, start[0], y, selected);
            for (qint64 c = 1; c < cols; ++c)
                DrawRow2(p, c, v, start[size_t(c)], y, selected);
        }
    }

    p.setPen(ColorGrid);
    p.setBrush(Qt::NoBrush);
    if (type == 0 || type == 1) {
        // The sum starts after column 0, so lines stand at the right edges of columns 1 and up:
        // widths 40, 100 and 60 give lines at 140 and 200.
        qint64 s = ColWidth[0];
        for (qint64 k = 1; k < cols; ++k) {
            s += ColWidth[size_t(k)];
            p.drawLine(int(s), 0, int(s), h);
        }
        p.drawRect(0, 0, w - 1, h - 1);
        for (qint64 l = 0; l <= n; ++l)
            p.drawLine(0, int((l + 1) * RowHeight), w, int((l + 1) * RowHeight));
    } else {
        // The shaded cells bring their own edges, so frame and row lines stay within the number
        // column.
        p.drawRect(0, 0, int(ColWidth[0]) - 1, h - 1);
        for (qint64 l = 0; l <= n; ++l)
            p.drawLine(0, int((l + 1) * RowHeight), int(ColWidth[0]), int((l + 1) * RowHeight));
    }
    // The painter must be finished with the picture before the picture is drawn elsewhere.
    p.end();
    g.drawImage(3, int(HeadHeight), pic);
}

// Looks for the first visible row whose RowValue equals value and writes its three texts over what
// is already on g. Nothing is drawn if the value is scrolled out of sight. Only the current row
// gets its background filled first.
void QmsGridControl::PaintRow(QPainter &g, qint64 value)
{
    const double usable = double(Height - HeadHeight - ThumbHeight);
    SFactor = usable != 0 ? float(double(Rows) / usable) : 0.0f;
    HL = false;
    if (RowHeight <= 0)
        return;
    g.setPen(ColorFixFore);
    g.setFont(rowFont(TextSize, false));
    const auto start = columnStarts();
    const qint64 n = std::min<qint64>((Height - 1) / RowHeight, Rows - 1);
    for (qint64 j = 0; j <= n; ++j) {
        const qint64 r = j + IndexTop;
        if (r > Rows - 1)
            return;
        if (RowValue(r) != value)
            continue;
        // Same baseline as in RePaintType, moved down by HeadHeight because this draws on the
        // control and not in the rows picture. The 3 added to each text's x stands for that
        // picture's left offset.
        const qint64 y = j * RowHeight + 14 + HeadHeight;
        const bool current = r == Row;
        if (current) {
            HL = true;
            const qint64 right = start[size_t(std::clamp<qint64>(Cols, 0, 50))];
            g.fillRect(QRect(3, int(y - 13), int(right - 12), int(RowHeight - 1)), ColorSel);
        }
        if (value >= 0) {
            g.setFont(rowFont(TextSize, current));
            const QColor colours[3] = { ColorFixFore, ColorFore, ColorForeCatM };
            for (qint64 c = 0; c < 3; ++c) {
                g.setPen(colours[c]);
                g.drawText(QPointF(double(start[size_t(c)] + 3), double(y)), caption(value, c));
            }
            g.setFont(rowFont(TextSize, false));
        }
        return;
    }
}

// Draws one text cell at baseline y. Column 0 also paints the selection band, even for a negative
// value, which has no text. The band starts one pixel below the row's top (y - 13), so it leaves
// the grid line there visible.
void QmsGridControl::DrawRow0(QPainter &g, qint64 column, qint64 value, qint64 x, qint64 y, bool selected)
{
    QColor colour;
    switch (column) {
    case 0:
        if (selected)
            g.fillRect(QRect(0, int(y - 13), int(Width), int(RowHeight - 1)), ColorSel);
        colour = ColorFixFore;
        break;
    case 1:
        colour = ColorFore;
        break;
    case 2:
        colour = ColorForeCatM;
        break;
    default:
        return;
    }
    if (value < 0)
        return;
    g.setPen(colour);
    g.setFont(rowFont(TextSize, selected));
    g.drawText(QPointF(double(x), double(y)), caption(value, column));
    g.setFont(rowFont(TextSize, false));
}

// Draws a shaded cell with its text. x - 4 and y - 14 undo the margin and baseline offset and give
// the cell's corner: a text at 44, 14 belongs to a cell at 40, 0. A negative value still gets its
// face, without text.
void QmsGridControl::DrawRow2(QPainter &g, qint64 column, qint64 value, qint64 x, qint64 y, bool selected)
{
    if (column != 1 && column != 2)
        return;
    if (selected)
        PicDn(g, column, x - 4, y - 14, ColWidth[size_t(column)], RowHeight);
    else
        PicUp(g, column, x - 4, y - 14, ColWidth[size_t(column)], RowHeight);
    if (value < 0)
        return;
    if (column == 1)
        g.setPen(selected ? ColorForeSel : ColorFore);
    else
        g.setPen(ColorForeCatM);
    g.setFont(rowFont(TextSize, selected));
    g.drawText(QPointF(double(x + 2), double(y)), caption(value, column));
    g.setFont(rowFont(TextSize, false));
}

// Raised face: light lines at the top and left, dark ones at the right and bottom. The ramp falls
// from tint +32 to -28 over a fixed 21 lines, whatever the height, so the edges are drawn after
// it.
void QmsGridControl::PicUp(QPainter &g, qint64 c, qint64 left, qint64 top, qint64 width, qint64 height)
{
    const int L = int(left), T = int(top), W = int(width), H = int(height);
    for (int i = 0; i <= 20; ++i) {
        g.setPen(shade(c, 32 - 3 * i));
        g.drawLine(L, T + i, L + W, T + i);
    }
    g.setPen(shade(c, -64));
    g.drawLine(L, T + H - 2, L + W - 2, T + H - 2);
    g.drawLine(L + W - 2, T + 1, L + W - 2, T + H - 2);
    g.setPen(QColor(39, 39, 39));
    g.drawLine(L + 1, T + H - 1, L + W - 2, T + H - 1);
    g.drawLine(L + W - 1, T + 1, L + W - 1, T + H - 2);
    g.drawLine(L, T + 1, L, T + H - 2);
    g.setPen(shade(c, 64));
    g.drawLine(L + 1, T + 1, L + 1, T + H - 3);
    g.setPen(shade(c, 96));
    g.drawLine(L + 1, T, L + W - 2, T);
}

// Sunken counterpart of PicUp with the edges swapped: dark at the top and left, light at the right
// and bottom. The flat fill covers the ramp inside the cell.
void QmsGridControl::PicDn(QPainter &g, qint64 c, qint64 left, qint64 top, qint64 width, qint64 height)
{
    const int L = int(left), T = int(top), W = int(width), H = int(height);
    for (int i = 0; i <= 20; ++i) {
        g.setPen(shade(c, 32 - 3 * i));
        g.drawLine(L, T + i, L + W, T + i);
    }
    g.fillRect(QRect(L + 1, T + 1, W - 2, H - 2), shade(c, 12));
    g.setPen(shade(c, 96));
    g.drawLine(L + 1, T + H - 1, L + W - 2, T + H - 1);
    g.drawLine(L + W - 1, T + 1, L + W - 1, T + H - 2);
    g.setPen(shade(c, -96));
    g.drawLine(L, T + 1, L, T + H - 2);
    g.drawLine(L + 1, T, L + W - 2, T);
}
