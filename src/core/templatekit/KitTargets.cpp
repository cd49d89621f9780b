/*
 * Converts the targets of a macro control between the slots of KitSettings and the text rows a
 * user edits. CommitRow writes a row into its slot and LoadRow reads it back; layers count from 1
 * in a row and from 0 in a slot. IndexParam settles which parameter number a typed text stands
 * for.
 */
#include "KitTargets.h"

#include "KitValue.h"

namespace KitTargets {

TargetRow FreshRow()
{
    return { QStringLiteral("-1"), QString(), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("100"),
        true };
}

std::optional<qint64> LeadingNumber(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        ++i;
    // isDigit() also accepts digits of other scripts; the comparison with '9' leaves only 0 to 9.
    // So " -5" passes, while "-" and "abc" give nothing.
    if (i >= text.size() || !text.at(i).isDigit() || text.at(i).unicode() > '9')
        return std::nullopt;
    return KitValue::ToInt(text);
}

qint64 IndexParam(const QString &text, const std::function<bool(qint64)> &catalogued)
{
    // A text without a number reads as 0, which is a parameter like any other.
    const qint64 n = LeadingNumber(text).value_or(0);
    // The range is tested first, so the catalogue is asked only about numbers from 0 to
    // kHighestParam.
    if (n < 0 || n > kHighestParam || !catalogued(n))
        return -1;
    return n;
}

bool CommitRow(KitSettings &s, qint64 rows, qint64 r, const TargetRow &row)
{
    if (r < 0 || r >= KitMath::kTargetSlots)
        return false;
    const auto j = size_t(r);
    s.PCount = rows;
    s.PInx[j] = row.index;
    // Layer "1" in the row is stored as 0; LoadRow adds the 1 again.
    s.PLayer[j] = double(KitValue::ToInt(row.layer) - 1);
    s.PMin[j] = row.min;
    s.PMax[j] = row.max;
    s.PAct[j] = qint64(row.active ? 1 : 0);
    return true;
}

void RemoveRow(KitSettings &s, qint64 r)
{
    if (r < 0)
        return;
    // Stops one slot early because each step reads slot j + 1; the last slot, 400, keeps its
    // contents.
    for (qint64 j = r; j < KitMath::kTargetSlots - 1; ++j) {
        const auto d = size_t(j), from = size_t(j + 1);
        s.PInx[d] = s.PInx[from];
        s.PLayer[d] = s.PLayer[from];
        s.PMin[d] = s.PMin[from];
        s.PMax[d] = s.PMax[from];
        s.PAct[d] = s.PAct[from];
    }
    s.PCount = KitValue::ToInt(s.PCount) - 1;
}

TargetRow LoadRow(const KitSettings &s, qint64 r, const std::function<QString(qint64)> &name)
{
    TargetRow row;
    if (r < 0 || r >= KitMath::kTargetSlots)
        return row;
    const auto j = size_t(r);
    row.index = QString::fromUtf8(KitValue::Text(s.PInx[j]));
    const qint64 n = KitValue::ToInt(s.PInx[j]);
    // The name is looked up only for a number in range; for -1, no parameter, it stays empty.
    if (n >= 0 && n <= kHighestParam)
        row.name = name(n);
    row.layer = QString::number(KitValue::ToInt(s.PLayer[j]) + 1);
    row.min = QString::fromUtf8(KitValue::Text(s.PMin[j]));
    row.max = QString::fromUtf8(KitValue::Text(s.PMax[j]));
    // A slot never written holds an invalid value and loads as inactive.
    row.active = s.PAct[j].isValid() && KitValue::ToInt(s.PAct[j]) == 1;
    return row;
}

QString MinText(const KitSettings &s)
{
    const QString t = QString::fromUtf8(KitValue::Text(s.Min));
    return t.isEmpty() ? QStringLiteral("0") : t;
}

QString MaxText(const KitSettings &s)
{
    const QString t = QString::fromUtf8(KitValue::Text(s.Max));
    return t.isEmpty() ? QStringLiteral("100") : t;
}

}  // namespace KitTargets
