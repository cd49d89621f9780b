// What the template kit's save lets through and what it refuses, measured against its own load.
//
// The rule: every design the save writes, the load reads back as the same design (the same
// caption, the same value texts, the same rectangle and targets, control by control); every
// design whose text the load would refuse, or would read as another design, the save refuses
// with a message naming a control, so that nothing is written.
#include <gtest/gtest.h>
#include <random>

#include "templatekit/KitTemplate.h"
#include "templatekit/KitValue.h"

using namespace KitTemplate;

namespace {

QByteArray textOf(const QVariant &v)
{
    return KitValue::Text(v);
}

// The design a reader gives back is the design written when every control holds what it held:
// values compare by the text a template keeps of them.
qsizetype firstDifference(const QList<Control> &design, const QList<Control> &read)
{
    for (qsizetype i = 0; i < design.size(); ++i) {
        if (i >= read.size())
            return i;
        const Control &a = design[i], &b = read[i];
        bool same = a.Caption == b.Caption && textOf(a.Min) == textOf(b.Min) && textOf(a.Max) == textOf(b.Max)
            && textOf(a.CntType) == textOf(b.CntType) && textOf(a.PCount) == textOf(b.PCount)
            && a.Bounds == b.Bounds && a.Targets.size() == b.Targets.size();
        for (qsizetype j = 0; same && j < a.Targets.size(); ++j) {
            const Target &s = a.Targets[j], &t = b.Targets[j];
            same = textOf(s.PInx) == textOf(t.PInx) && textOf(s.PLayer) == textOf(t.PLayer)
                && textOf(s.PMin) == textOf(t.PMin) && textOf(s.PMax) == textOf(t.PMax)
                && textOf(s.PAct) == textOf(t.PAct);
        }
        if (!same)
            return i;
    }
    return read.size() > design.size() ? design.size() : -1;
}

// The first control the load's own limits refuse: a panel ranging over more than 1001 values, a
// target naming no layer parameter (0 .. 500, or -1 for none), more targets than the 401 slots,
// or a control beyond the 2000 a template holds. -1 when none does.
qsizetype firstBeyondTheLimits(const QList<Control> &design)
{
    for (qsizetype i = 0; i < design.size(); ++i) {
        const Control &c = design[i];
        if (i >= 2000 || KitValue::ToInt(c.PCount) > 401)
            return i;
        for (const Target &t : c.Targets) {
            const qint64 p = KitValue::ToInt(t.PInx);
            if (p < -1 || p > 500)
                return i;
        }
        const qint64 min = KitValue::ToInt(c.Min), max = KitValue::ToInt(c.Max);
        if (KitValue::ToInt(c.CntType) == 0 && max >= min && max - min + 1 > 1001)
            return i;
    }
    return -1;
}

bool holdsAngleBrackets(const QList<Control> &design)
{
    const auto brackets = [](const QByteArray &t) { return t.contains('<') || t.contains('>'); };
    for (const Control &c : design) {
        if (brackets(c.Caption.toUtf8()) || brackets(textOf(c.Min)) || brackets(textOf(c.Max)))
            return true;
        for (const Target &t : c.Targets)
            if (brackets(textOf(t.PMin)) || brackets(textOf(t.PMax)))
                return true;
    }
    return false;
}

Control knob(int min, int max)
{
    return { QStringLiteral("Cut"), qint64(min), qint64(max), qint64(3), qint64(0), QRect(0, 0, 59, 100),
        {} };
}

Control withTargets(Control c, const QList<qint64> &parameters)
{
    for (const qint64 p : parameters)
        c.Targets.append({ QString::number(p), 0.0, QStringLiteral("0"), QStringLiteral("127"), qint64(1) });
    c.PCount = qint64(c.Targets.size());
    return c;
}

class Designs
{
public:
    explicit Designs(unsigned seed)
        : gen_(seed)
    {
    }

    QList<Control> next()
    {
        QList<Control> design;
        for (int i = 0, n = pick(1, 6); i < n; ++i)
            design.append(control());
        return design;
    }

private:
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen_); }
    bool chance(int percent) { return pick(1, 100) <= percent; }

    QVariant value(int lo, int hi)
    {
        const int v = pick(lo, hi);
        switch (pick(0, 5)) {
        case 0:
            return QString::number(v);  // as a template file brings it
        case 1:
            return QStringLiteral("%1.5").arg(v);
        case 2:
            return double(v);  // the layer as the panel keeps it
        default:
            return qint64(v);
        }
    }

    QString caption()
    {
        static const char *const words[] = { "Cut", "é ", "", "<", ">", "Control", "1", "ParMax" };
        static const char *const tags[]
            = { "<ControlMax", "ControlCap>", "Control>00", "<Parameter000", "ParMax>" };
        QString out;
        for (int k = 0, n = pick(0, 3); k < n; ++k)
            out += QString::fromUtf8(words[pick(0, int(std::size(words)) - 1)]);
        if (chance(8))
            out.insert(pick(0, int(out.size())), QString::fromUtf8(tags[pick(0, int(std::size(tags)) - 1)]));
        return out;
    }

    int pixels() { return chance(10) ? pick(-2000000, 2000000) : pick(-200, 1200); }

    // Now and then one side lies beyond what a template holds (the others stay small, so that the
    // rectangle's far edges are still numbers).
    QRect bounds()
    {
        int sides[] = { pixels(), pixels(), pixels(), pixels() };
        if (chance(3))
            sides[pick(0, 3)] = chance(50) ? 1500000000 : -1500000000;
        return QRect(sides[0], sides[1], sides[2], sides[3]);
    }

    Control control()
    {
        Control c;
        c.Caption = caption();
        c.Min = value(-1200, 1200);
        c.Max = value(-1200, 1200);
        c.CntType = chance(5) ? QVariant(QStringLiteral("7")) : QVariant(qint64(pick(0, 5)));
        c.Bounds = bounds();
        for (int j = 0, n = pick(0, 4); j < n; ++j) {
            const int p = chance(3) ? (chance(50) ? pick(-3, -2) : pick(501, 9999)) : pick(-1, 500);
            c.Targets.append({ value(p, p), value(0, 31), value(-10, 127),
                chance(3) ? QVariant(QStringLiteral("9<")) : value(0, 127), qint64(pick(0, 1)) });
        }
        c.PCount
            = chance(50) ? QVariant(qint64(c.Targets.size())) : QVariant(QString::number(c.Targets.size()));
        return c;
    }

    std::mt19937 gen_;
};

}  // namespace

// Every design the save lets through reads back whole; every other one is refused naming the control
// the load would refuse first.
TEST(KitTemplateSave, WritesOnlyWhatItsLoadReadsBack)
{
    int written = 0, refused = 0;
    for (const unsigned seed : { 1u, 2u, 3u, 4u }) {
        Designs designs(seed);
        for (int n = 0; n < 500; ++n) {
            const QList<Control> design = designs.next();
            const QString refusal = WriteRefusal(design);
            const QByteArray text = Kit_CollectAll(design);
            const ReadResult back = Kit_GetAll(text);
            const qsizetype changed = back.refusal.isEmpty() ? firstDifference(design, back.controls) : -1;
            const bool whole = back.refusal.isEmpty() && changed < 0;
            ASSERT_EQ(refusal.isEmpty(), whole)
                << "save: " << refusal.toStdString() << "\nload: " << back.refusal.toStdString() << "\n"
                << text.toStdString();
            if (whole) {
                ++written;
                continue;
            }
            ++refused;
            ASSERT_TRUE(refusal.startsWith(QStringLiteral("Control No. "))) << refusal.toStdString();
            ASSERT_TRUE(refusal.endsWith(QStringLiteral("the template was not saved.")))
                << refusal.toStdString();
            qsizetype named = firstBeyondTheLimits(design);
            if (named < 0 && back.refusal.isEmpty())
                named = changed;
            if (named >= 0 && !holdsAngleBrackets(design)) {
                ASSERT_TRUE(refusal.startsWith(QStringLiteral("Control No. %1 ").arg(named + 1)))
                    << refusal.toStdString() << "\n"
                    << text.toStdString();
            }
        }
    }
    // Both roads are walked often.
    EXPECT_GT(written, 500);
    EXPECT_GT(refused, 500);
}

TEST(KitTemplateSave, TheLimitsOfTheLoadAreTheLimitsOfTheSave)
{
    Control tooManyTargets = withTargets(knob(0, 100), QList<qint64>(401, 76));
    tooManyTargets.PCount = qint64(402);
    Control far = knob(0, 100);
    far.Bounds = QRect(1073741824, 0, 59, 100);
    Control wide = knob(0, 100);
    wide.Bounds = QRect(1073741823, -1073741823, 1073741823, -1073741823);
    Control big = knob(0, 100);
    big.Bounds = QRect(1000000, 0, 2000000, -1000000);
    Control panel1000 = knob(0, 1000), panel1001 = knob(0, 1001), panelWide = knob(-2000, 2000);
    for (Control *p : { &panel1000, &panel1001, &panelWide })
        p->CntType = qint64(0);
    Control longCaption = knob(0, 100);
    longCaption.Caption = QString(40000, QLatin1Char('c'));
    Control captionEndingInATag = longCaption;
    captionEndingInATag.Caption += QStringLiteral("<Control");

    struct Case
    {
        const char *what;
        Control control;
        const char *refusal;  // for the second control of two; nullptr when it is written
    };
    const Case cases[] = {
        { "a panel of 1001 values", panel1000, nullptr },
        { "a panel of 1002 values", panel1001,
            "Control No. 2 ranges over more than 1001 values; the template was not saved." },
        { "a panel of -2000 .. 2000", panelWide,
            "Control No. 2 ranges over more than 1001 values; the template was not saved." },
        { "a knob of 0 .. 100000", knob(0, 100000), nullptr },
        { "401 targets", withTargets(knob(0, 100), QList<qint64>(401, 76)), nullptr },
        { "402 targets", tooManyTargets,
            "Control No. 2 has 402 targets, where a control holds at most 401; the template was not saved." },
        { "a target naming parameter 500", withTargets(knob(0, 100), { 500 }), nullptr },
        { "a target naming none", withTargets(knob(0, 100), { -1 }), nullptr },
        { "a target naming parameter 501", withTargets(knob(0, 100), { 76, 501 }),
            "Control No. 2 names layer parameter 501 in target 2, where there is none; the template was not "
            "saved." },
        { "a target naming parameter -2", withTargets(knob(0, 100), { -2 }),
            "Control No. 2 names layer parameter -2 in target 1, where there is none; the template was not "
            "saved." },
        { "a position and a size of 1000000 and more", big, nullptr },
        { "the farthest position and size", wide, nullptr },
        { "a position beyond them", far,
            "Control No. 2 has a position or size beyond 1073741823 pixels, which a template cannot hold; "
            "the "
            "template was not saved." },
        { "a caption of 40000 characters", longCaption, nullptr },
        { "and one ending in a tag's beginning", captionEndingInATag, nullptr },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QList<Control> design { knob(0, 127), c.control };
        const QString refusal = WriteRefusal(design);
        if (c.refusal) {
            EXPECT_EQ(refusal, QString::fromUtf8(c.refusal));
            continue;
        }
        EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
        const ReadResult back = Kit_GetAll(Kit_CollectAll(design));
        ASSERT_TRUE(back.refusal.isEmpty()) << back.refusal.toStdString();
        EXPECT_EQ(firstDifference(design, back.controls), -1);
    }

    // The most controls a template holds, and one more.
    QList<Control> many(2000, withTargets(knob(0, 100), { 76 }));
    EXPECT_TRUE(WriteRefusal(many).isEmpty());
    many.append(knob(0, 100));
    EXPECT_EQ(WriteRefusal(many),
        QStringLiteral(
            "Control No. 2001 is one more than the 2000 controls a template holds; the template was "
            "not saved."));
}
