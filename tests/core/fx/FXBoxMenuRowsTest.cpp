/*
 * Checks which rows the FX box menu offers, in what order and which are disabled, by flattening
 * the result of BoxMenuRows into strings and comparing whole lists. The copied box is a module
 * global that the paste row depends on, so the fixture empties it around the test.
 */
#include <QStringList>
#include <gtest/gtest.h>

#include "fx/FX_menu_Module.h"

using FX_menu_Module::BoxItem;

namespace {

// The rows as "caption" or "(caption)" when disabled, "-" for separators.
QStringList rows(qint64 box, int boxes)
{
    QStringList out;
    for (const auto &r : FX_menu_Module::BoxMenuRows(QStringLiteral("Hall"), box, boxes))
        out << (r.item == BoxItem::Separator ? QStringLiteral("-")
                : r.enabled                  ? r.caption
                                             : QStringLiteral("(%1)").arg(r.caption));
    return out;
}

class FXBoxMenuRows : public ::testing::Test
{
protected:
    void SetUp() override { FX_menu_Module::Copy_FXBox.reset(); }
    void TearDown() override { FX_menu_Module::Copy_FXBox.reset(); }
};

}  // namespace

TEST_F(FXBoxMenuRows, RowsFollowTheBoxCountTheBoxAndTheClipboard)
{
    struct Case
    {
        qint64 box;
        int boxes;
        QStringList rows;
    };
    // Boxes count from 0 but captions from 1, so box 14 reads "FX 15". With 16 boxes the insert
    // rows are gone, a single box cannot be removed, and the first and last box lose Move Up and
    // Move Down.
    const Case cases[] = {
        { 0, 16,
            { "Copy FX 1: Hall", "(Paste FX Box )", "Paste FX Box from other FX Chains", "-",
                "Remove FX 1: Hall", "-", "(Move Up)", "Move Down" } },
        { 0, 1,
            { "Copy FX 1: Hall", "(Paste FX Box )", "Paste FX Box from other FX Chains", "-",
                "Insert FX Box before...", "Insert FX Box after...", "-", "(Remove FX 1: Hall)", "-",
                "(Move Up)", "(Move Down)" } },
        { 14, 15,
            { "Copy FX 15: Hall", "(Paste FX Box )", "Paste FX Box from other FX Chains", "-",
                "Insert FX Box before...", "Insert FX Box after...", "-", "Remove FX 15: Hall", "-",
                "Move Up", "(Move Down)" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.boxes);
        EXPECT_EQ(rows(c.box, c.boxes), c.rows);
    }
    // After a copy, paste names the copied box's preset, trimmed, on any box.
    FX_menu_Module::Copy_FXBox = std::make_shared<FXBoxObjClass>();
    FX_menu_Module::Copy_FXBox->NameX[0] = QStringLiteral("  Big Room   ");
    // Row 1 is the paste row; it has lost its parentheses because a copied box now exists.
    EXPECT_EQ(rows(7, 16).value(1), QStringLiteral("Paste FX Box Big Room"));
}
