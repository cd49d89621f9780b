// The search for the earlier form's whole records against the plain search it stands for, which
// tries every span with the program reader itself: over generated libraries strewn with damage,
// runs of openers in front of far closers, openers whose programs' closers were lost and programs
// named with the form's opener, both find the same records, run over the same openers and name
// every other span alike.
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include "EmptyLibraryTest.h"
#include "app/DigitsAt.h"
#include "app/Refusals.h"
#include "core/model/ObjProgramTestImages.h"
#include "librarian/LibraryRecords.h"

namespace {

using namespace Lib_Prg_Module::LibraryRecords;
using namespace ObjProgramTestImages;

// Whether the bytes from..to hold a program, as the program reader reads them, and what it refused.
bool holds(const QByteArray &text, qsizetype from, qsizetype to, QStringList *refused = nullptr)
{
    Refusals::Held trial;
    ObjProgramClass program;
    program.U_Format_PRG(text.mid(from, to - from));
    const QStringList told = trial.Take();
    if (refused)
        *refused = told;
    return program.OK();
}

// Every span tried from the back, each with the program reader: a span from an opener to the first
// closer of its index in front of the last record found is a record where it holds a program and
// its bytes still hold one in front of the openers it runs over, found from its closer back, each
// the nearest whose bytes hold a program up to the last one found.
EarlierSearch plainSearch(const QByteArray &text, const Tags &t)
{
    EarlierSearch s;
    for (qsizetype i = t.openers.size() - 1; i >= 0; --i) {
        const qsizetype at = t.openers[i];
        const int index = DigitsAt(text, at + kTag, kIndexDigits);
        if (index < 0)
            continue;
        const qsizetype start = at + kTag + kIndexDigits;
        const qsizetype whole = s.records.isEmpty() ? text.size() : s.records.last().at;
        const qsizetype close = firstFrom(t.closersOf.value(index), start);
        if (close < 0 || close >= whole)
            continue;
        QStringList refused;
        if (!holds(text, start, close, &refused)) {
            s.refused.insert(at,
                QStringLiteral("record %1 holds no program").arg(indexText(index))
                    + (refused.isEmpty() ? QString()
                                         : QStringLiteral(" (%1)").arg(refused.join(QStringLiteral(", ")))));
            continue;
        }
        QList<qsizetype> inside;
        qsizetype end = close;
        for (qsizetype j = placeFrom(t.openers, close) - 1; j > i; --j) {
            const qsizetype from = earlierPayloadStart(text, t.openers[j]);
            if (from < end && holds(text, from, end)) {
                inside << t.openers[j];
                end = t.openers[j];
            }
        }
        if (!inside.isEmpty() && !(start < end && holds(text, start, end))) {
            s.refused.insert(at,
                notClosed(index, at)
                    + QStringLiteral(": its closing tag ends the record at byte %1").arg(inside.last() + 1));
            continue;
        }
        s.records.append({ at, close });
        if (!inside.isEmpty())
            s.overrun.insert(at, inside);
    }
    std::reverse(s.records.begin(), s.records.end());
    return s;
}

QByteArray index5(int i)
{
    return QByteArray::number(i).rightJustified(5, '0');
}

QByteArray programRecord(QRandomGenerator &rng, int k)
{
    QByteArray name = "Rec " + QByteArray::number(k);
    if (rng.bounded(3) == 0)
        name
            = (rng.bounded(2) ? "<VyxPrgLib" + index5(int(rng.bounded(6))) : QByteArray("<VyxPrgLib")) + name;
    const ObjProgramClass p = make(program(1 + int(rng.bounded(2)), name.left(20)));
    return rng.bounded(2) ? p.Format_PRG(k + 1) : segmentedRecord(p, k + 1);
}

// A library of a few indexes strewn with whole records, records whose program was cut or whose
// closer was lost, lone openers and closers, openers without an index, a program's tags with bytes
// behind, and runs of openers of one index each in front of a program's first tag, closed or not.
QByteArray strewnLibrary(int seed)
{
    QRandomGenerator rng(quint32(seed) * 13 + 5);
    static const QByteArray programTags[]
        = { "Prog*Comm>", "Prog_Dat*>", "<Prog*Comm", "<Prog_Dat*", "Layer*Dat>000", "<InfoPages" };
    const auto index = [&] { return index5(int(rng.bounded(6))); };
    QByteArray text;
    for (int piece = 4 + int(rng.bounded(12)); piece > 0; --piece) {
        const int k = int(rng.bounded(6));
        switch (rng.bounded(10)) {
        case 0:
        case 1:
            text += "<VyxPrgLib" + index5(k) + programRecord(rng, k) + "VyxPrgLib>" + index5(k);
            break;
        case 2: {
            const QByteArray record = programRecord(rng, k);
            text += "<VyxPrgLib" + index5(k) + record.left(rng.bounded(record.size())) + "VyxPrgLib>"
                + index5(k);
            break;
        }
        case 3:
            text += "<VyxPrgLib" + (rng.bounded(4) ? index() : QByteArray()) + programRecord(rng, k);
            break;
        case 4:
            text += (rng.bounded(2) ? "<VyxPrgLib" : "VyxPrgLib>") + index();
            break;
        case 5:
            text += programTags[rng.bounded(int(std::size(programTags)))]
                + QByteArray(int(rng.bounded(40)), 'x');
            break;
        case 6: {
            const QByteArray i = index();
            const QByteArray first = programTags[rng.bounded(2)];
            for (int o = 2 + int(rng.bounded(30)); o > 0; --o)
                text += "<VyxPrgLib" + i + first + QByteArray(int(rng.bounded(30)), 'x');
            if (rng.bounded(3))
                text += "VyxPrgLib>" + i;
            break;
        }
        case 7:
        case 8: {
            // Records inside a record, their closers lost: programs, or bytes that hold none.
            text += "<VyxPrgLib" + index5(k);
            for (int inner = 1 + int(rng.bounded(5)); inner > 0; --inner) {
                text += rng.bounded(3) ? programRecord(rng, k)
                                       : "Prog*Comm>" + QByteArray(int(rng.bounded(200)), 'z');
                text += "<VyxPrgLib" + (rng.bounded(5) ? index() : QByteArray());
            }
            text += programRecord(rng, k) + "VyxPrgLib>" + index5(k);
            break;
        }
        default:
            text += QByteArray(int(rng.bounded(30)), 'y');
        }
    }
    return text;
}

class EarlierSearchTest : public EmptyLibraryTest
{
};

}  // namespace

TEST_F(EarlierSearchTest, FindsWhatTryingEverySpanWithTheProgramReaderFinds)
{
    int records = 0;
    int runOver = 0;
    int runInto = 0;
    for (int seed = 0; seed < 300; ++seed) {
        const QByteArray text = strewnLibrary(seed);
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const Tags t = tagsOf(text, kOldOpener, kOldCloser);
        const EarlierSearch found = searchEarlierRecords(text, t);
        const EarlierSearch plain = plainSearch(text, t);
        ASSERT_EQ(found.records.size(), plain.records.size());
        for (qsizetype k = 0; k < plain.records.size(); ++k) {
            EXPECT_EQ(found.records[k].at, plain.records[k].at);
            EXPECT_EQ(found.records[k].close, plain.records[k].close);
        }
        EXPECT_EQ(found.refused, plain.refused);
        EXPECT_EQ(found.overrun, plain.overrun);
        if (HasFailure())
            return;
        records += int(plain.records.size());
        runOver += int(plain.overrun.size());
        for (const QString &why : plain.refused)
            runInto += why.contains(QStringLiteral("ends the record at byte"));
    }
    // The libraries hold records, records that run over others and spans that run into them.
    EXPECT_GT(records, 300);
    EXPECT_GT(runOver, 50);
    EXPECT_GT(runInto, 50);
}
