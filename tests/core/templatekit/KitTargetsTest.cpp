/*
 * Pins down how a row of typed target texts becomes one slot of a KitSettings and how a slot turns
 * back into texts. CommitRow writes a row into the parallel lists PInx, PLayer, PMin, PMax and
 * PAct at one position and sets PCount, RemoveRow shifts those lists, and LoadRow builds the shown
 * row again. Layers are shown from 1 and stored from 0, so both directions have to agree on that
 * step. A small catalogue of two numbers stands in for the layer parameters, so that the cases for
 * unknown numbers do not depend on the real list.
 */
#include <gtest/gtest.h>

#include "templatekit/KitTargets.h"
#include "templatekit/KitValue.h"

using namespace KitTargets;

namespace {

// A catalogue of two names: 2 "XPose" and 12 "PB Mode".
bool catalogued(qint64 n)
{
    return n == 2 || n == 12;
}
QString name(qint64 n)
{
    return n == 2 ? QStringLiteral("XPose") : n == 12 ? QStringLiteral("PB Mode") : QString();
}

}  // namespace

TEST(KitTargets, FieldsReadTheirLeadingNumber)
{
    // ToInt gives 0 both for a text that says 0 and for one without a number; LeadingNumber keeps
    // the two apart by returning an empty optional. That is why each case carries both
    // expectations.
    struct Case
    {
        const char *text;
        qint64 number;  // what a field writes
        bool isNumber;  // whether an Index cell names a number at all
    };
    const Case cases[] = {
        { "12.9", 12, true },
        { "-3.7", -3, true },
        { "7 px", 7, true },
        { "abc", 0, false },
        { "", 0, false },
        { "-", 0, false },
        { " 42", 42, true },
        { "+5", 5, true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(KitValue::ToInt(QString::fromLatin1(c.text)), c.number);
        EXPECT_EQ(LeadingNumber(QString::fromLatin1(c.text)).has_value(), c.isNumber);
        // Dereferencing an empty optional is undefined, so the value is compared only where a
        // number is expected.
        if (c.isNumber) {
            EXPECT_EQ(*LeadingNumber(QString::fromLatin1(c.text)), c.number);
        }
    }
}

TEST(KitTargets, AnIndexCellNamesACataloguedParameterOrNone)
{
    struct Case
    {
        const char *text;
        qint64 param;
    };
    // The fraction is cut before the lookup, so "12.9" asks for 12 and finds it. Numbers the
    // catalogue does not name, such as 77, all end as -1, which means no parameter.
    const Case cases[] = {
        { "2", 2 },
        { "12.9", 12 },
        { "-1", -1 },
        { "501", -1 },
        { "77", -1 },
        // No number reads as 0, which this catalogue does not name.
        { "abc", -1 },
        { "", -1 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IndexParam(QString::fromLatin1(c.text), catalogued), c.param);
    }
    // Where the catalogue names 0, a text without a number selects it.
    const auto withZero = [](qint64 n) { return n == 0 || catalogued(n); };
    for (const char *text : { "abc", "", "x7" }) {
        SCOPED_TRACE(text);
        EXPECT_EQ(IndexParam(QString::fromLatin1(text), withZero), 0);
    }
    // The fallback to 0 applies only to texts without a number; a leading number still wins.
    EXPECT_EQ(IndexParam(QStringLiteral("12.9"), withZero), 12);
}

TEST(KitTargets, CommittingARowWritesItsSlotAndTheCount)
{
    KitSettings s;
    EXPECT_TRUE(CommitRow(s, 3, 2, { "76", "Level", "32", "5.5", "abc", true }));
    EXPECT_EQ(s.PCount, QVariant(qint64(3)));
    EXPECT_EQ(s.PInx[2], QVariant(QStringLiteral("76")));
    EXPECT_EQ(s.PLayer[2].typeId(), QMetaType::Double);
    // The shown layer "32" is stored as 31, counted from 0.
    EXPECT_EQ(KitValue::ToInt(s.PLayer[2]), 31);
    // Range texts go in unparsed.
    EXPECT_EQ(s.PMin[2], QVariant(QStringLiteral("5.5")));
    EXPECT_EQ(s.PMax[2], QVariant(QStringLiteral("abc")));
    EXPECT_EQ(s.PAct[2], QVariant(qint64(1)));
    // Committing the same row again overwrites its slot, so the active flag goes back from 1 to 0.
    EXPECT_TRUE(CommitRow(s, 3, 2, { "76", "Level", "32", "0", "1", false }));
    EXPECT_EQ(s.PAct[2], QVariant(qint64(0)));

    // A negative row and one past the last slot write nothing.
    KitSettings untouched;
    EXPECT_FALSE(CommitRow(untouched, 5, -1, FreshRow()));
    EXPECT_FALSE(CommitRow(untouched, 402, 401, FreshRow()));
    // The count must stay unset as well, or it would claim targets whose slots were never written.
    EXPECT_FALSE(untouched.PCount.isValid());
}

TEST(KitTargets, RemovingATargetClosesTheGap)
{
    KitSettings s;
    const char *names[] = { "A", "B", "C" };
    for (int r = 0; r < 3; ++r)
        CommitRow(s, 3, r, { QString::fromLatin1(names[r]), {}, QString::number(r + 1), "0", "9", true });
    RemoveRow(s, 1);
    EXPECT_EQ(KitValue::ToInt(s.PCount), 2);
    EXPECT_EQ(s.PInx[0], QVariant(QStringLiteral("A")));
    EXPECT_EQ(s.PInx[1], QVariant(QStringLiteral("C")));
    // "C" was committed with the shown layer 3, stored as 2. Finding 2 in slot 1 shows that the
    // layer moved together with its index.
    EXPECT_EQ(KitValue::ToInt(s.PLayer[1]), 2);

    RemoveRow(s, -1);
    EXPECT_EQ(KitValue::ToInt(s.PCount), 2);

    // The first of 401: the rest move down, the top slot keeps the former last target.
    KitSettings full;
    for (int r = 0; r < 401; ++r)
        CommitRow(full, 401, r, { QString::number(r), {}, "1", "0", "1", true });
    // Slot r holds the text of r, so after the shift slot 399 holds "400". Slot 400 keeps its old
    // text but lies outside the count of 400.
    RemoveRow(full, 0);
    EXPECT_EQ(KitValue::ToInt(full.PCount), 400);
    EXPECT_EQ(full.PInx[0], QVariant(QStringLiteral("1")));
    EXPECT_EQ(full.PInx[399], QVariant(QStringLiteral("400")));
    EXPECT_EQ(full.PInx[400], QVariant(QStringLiteral("400")));
}

TEST(KitTargets, LoadingShowsTheStoredTargetsAndRange)
{
    KitSettings s;
    // Limits that were never set show as 0 and 100.
    EXPECT_EQ(MinText(s), QStringLiteral("0"));
    EXPECT_EQ(MaxText(s), QStringLiteral("100"));
    s.Min = QStringLiteral("5.5");
    s.Max = qint64(127);
    EXPECT_EQ(MinText(s), QStringLiteral("5.5"));
    EXPECT_EQ(MaxText(s), QStringLiteral("127"));

    struct Case
    {
        QVariant inx, layer, act;
        const char *index, *name, *shownLayer;
        bool active;
    };
    // Only a stored 1, as number or text, makes a row active; 2, 0 and an unset value do not.
    const Case cases[] = {
        { qint64(2), qint64(0), qint64(1), "2", "XPose", "1", true },
        { QStringLiteral("12"), 31.0, QStringLiteral("1"), "12", "PB Mode", "32", true },
        { qint64(77), qint64(1), qint64(2), "77", "", "2", false },
        { qint64(2), qint64(1), qint64(0), "2", "XPose", "2", false },
        { qint64(2), qint64(1), QVariant(), "2", "XPose", "2", false },
        // A number outside the catalogue (from a file) shows no name and is never looked up.
        { qint64(9000), qint64(0), qint64(1), "9000", "", "1", true },
        { qint64(-5), qint64(0), qint64(1), "-5", "", "1", true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.index);
        s.PInx[0] = c.inx;
        s.PLayer[0] = c.layer;
        s.PAct[0] = c.act;
        s.PMin[0] = qint64(-128);
        s.PMax[0] = QStringLiteral("abc");
        bool askedOutside = false;
        // Stands for the catalogue lookup and notes any request outside 0 .. kHighestParam, which
        // an empty name alone would not reveal.
        const TargetRow row = LoadRow(s, 0, [&](qint64 n) {
            askedOutside = askedOutside || n < 0 || n > kHighestParam;
            return name(n);
        });
        EXPECT_FALSE(askedOutside);
        EXPECT_EQ(row.index, QString::fromLatin1(c.index));
        EXPECT_EQ(row.name, QString::fromLatin1(c.name));
        EXPECT_EQ(row.layer, QString::fromLatin1(c.shownLayer));
        EXPECT_EQ(row.min, QStringLiteral("-128"));
        EXPECT_EQ(row.max, QStringLiteral("abc"));
        EXPECT_EQ(row.active, c.active);
    }
}
