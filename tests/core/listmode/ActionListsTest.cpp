/*
 * Builds the context menu rows for a window title and pins their texts and command codes, then
 * pins what is read again after each command. A title goes through KindOf to Rows together with a
 * number, a name and the clipboard bytes, and the rows come back in menu order. AfterRow then
 * takes the same kind and a row's code, so the codes in the first test are the key to the second.
 */
#include <gtest/gtest.h>

#include "listmode/ActionLists.h"

using namespace ActionLists;

namespace {

QStringList texts(const QList<Row> &rows)
{
    QStringList out;
    for (const Row &r : rows)
        out << r.text;
    return out;
}

QList<qint64> codes(const QList<Row> &rows)
{
    QList<qint64> out;
    for (const Row &r : rows)
        out << r.code;
    return out;
}

// A clipboard entry whose name field is padded to its 20 bytes and followed by data.
const QByteArray kClip = QByteArray("Warm Pad").leftJustified(20, ' ') + QByteArray(40, '\x05');

}  // namespace

TEST(ActionListsTest, EachKindListsItsRowsWithTheContextMenusCodes)
{
    struct Case
    {
        const char *title;
        // Program and setup rows print this number as it is, while layer and zone rows count from
        // zero: 0 reads "Layer 1" and 2 reads "Zone 3".
        qint64 n;
        const char *name;
        QByteArray clipboard;
        QStringList texts;
        QList<qint64> codes;
    };
    // The rows take the whole 20-byte name field, so the blanks after "Warm Pad" must show up in
    // the expected text too.
    const QString pad = QStringLiteral("Warm Pad            ");
    // A code has a meaning only together with its kind: 4 adds and 5 removes a layer, but 5 adds
    // and 4 removes a zone. A filled clipboard inserts rows right after Copy, one for programs and
    // setups (2), two for layers (2 and 7) and zones (2 and 6); the other rows keep their codes
    // and order.
    const Case cases[] = {
        { "Program Menu", 5, "Grand Piano", {},
            { "Copy (5)  Grand Piano", "Rename (5)  Grand Piano", "Load/Write Program from File",
                "Save (5)  Grand Piano As...", "Add to Program Library", "Delete (5)  Grand Piano",
                "Info Page(5)  Grand Piano" },
            { 1, 6, 4, 3, 10, 5, 9 } },
        { "Program Menu", 5, "Grand Piano", kClip,
            { "Copy (5)  Grand Piano", "Paste/Write: " + pad, "Rename (5)  Grand Piano",
                "Load/Write Program from File", "Save (5)  Grand Piano As...", "Add to Program Library",
                "Delete (5)  Grand Piano", "Info Page(5)  Grand Piano" },
            { 1, 2, 6, 4, 3, 10, 5, 9 } },
        { "Setup Menu", 12, "Split", {},
            { "Copy (12)  Split", "Rename (12)  Split", "Load/Write Setup from File",
                "Save (12)  Split As...", "Delete (12)  Split" },
            { 1, 6, 4, 3, 5 } },
        { "Setup Menu", 12, "Split", kClip,
            { "Copy (12)  Split", "Paste/Write: " + pad, "Rename (12)  Split", "Load/Write Setup from File",
                "Save (12)  Split As...", "Delete (12)  Split" },
            { 1, 2, 6, 4, 3, 5 } },
        { "Layer Menu", 0, "", {},
            { "Copy Layer 1", "Paste Layer From...", "Import Layer", "Add New Layer", "Remove Layer 1",
                "Initialize Layer 1" },
            { 1, 3, 8, 4, 5, 6 } },
        { "Layer Menu", 0, "", kClip,
            { "Copy Layer 1", "Paste Layer " + pad, "Paste-add Layer " + pad, "Paste Layer From...",
                "Import Layer", "Add New Layer", "Remove Layer 1", "Initialize Layer 1" },
            { 1, 2, 7, 3, 8, 4, 5, 6 } },
        { "Zone Menu", 2, "", {},
            { "Copy Zone 3", "Paste Zone From", "Import Zone", "Add New Zone ", "Remove Zone 3" },
            { 1, 9, 8, 5, 4 } },
        { "Zone Menu", 2, "", kClip,
            { "Copy Zone 3", "Paste Zone " + pad, "Paste-Add Zone ", "Paste Zone From", "Import Zone",
                "Add New Zone ", "Remove Zone 3" },
            { 1, 2, 6, 9, 8, 5, 4 } },
        { "Effect Menu", 1, "", kClip, {}, {} },
        { "program menu", 1, "", {}, {}, {} },  // the titles are the window's own, exactly
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.title) + (c.clipboard.isEmpty() ? "" : " with a clipboard"));
        const QList<Row> rows = Rows(KindOf(QLatin1String(c.title)), c.n, QLatin1String(c.name), c.clipboard);
        EXPECT_EQ(texts(rows), c.texts);
        EXPECT_EQ(codes(rows), c.codes);
    }
}

// After a row, only a command that changed the edit buffer has it read again; a zone copy has
// nothing read.
TEST(ActionListsTest, WhatARowChangesDecidesWhatIsAskedAgain)
{
    // The range 1 to 10 covers the codes used by the rows above.
    for (qint64 code = 1; code <= 10; ++code) {
        SCOPED_TRACE(code);
        // For a layer, 2 is Paste and 6 is Initialize.
        EXPECT_EQ(AfterRow(Kind::Layer, code), code == 2 || code == 6 ? Refresh::Program : Refresh::None);
        EXPECT_EQ(AfterRow(Kind::Zone, code),
            code == 2 || code == 3 || code == 5 || code == 6 ? Refresh::Setup : Refresh::None);
        EXPECT_EQ(AfterRow(Kind::Program, code), Refresh::None);
        EXPECT_EQ(AfterRow(Kind::Setup, code), Refresh::None);
    }
}
