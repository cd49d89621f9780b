// Libraries written and then damaged at random, from fixed seeds, read against what was written:
// every record that came through whole is taken as it was written, whatever lies around it; what
// is taken is a program the file was written with; every record damaged is named, and nothing
// else is; and a file of which anything was named is kept aside, never written over.
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include "EmptyLibraryTest.h"
#include "RecordingUserInterface.h"
#include "core/model/ObjProgramTestImages.h"
#include "librarian/Lib_Prg_Module.h"

namespace {

using namespace Lib_Prg_Module;
using namespace ObjProgramTestImages;

// One record as it was written: where it stands, from its opener to the end of its closer's
// index, and the program a reader takes of it.
struct Written
{
    qsizetype from = 0;
    qsizetype closeAt = 0;
    qsizetype to = 0;
    int index = 0;
    QByteArray image;
    bool damaged = false;
};

struct Library
{
    QByteArray text;
    QList<Written> records;  // in file order

    void append(const QByteArray &bytes) { text += bytes; }
    // A record of either form, its program's record (earlier form) or its image (current form)
    // between the tags.
    void appendRecord(bool earlier, int index, const QByteArray &payload, const QByteArray &image)
    {
        const QByteArray n = QByteArray::number(index).rightJustified(5, '0');
        Written w;
        w.from = text.size();
        text += (earlier ? "<VyxPrgLib" : "<VyxPr_Lib") + n + payload;
        w.closeAt = text.size();
        text += (earlier ? "VyxPrgLib>" : "VyxPr_Lib>") + n;
        w.to = text.size();
        w.index = index;
        w.image = image;
        records.append(w);
    }
    // One byte of a record's opener or closer, its tag or its index, changed to another.
    void damageTag(QRandomGenerator &rng, qsizetype k)
    {
        Written &w = records[k];
        const qsizetype at = (rng.bounded(2) ? w.from : w.closeAt) + rng.bounded(15);
        char byte = text[at];
        while (byte == text[at])
            byte = rng.bounded(3) == 0 ? char('0' + rng.bounded(10)) : char(rng.bounded(256));
        text[at] = byte;
        w.damaged = true;
    }
    // The programs of the records that came through whole, in the order of their indexes, as
    // the library files them.
    QList<QByteArray> wholeImages() const
    {
        QMap<int, QByteArray> byIndex;
        for (const Written &w : records)
            if (!w.damaged)
                byIndex.insert(w.index, w.image);
        return byIndex.values();
    }
};

// A program of a few layers and its name, and the record an earlier-form library carries of it,
// in either form a program record is written.
std::pair<QByteArray, QByteArray> earlierPayload(QRandomGenerator &rng, const QByteArray &image, int id)
{
    const ObjProgramClass p = make(image);
    const QByteArray payload = rng.bounded(2) ? p.Format_PRG(id) : segmentedRecord(p, id);
    ObjProgramClass read;
    read.U_Format_PRG(payload);
    return { payload, read.DATA };
}

QByteArray someProgram(QRandomGenerator &rng, int seed, int k)
{
    return program(1 + int(rng.bounded(3)),
        QByteArray("Seed ") + QByteArray::number(seed) + " rec " + QByteArray::number(k));
}

// A library of a few records of one form or of both, in the writer's order or shuffled, with one
// byte of the opener or the closer of `damaged` of its records changed.
Library libraryOfForms(int seed, int forms, int damaged)
{
    QRandomGenerator rng(quint32(seed) + 1);
    const int n = std::max(damaged, 2 + int(rng.bounded(6)));
    QList<int> order;
    for (int k = 0; k < n; ++k)
        order.append(k);
    if (rng.bounded(3) == 0)
        std::shuffle(order.begin(), order.end(), rng);
    Library lib;
    for (int place = 0; place < n; ++place) {
        const int k = order[place];
        // Both forms: the first two places take one each, the rest either.
        const bool earlier = forms < 2 ? forms == 1 : place < 2 ? place == 1 : rng.bounded(2) == 1;
        const QByteArray image = someProgram(rng, seed, k);
        if (earlier) {
            const auto [payload, read] = earlierPayload(rng, image, k + 1);
            lib.appendRecord(true, k, payload, read);
        } else
            lib.appendRecord(false, k, image, image);
    }
    QList<qsizetype> which;
    for (qsizetype k = 0; k < n; ++k)
        which.append(k);
    std::shuffle(which.begin(), which.end(), rng);
    for (int d = 0; d < damaged; ++d)
        lib.damageTag(rng, which[d]);
    return lib;
}

// The records a problem names: the one holding the first byte it gives, or where it gives none,
// those of the indexes it names.
QList<qsizetype> spokenOf(const QString &problem, const Library &lib)
{
    static const QRegularExpression byte(QStringLiteral("at byte (\\d+)"));
    static const QRegularExpression range(QStringLiteral("records (\\d{5}) to (\\d{5})"));
    static const QRegularExpression one(QStringLiteral("record (\\d{5})"));
    QList<qsizetype> out;
    if (const QRegularExpressionMatch m = byte.match(problem); m.hasMatch()) {
        const qsizetype at = m.captured(1).toLongLong() - 1;
        for (qsizetype k = 0; k < lib.records.size(); ++k)
            if (lib.records[k].from <= at && at < lib.records[k].to)
                out.append(k);
        return out;
    }
    QSet<int> indexes;
    if (const QRegularExpressionMatch m = range.match(problem); m.hasMatch())
        for (int i = m.captured(1).toInt(); i <= m.captured(2).toInt(); ++i)
            indexes << i;
    else if (const QRegularExpressionMatch m = one.match(problem); m.hasMatch())
        indexes << m.captured(1).toInt();
    for (qsizetype k = 0; k < lib.records.size(); ++k)
        if (indexes.contains(lib.records[k].index))
            out.append(k);
    return out;
}

// The records whose closer a problem says a damaged record ends with: named too, where damaged
// themselves (the closer of one and the opener of the next lost, one record is left of the two).
QList<qsizetype> closedBy(const QString &problem, const Library &lib)
{
    static const QRegularExpression closer(QStringLiteral("ends with the closing tag of record (\\d{5})"));
    QList<qsizetype> out;
    if (const QRegularExpressionMatch m = closer.match(problem); m.hasMatch())
        for (qsizetype k = 0; k < lib.records.size(); ++k)
            if (lib.records[k].index == m.captured(1).toInt())
                out.append(k);
    return out;
}

// An earlier-form library of many records strewn with what a damaged or fuzzed file holds between
// them: openers and closers of the form, of the records' indexes and others, far from any tag
// that would close or open them, the first tags of program records with a few bytes behind, and
// records with one byte of a tag changed. Every tenth one holds a run of hundreds of openers of
// one index, each in front of a program's first tag, closed far behind by one closer.
Library strewnLibrary(int seed)
{
    QRandomGenerator rng(quint32(seed) + 7);
    const int n = 6 + int(rng.bounded(30));
    const auto index = [&]() -> QByteArray {
        const int pick = int(rng.bounded(8));
        const int i = pick < 5 ? int(rng.bounded(n)) : pick < 7 ? n + int(rng.bounded(5)) : 32001;
        return QByteArray::number(i).rightJustified(5, '0');
    };
    const QByteArray programTags[] = { "Prog*Comm>", "Prog_Dat*>", "<Prog*Comm", "Prog*Dat*>0001",
        "Layer*Dat>000", "Qrn**Data>000", "<InfoPages", "<VirParTab" };
    const auto strew = [&](Library &lib) {
        for (int piece = int(rng.bounded(4)); piece > 0; --piece) {
            switch (rng.bounded(3)) {
            case 0:
                lib.append("<VyxPrgLib" + (rng.bounded(6) ? index() : QByteArray("xx")));
                break;
            case 1:
                lib.append("VyxPrgLib>" + index());
                break;
            default:
                lib.append(programTags[rng.bounded(8)]);
            }
            QByteArray bytes(int(rng.bounded(90)), '\0');
            for (char &b : bytes)
                b = char(rng.bounded(256));
            lib.append(bytes);
        }
    };
    Library lib;
    const int run = seed % 10 == 0 ? int(rng.bounded(n + 1)) : -1;
    for (int k = 0; k < n; ++k) {
        strew(lib);
        if (k == run) {
            const QByteArray i = index();
            for (int o = 0; o < 600; ++o)
                lib.append("<VyxPrgLib" + i + "Prog*Comm>" + QByteArray(60, 'x'));
            lib.append("VyxPrgLib>" + i);
        }
        const auto [payload, read] = earlierPayload(rng, someProgram(rng, seed, k), k + 1);
        lib.appendRecord(true, k, payload, read);
    }
    strew(lib);
    lib.append("<VyxPrgLib" + index());
    for (qsizetype k = 0; k < n; ++k)
        if (rng.bounded(6) == 0)
            lib.damageTag(rng, k);
    return lib;
}

// An earlier-form library whose first record's program, and others at random, is named with the
// form's opener: with the record's own index, with none, or with one no record has. Behind some
// of the records, and always behind the last, stands a run of hundreds of openers of one index,
// each in front of a program's first tag, closed by one closer behind them all: each span of a run
// runs over every opener behind it, so reading each span to its closer reads the run hundreds of
// times over. Every record is whole.
Library libraryOfNamedOpeners(int seed)
{
    QRandomGenerator rng(quint32(seed) + 11);
    const int n = 3 + int(rng.bounded(5));
    const auto index = [](int i) { return QByteArray::number(i).rightJustified(5, '0'); };
    Library lib;
    for (int k = 0; k < n; ++k) {
        QByteArray name = "Seed " + QByteArray::number(seed) + " rec " + QByteArray::number(k);
        switch (k == 0 ? int(rng.bounded(3)) : int(rng.bounded(4))) {
        case 0:
            name = "<VyxPrgLib" + index(k) + name;
            break;
        case 1:
            name = "<VyxPrgLib" + name;
            break;
        case 2:
            name = "x<VyxPrgLib99999" + name;
            break;
        default:
            break;
        }
        const auto [payload, read]
            = earlierPayload(rng, program(1 + int(rng.bounded(3)), name.left(20)), k + 1);
        lib.appendRecord(true, k, payload, read);
        if (k == n - 1 || rng.bounded(2)) {
            const QByteArray i = index(n + int(rng.bounded(5)));
            const QByteArray first = rng.bounded(2) ? "Prog*Comm>" : "Prog_Dat*>";
            for (int o = 400 + int(rng.bounded(400)); o > 0; --o)
                lib.append("<VyxPrgLib" + i + first + QByteArray(int(rng.bounded(60)), 'x'));
            lib.append("VyxPrgLib>" + i);
        }
    }
    return lib;
}

class DamagedLibrary : public EmptyLibraryTest
{
protected:
    QList<QByteArray> images() const
    {
        QList<QByteArray> out;
        for (int c = 0; c < kRows; ++c)
            for (int k = 0; k < LIB_PRG_SIZE[size_t(c)]; ++k)
                out.append(LIB_PRG[size_t(c)][size_t(k)].DATA);
        return out;
    }
    // The start-up read of the file as the user's library: a file it names anything of is kept
    // aside as it was, with one message; a whole one stays and is read without a word.
    void readAtStartUp(const QByteArray &text, bool whole)
    {
        Reset();
        ui.messages.clear();
        QFile::remove(PreferencesLibraryPath() + QStringLiteral(".damaged"));
        {
            QFile f(PreferencesLibraryPath());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(text);
        }
        Load_Preferences_Library();
        EXPECT_TRUE(LIB_PRG_Loaded);
        QFile aside(PreferencesLibraryPath() + QStringLiteral(".damaged"));
        if (whole) {
            EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
            EXPECT_FALSE(aside.exists());
            return;
        }
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_TRUE(ui.messages[0].endsWith(QStringLiteral("The file was kept as \"hvy.vprl.damaged\".")))
            << ui.messages[0].toStdString();
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), text);
        EXPECT_FALSE(QFile::exists(PreferencesLibraryPath()));
    }

    // The file refused as a whole, then salvaged: the programs it took, and what it left out.
    QList<QByteArray> refusedThenSalvaged(const Library &lib, QStringList &leftOut)
    {
        Reset();
        QStringList problems;
        EXPECT_FALSE(F_Load_Library_Program(lib.text, &problems));
        EXPECT_EQ(Entries(), 0);
        Reset();
        F_Salvage_Library_Program(lib.text, leftOut);
        return images();
    }

    RecordingUserInterface ui;
};

// One byte of an opener or a closer of either form, in a library of one form or of both: a reader
// sees that a record was there, so the record is named, the file is not taken for whole, and at
// start-up it is kept aside; the records around it are taken as they were written, and no message
// names one of them.
TEST_F(DamagedLibrary, OneByteOfATagOfEitherFormNamesExactlyTheDamagedRecords)
{
    for (int seed = 0; seed < 600; ++seed) {
        const int forms = seed % 3;
        const int damaged = (seed / 3) % 4;
        const Library lib = libraryOfForms(seed, forms, damaged);
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", forms " << forms << ", damaged " << damaged);

        Reset();
        QStringList problems;
        const bool loaded = F_Load_Library_Program(lib.text, &problems);
        EXPECT_EQ(loaded, damaged == 0) << problems.join(" | ").toStdString();
        EXPECT_EQ(images(), damaged == 0 ? lib.wholeImages() : QList<QByteArray>());

        Reset();
        QStringList leftOut;
        EXPECT_EQ(F_Salvage_Library_Program(lib.text, leftOut), lib.records.size() - damaged);
        EXPECT_EQ(images(), lib.wholeImages());
        QSet<qsizetype> spoken;
        for (const QString &p : leftOut) {
            const QList<qsizetype> of = spokenOf(p, lib);
            EXPECT_FALSE(of.isEmpty()) << "names no record: " << p.toStdString();
            for (const qsizetype k : of) {
                EXPECT_TRUE(lib.records[k].damaged) << "names a whole record: " << p.toStdString();
                spoken << k;
            }
            for (const qsizetype k : closedBy(p, lib))
                if (lib.records[k].damaged)
                    spoken << k;
        }
        for (qsizetype k = 0; k < lib.records.size(); ++k)
            EXPECT_EQ(spoken.contains(k), lib.records[k].damaged)
                << "record at byte " << lib.records[k].from + 1 << " | " << leftOut.join(" | ").toStdString();

        readAtStartUp(lib.text, damaged == 0);
        if (HasFailure())
            return;
    }
}

// However the openers and closers around them lie, every record framed whole by its own tags is
// taken as it was written, and nothing is taken that the file was not written with; the file is
// not taken for whole, and no problem named stands inside a record that came through whole.
TEST_F(DamagedLibrary, EveryWholeEarlierRecordIsTakenHoweverFarTheClosersAroundItLie)
{
    for (int seed = 0; seed < 200; ++seed) {
        const Library lib = strewnLibrary(seed);
        SCOPED_TRACE(testing::Message() << "seed " << seed);

        QStringList leftOut;
        QList<QByteArray> taken = refusedThenSalvaged(lib, leftOut);
        for (const QByteArray &image : lib.wholeImages())
            EXPECT_TRUE(taken.removeOne(image)) << "a whole record was not taken";
        QList<QByteArray> written;
        for (const Written &w : lib.records)
            if (w.damaged)
                written.append(w.image);
        for (const QByteArray &image : taken)
            EXPECT_TRUE(written.removeOne(image)) << "a program taken that was not written";
        for (const QString &p : leftOut)
            for (const qsizetype k : spokenOf(p, lib))
                EXPECT_TRUE(lib.records[k].damaged || !p.contains(QStringLiteral("at byte")))
                    << "names a whole record: " << p.toStdString();
        if (HasFailure())
            return;
    }
}

// However many openers of the form a file holds in front of far closers, every record is tried:
// a whole record whose program is named with the form's opener is taken, in front of runs that
// cost far more to read than the whole file, and no opener is left unread.
TEST_F(DamagedLibrary, AWholeRecordNamedWithTheOpenerIsTakenHoweverManyOpenersStandBehindIt)
{
    for (int seed = 0; seed < 16; ++seed) {
        const Library lib = libraryOfNamedOpeners(seed);
        SCOPED_TRACE(testing::Message() << "seed " << seed);

        QStringList leftOut;
        QList<QByteArray> taken = refusedThenSalvaged(lib, leftOut);
        for (const QByteArray &image : lib.wholeImages())
            EXPECT_TRUE(taken.removeOne(image)) << "a whole record was not taken";
        EXPECT_TRUE(taken.isEmpty());
        for (const QString &p : leftOut) {
            EXPECT_FALSE(p.contains(QStringLiteral("left unread"))) << p.toStdString();
            EXPECT_TRUE(spokenOf(p, lib).isEmpty() || !p.contains(QStringLiteral("at byte")))
                << "names a whole record: " << p.toStdString();
        }
        if (HasFailure())
            return;
    }
}

}  // namespace
