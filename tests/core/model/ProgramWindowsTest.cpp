// Windows of texts strewn with program records, their sections and the tags the program reader
// looks for, whole, damaged or alone, read by look-up against the program reader reading each
// window's bytes: whether it holds a program and what the program refused, at every end the read
// says it reads alike at, and from every start between the same breaks.
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include "ObjProgramTestImages.h"
#include "StoreStandIn.h"
#include "app/Refusals.h"
#include "model/MIDI_codec_Module.h"
#include "model/ProgramWindows.h"

namespace {

using namespace ObjProgramTestImages;
using MIDI_codec_Module::Data_Pack;

QByteArray randomBytes(QRandomGenerator &rng, int most)
{
    QByteArray bytes(int(rng.bounded(most + 1)), '\0');
    for (char &b : bytes) {
        const int pick = int(rng.bounded(8));
        b = pick == 0 ? char(0xF7) : pick == 1 ? '\0' : char(rng.bounded(pick < 5 ? 128 : 256));
    }
    return bytes;
}

// Info pages of a few pages of a few bytes, and a table of a few entries, as an image holds them.
QByteArray infoPages(QRandomGenerator &rng)
{
    const int pages = int(rng.bounded(3));
    QByteArray info("\x01\x02\x00", 3);
    info.append(char(pages));
    for (int p = 0; p < pages; ++p) {
        const int length = int(rng.bounded(12));
        QByteArray page(8, char(0x20 + p));
        page[7] = char(length);
        info += page + QByteArray(length, char(0x41 + p));
    }
    return info;
}

QByteArray table(QRandomGenerator &rng)
{
    const int entries = int(rng.bounded(3));
    QByteArray t("\x01\x00\x00", 3);
    t.append(char(entries));
    return t + QByteArray(4 * entries, '\x07');
}

ObjProgramClass someProgram(QRandomGenerator &rng)
{
    return make(program(int(rng.bounded(4)), "Window", infoPages(rng), table(rng)));
}

// A piece of a damaged text: a program record of either form, a section of one alone, a tag the
// reader looks for, bytes, or a library record's tag; now and then with a byte changed, cut
// short, or with a tag put in.
QByteArray piece(QRandomGenerator &rng)
{
    static const QByteArray tags[] = { "Prog*Dat*>0001", "Prog_Dat*>", "<Prog_Dat*", "Prog*Comm>",
        "<Prog*Comm", "Qrn**Data>000", "<Qrn**Data000", "Layer*Dat>000", "<Layer*Dat000", "Layer*Dat>001",
        "<Layer*Dat001", "Layer*Dat>031", "Layer*Dat>032", "<InfoPages", "InfoPages>", "<VirParTab",
        "VirParTab>", "<VyxPrgLib00001", "VyxPrgLib>00001", "<Prog*Dat*0001" };
    QByteArray out;
    // Now and then tags close in front, where a window's first bytes hold them.
    for (int k = rng.bounded(3) == 0 ? 1 + int(rng.bounded(3)) : 0; k > 0; --k)
        out += tags[rng.bounded(int(std::size(tags)))] + randomBytes(rng, 6);
    switch (rng.bounded(7)) {
    case 0:
        out += someProgram(rng).Format_PRG(1 + int(rng.bounded(9)));
        break;
    case 1:
        out += segmentedRecord(someProgram(rng), 1 + int(rng.bounded(9)), rng.bounded(3) != 0);
        break;
    case 2: {
        const ObjProgramClass p = someProgram(rng);
        const int which = int(rng.bounded(3));
        out += which == 0 ? "<InfoPages" + p.PACK_Info_Data() + "InfoPages>"
            : which == 1  ? "<VirParTab" + p.PACK_VirTable_Data() + "VirParTab>"
                          : "Layer*Dat>000" + p.EXPORT_Layer(0) + "<Layer*Dat000";
        break;
    }
    case 3:
        out += "Prog*Comm>" + someProgram(rng).EXPORT_Common() + randomBytes(rng, 3) + "<Prog*Comm";
        break;
    case 4:
        out += tags[rng.bounded(int(std::size(tags)))] + randomBytes(rng, 60);
        break;
    default:
        out += randomBytes(rng, 120);
    }
    if (!out.isEmpty() && rng.bounded(4) == 0) {
        const int damage = int(rng.bounded(3));
        const qsizetype at = rng.bounded(out.size());
        if (damage == 0)
            out[at] = char(rng.bounded(256));
        else if (damage == 1)
            out.truncate(at);
        else
            out.insert(at, tags[rng.bounded(int(std::size(tags)))]);
    }
    return out;
}

struct Reading
{
    bool holds = false;
    QStringList refused;
    bool operator==(const Reading &) const = default;
};

std::ostream &operator<<(std::ostream &os, const Reading &r)
{
    return os << (r.holds ? "holds" : "holds none") << " [" << r.refused.join(" | ").toStdString() << "]";
}

// The program reader's reading of a window's bytes.
Reading readerReads(const QByteArray &text, qsizetype from, qsizetype to)
{
    Refusals::Held trial;
    ObjProgramClass program;
    program.U_Format_PRG(text.mid(from, to - from));
    return { program.OK(), trial.Take() };
}

class ProgramWindowsTest : public ::testing::Test
{
protected:
    // The template program a segmented record is read into: none, one of two layers, or one whose
    // info pages and table hold bytes.
    void templateOf(int seed)
    {
        ObjProgramClass &t = standIn.Store().Program(ObjProgramClass::kTemplateProgram);
        if (seed % 3 == 0)
            t.DATA.clear();
        else if (seed % 3 == 1)
            t.CopyFrom(program(2, "Template"));
        else
            t.CopyFrom(
                program(3, "Template", QByteArray("\x01\x02\x00\x01", 4) + QByteArray(8, '\x03') + "abc",
                    QByteArray("\x00\x00\x00\x02", 4) + QByteArray(8, '\x05')));
    }
    StoreStandIn standIn;
};

}  // namespace

TEST_F(ProgramWindowsTest, EveryWindowReadsAsTheProgramReaderReadsItsBytes)
{
    int holding = 0;
    int windows = 0;
    for (int seed = 0; seed < 300; ++seed) {
        templateOf(seed);
        QRandomGenerator rng(quint32(seed) * 7 + 3);
        QByteArray text;
        for (int p = 3 + int(rng.bounded(10)); p > 0; --p)
            text += piece(rng);
        if (text.size() < 120)
            continue;
        ProgramWindows w(text);
        // Starts and ends at tags, most of them, where the reader's first bytes or its closers'
        // first byte reach them, or anywhere.
        QList<qsizetype> places;
        for (const char *tag :
            { "Prog", "<Prog", "<Vyx", "Vyx", "Layer", "<Layer", "Qrn", "Info", "<Info", "Vir", "<Vir" })
            for (qsizetype at = text.indexOf(tag); at >= 0; at = text.indexOf(tag, at + 1))
                for (const int offset : { -22, -21, -15, -14, -13, 0, 10, 15 })
                    places << at + offset;
        const auto somewhere = [&](qsizetype least) {
            qsizetype at = rng.bounded(3) == 0 || places.isEmpty() ? qsizetype(rng.bounded(text.size() + 1))
                                                                   : places[rng.bounded(places.size())];
            return qBound(least, at, qsizetype(text.size()));
        };
        for (int k = 0; k < 30; ++k) {
            const qsizetype from = qMin(somewhere(0), text.size() - 100);
            const qsizetype to = somewhere(from + 100);
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", bytes " << from << " to " << to);
            const ProgramWindows::Read read = w.read(from, to, true);
            const Reading expected = readerReads(text, from, to);
            ASSERT_EQ((Reading { read.holds, read.refused }), expected);
            ASSERT_LE(read.sameFrom, to);
            ASSERT_GT(read.sameTo, to);
            ++windows;
            holding += read.holds;

            // Other ends it says the window reads alike at: the first and the last of them, and
            // a few between.
            const qsizetype low = qMax(read.sameFrom, from + 100);
            const qsizetype high = qMin(read.sameTo, text.size() + 1);
            for (const qsizetype end : { low, high - 1, low + qsizetype(rng.bounded(high - low)),
                     low + qsizetype(rng.bounded(high - low)) })
                ASSERT_EQ(readerReads(text, from, end), expected) << "end " << end;
            // Another start between the same breaks.
            const qsizetype other = qBound(qsizetype(0), from + qsizetype(rng.bounded(81)) - 40, to - 100);
            const QList<qsizetype> &breaks = w.startBreaks();
            const auto firstBreak = std::lower_bound(breaks.cbegin(), breaks.cend(), qMin(from, other));
            if (firstBreak == breaks.cend() || *firstBreak >= qMax(from, other)) {
                ASSERT_EQ(readerReads(text, other, to), expected) << "start " << other;
            }
        }
    }
    // The texts hold programs and damage alike.
    EXPECT_GT(holding, windows / 10);
    EXPECT_LT(holding, windows - windows / 10);
}

// Where a window begins decides what its first bytes hold: the record's own opener no further in
// than byte 22, closers looked for from byte 15, info pages looked for from the start where none
// stand behind the sections. Every start within reach of them, at every end near a tag, reads as
// the program reader reads the window's bytes.
TEST_F(ProgramWindowsTest, WindowsBeginningAtEveryByteNearTheTagsReadAsTheReaderReadsThem)
{
    templateOf(1);
    const ObjProgramClass p
        = make(program(2, "Near", QByteArray("\x01\x02\x00\x01", 4) + QByteArray(8, '\x02') + "ab"));
    QByteArray segmented = segmentedRecord(p, 3);
    segmented.remove(segmented.indexOf("<InfoPages"),
        segmented.indexOf("InfoPages>") + 10 - segmented.indexOf("<InfoPages"));
    // Its page count changed, and its closer not right behind its length.
    QByteArray badInfo = "<InfoPages" + p.PACK_Info_Data() + "zInfoPages>";
    badInfo[18] = char(badInfo[18] ^ 0x01);
    const QByteArray texts[] = {
        // Another image opener in front of a whole record, then its own opener at bytes 15 to 30.
        "Prog_Dat*>" + QByteArray(5, 'x') + p.Format_PRG(2) + "Prog_Dat*>" + QByteArray(12, 'x')
            + p.Format_PRG(4),
        // Info pages that do not read in front of a record that holds none, behind an info closer.
        "InfoPages>" + QByteArray(4, 'x') + badInfo + segmented,
        "InfoPages>" + badInfo + "<Prog*Comm" + segmented,
    };
    for (const QByteArray &text : texts) {
        ProgramWindows w(text);
        QList<qsizetype> ends { text.size() };
        for (const char *tag : { "<Prog", "<Qrn", "<Layer", "InfoPages>", "VirParTab>", "Prog_Dat" })
            for (qsizetype at = text.indexOf(tag); at >= 0; at = text.indexOf(tag, at + 1))
                for (const int offset : { 9, 10, 13, 14 })
                    ends << at + offset;
        for (qsizetype from = 0; from < 60; ++from)
            for (const qsizetype to : ends) {
                if (to - from < 100 || to > text.size())
                    continue;
                SCOPED_TRACE(testing::Message() << "bytes " << from << " to " << to);
                const ProgramWindows::Read read = w.read(from, to, true);
                ASSERT_EQ((Reading { read.holds, read.refused }), readerReads(text, from, to));
            }
    }
}
