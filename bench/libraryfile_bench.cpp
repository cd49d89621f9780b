// Opening a crafted program library of about a megabyte whose thousands of tags frame no program:
// records of one index closed by another (current form), openers and closers all of one index
// (earlier form, whose reader tries a span with the program reader) and every index of the file
// with a digit behind both tags (current form, where each such index is weighed against those
// below it), and tens of thousands of openers in front of far closers (earlier form): of one index
// in front of one program and its closer, an opener without an index between (every span holds
// the program, which that opener frames, so none of them is a record and each asks again about all
// behind it); of every index, each in front of a common section's opener whose closer is that of
// one program further on, behind an opener without an index; and of every index, each in front of
// a common section of 32 layers whose layer sections, further on, are all cut short, with a closer
// between each two. The readers find the file's tags once, read the program of a span that runs
// over other openers by look-up among them, once for every stretch of ends it reads alike at, and
// count the indexes held below on from one to the next, so such a file is refused about as fast as
// it is read; searching on from each tag took minutes. Each checks that the file was refused naming
// every record. And an earlier-form library whose first record holds thousands of the current
// form's openers behind its program, read and salvaged at a few sizes, so that the time can be seen
// to grow with the file. And copies of a fuzzed earlier-form library whose records' openers find
// their closers far away, each copy numbered on from the last, and blocks of a record named with
// the earlier form's opener in front of a run of a thousand openers closed far behind: every whole
// record is taken, and the time grows with the number of copies or blocks. Goal: 250 ms, a pause at
// start-up that a damaged file may cost.
#include <benchmark/benchmark.h>

#include "CoreBenchMain.h"

#include "BenchGoal.h"
#include "StoreFill.h"
#include "TestData.h"
#include "librarian/Lib_Prg_Module.h"

namespace {

constexpr double kGoalMs = 250;
constexpr qsizetype kFileBytes = 1 << 20;

QByteArray crafted(const QByteArray &record)
{
    QByteArray text;
    while (text.size() + record.size() <= kFileBytes)
        text += record;
    return text;
}

// A program's record in the segmented form, one section a segment, as the edit buffers write it.
QByteArray segmentedRecord(const ObjProgramClass &p)
{
    QByteArray r = "Prog*Dat*>0001Prog*Comm>" + p.EXPORT_Common() + "<Prog*Comm";
    r += "Qrn**Data>000" + p.EXPORT_Qrn() + "<Qrn**Data000";
    for (int k = 0; k < p.FUN_Layer_Count(); ++k) {
        const QByteArray k3 = QByteArray::number(k).rightJustified(3, '0');
        r += "Layer*Dat>" + k3 + p.EXPORT_Layer(k) + "<Layer*Dat" + k3;
    }
    return r + "<InfoPages" + p.PACK_Info_Data() + "InfoPages><VirParTab" + p.PACK_VirTable_Data()
        + "VirParTab><Prog*Dat*0001";
}

// A program of a number of layers, made from the blank one.
ObjProgramClass programOf(int layers)
{
    ObjProgramClass program = ObjProgramClass::ReadingStart();
    for (int k = 1; k < layers; ++k)
        program.Layer_Insert(k);
    return program;
}

// A program's sections with a closer of an index no opener has in front of each layer section.
QByteArray withClosersBetween(QByteArray sections)
{
    for (qsizetype at = sections.indexOf("Layer*Dat>"); at >= 0; at = sections.indexOf("Layer*Dat>", at + 30))
        sections.insert(at, "VyxPrgLib>31999");
    return sections;
}

// About a megabyte: openers of every index, each in front of the same bytes, then `middle`, then
// every opener's closer; and the number of openers.
std::pair<QByteArray, qsizetype> openersAround(const QByteArray &front, const QByteArray &middle)
{
    QByteArray openers, closers;
    int k = 0;
    for (; openers.size() + closers.size() + middle.size() + front.size() + 30 <= kFileBytes; ++k) {
        const QByteArray n = QByteArray::number(k % 31999).rightJustified(5, '0');
        openers += "<VyxPrgLib" + n + front;
        closers += "VyxPrgLib>" + n;
    }
    return { openers + middle + closers, k };
}

// The crafted file of a shape, and how many records it names at the least.
std::pair<QByteArray, qsizetype> craftedFile(int shape)
{
    if (shape == 2) {
        QByteArray text;
        for (int i = 0; i < Lib_Prg_Module::kLibraryEntries; ++i) {
            const QByteArray n = QByteArray::number(i).rightJustified(5, '0');
            text += "<VyxPr_Lib" + n + "7VyxPr_Lib>" + n + "7";
        }
        return { text, Lib_Prg_Module::kLibraryEntries };
    }
    if (shape == 4) {
        // Each opener's bytes hold the opener of a common section whose closer is that of a
        // program further on, behind an opener without an index: each span holds that program
        // and runs into it.
        return openersAround(
            "Prog*Comm>xxxxxxxxxx", "<VyxPrgLib" + withClosersBetween(segmentedRecord(programOf(4))));
    }
    if (shape == 5) {
        // Each opener's bytes hold a common section of 32 layers, and the layer sections behind
        // them all are cut short: no span holds a program, and the sections each span's bytes
        // find change at each closer between them.
        const ObjProgramClass program = programOf(32);
        QByteArray sections = segmentedRecord(program);
        sections = sections.mid(sections.indexOf("Qrn**Data>"));
        for (qsizetype at = sections.indexOf("<Layer*Dat"); at >= 0;
             at = sections.indexOf("<Layer*Dat", at + 1)) {
            sections.remove(at - 100, 100);
            at -= 100;
        }
        return openersAround(
            "Prog*Comm>" + program.EXPORT_Common() + "<Prog*Comm", withClosersBetween(sections));
    }
    if (shape == 3) {
        ObjProgramClass program;
        program.CopyFrom(StoreFill::Image(642, 1));
        const QByteArray closed = "<VyxPrgLib" + program.Format_PRG(1) + "VyxPrgLib>00000";
        QByteArray text;
        while (text.size() + 17 + closed.size() <= kFileBytes)
            text += "<VyxPrgLib00000xx";
        return { text + closed, text.size() / 17 };
    }
    const QByteArray record = shape == 1 ? "<VyxPrgLib00000" + QByteArray(100, 'x') + "VyxPrgLib>00000"
                                         : "<VyxPr_Lib00000" + QByteArray(120, 'x') + "VyxPr_Lib>00001";
    const QByteArray text = crafted(record);
    return { text, text.size() / record.size() };
}

void OpenCraftedLibrary(benchmark::State &state)
{
    const auto [text, records] = craftedFile(int(state.range(0)));
    BenchGoal::Rounds rounds;
    bool loaded = false;
    QStringList problems;
    for (auto _ : state) {
        Lib_Prg_Module::Reset();
        problems.clear();
        rounds.start();
        loaded = Lib_Prg_Module::F_Load_Library_Program(text, &problems);
        rounds.stop();
    }
    state.counters["bytes"] = double(text.size());
    state.counters["problems"] = double(problems.size());
    if (loaded || problems.size() < records || Lib_Prg_Module::Entries() != 0)
        return state.SkipWithError("the crafted file was not refused naming every record");
    rounds.reportMs(state, kGoalMs);
}
BENCHMARK(OpenCraftedLibrary)
    ->ArgName("shape")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond);

// An earlier-form library of three programs whose first record holds `tags` openers of the current
// form without an index behind its program, in bytes no program is read from: the file is refused
// naming every one, and salvaged with its three programs. Each is asked whether it stands in a
// program's text; where that text lies is settled once a record, so the time grows with the file.
QByteArray earlierLibraryHolding(int tags)
{
    QByteArray text;
    for (int i = 0; i < 3; ++i) {
        ObjProgramClass program;
        program.CopyFrom(StoreFill::Image(642, i));
        QByteArray payload = program.Format_PRG(i + 1);
        if (i == 0)
            payload.insert(payload.lastIndexOf("<Prog*Dat*"), QByteArray("<VyxPr_Lib ").repeated(tags));
        const QByteArray n = QByteArray::number(i).rightJustified(5, '0');
        text += "<VyxPrgLib" + n + payload + "VyxPrgLib>" + n;
    }
    return text;
}

void ReadEarlierLibraryHoldingCurrentTags(benchmark::State &state)
{
    const int tags = int(state.range(0));
    const QByteArray text = earlierLibraryHolding(tags);
    BenchGoal::Rounds rounds;
    bool loaded = true;
    int salvaged = 0;
    QStringList problems, leftOut;
    for (auto _ : state) {
        Lib_Prg_Module::Reset();
        problems.clear();
        leftOut.clear();
        rounds.start();
        loaded = Lib_Prg_Module::F_Load_Library_Program(text, &problems);
        salvaged = Lib_Prg_Module::F_Salvage_Library_Program(text, leftOut);
        rounds.stop();
    }
    state.counters["bytes"] = double(text.size());
    state.counters["ns_per_byte"] = rounds.medianMs() * 1e6 / double(text.size());
    if (loaded || problems.size() != tags || salvaged != 3 || leftOut.size() != tags)
        return state.SkipWithError("the file was not refused and salvaged naming every tag");
    rounds.reportMs(state, kGoalMs);
}
BENCHMARK(ReadEarlierLibraryHoldingCurrentTags)
    ->ArgName("tags")
    ->Arg(4000)
    ->Arg(16000)
    ->Arg(64000)
    ->Unit(benchmark::kMillisecond);

// `copies` copies of the fuzzed library, the indexes 00000-00002 of each numbered on from those of
// the copy before: one whole record in each.
QByteArray fuzzedCopies(int copies)
{
    const QByteArray fuzzed = TestData(QStringLiteral("library/earlier-form-fuzzed-34460-bytes.vprl"));
    QByteArray text;
    for (int c = 0; c < copies; ++c) {
        QByteArray copy = fuzzed;
        for (int d = 0; d < 3; ++d) {
            const QByteArray from = QByteArray::number(d).rightJustified(5, '0');
            const QByteArray to = QByteArray::number(3 * c + d).rightJustified(5, '0');
            copy.replace("<VyxPrgLib" + from, "<VyxPrgLib" + to);
            copy.replace("VyxPrgLib>" + from, "VyxPrgLib>" + to);
        }
        text += copy;
    }
    return text;
}

// Salvages a text in rounds, reporting its size and time a byte; `whole` tells from the count of
// programs taken and what was left out whether the text was salvaged as it should be.
template <class Whole>
void salvageInRounds(benchmark::State &state, const QByteArray &text, Whole whole, const char *error)
{
    BenchGoal::Rounds rounds;
    int salvaged = 0;
    QStringList leftOut;
    for (auto _ : state) {
        Lib_Prg_Module::Reset();
        leftOut.clear();
        rounds.start();
        salvaged = Lib_Prg_Module::F_Salvage_Library_Program(text, leftOut);
        rounds.stop();
    }
    state.counters["bytes"] = double(text.size());
    state.counters["ns_per_byte"] = rounds.medianMs() * 1e6 / double(text.size());
    if (!whole(salvaged, leftOut))
        return state.SkipWithError(error);
    rounds.reportMs(state, kGoalMs);
}

void ReadFuzzedEarlierLibraryCopies(benchmark::State &state)
{
    const int copies = int(state.range(0));
    salvageInRounds(
        state, fuzzedCopies(copies),
        [&](int salvaged, const QStringList &leftOut) {
            return salvaged == copies && leftOut.filter(QStringLiteral("left unread")).isEmpty();
        },
        "a whole record of a copy was not taken, or an opener was left unread");
}
BENCHMARK(ReadFuzzedEarlierLibraryCopies)
    ->ArgName("copies")
    ->Arg(8)
    ->Arg(32)
    ->Arg(128)
    ->Unit(benchmark::kMillisecond);

// `copies` blocks of a whole record whose program is named with the earlier form's opener and its
// own index, then a run of a thousand openers of another index, each in front of a program's first
// tag, closed by one closer behind them: each span of a run runs over every opener behind it, and
// so does the record's own span. Every record is taken, every opener of a run is named as holding
// no program, and the time grows with the number of blocks.
QByteArray namedRecordsInFrontOfRuns(int copies)
{
    QByteArray text;
    for (int c = 0; c < copies; ++c) {
        const QByteArray n = QByteArray::number(2 * c).rightJustified(5, '0');
        const QByteArray run = QByteArray::number(2 * c + 1).rightJustified(5, '0');
        ObjProgramClass program = programOf(2);
        program.ReName("<VyxPrgLib" + n + "Named");
        const QByteArray payload = c % 2 ? segmentedRecord(program) : program.Format_PRG(1);
        text += "<VyxPrgLib" + n + payload + "VyxPrgLib>" + n;
        for (int o = 0; o < 1000; ++o)
            text += "<VyxPrgLib" + run + (o % 2 ? "Prog*Comm>" : "Prog_Dat*>") + QByteArray(40, 'x');
        text += "VyxPrgLib>" + run;
    }
    return text;
}

void ReadNamedRecordsInFrontOfRuns(benchmark::State &state)
{
    const int copies = int(state.range(0));
    salvageInRounds(
        state, namedRecordsInFrontOfRuns(copies),
        [&](int salvaged, const QStringList &leftOut) {
            return salvaged == copies && leftOut.size() == 1000 * copies
                && leftOut.count(QStringLiteral("record 00001 holds no program")) == 1000;
        },
        "a whole record was not taken, or an opener of a run was not named");
}
BENCHMARK(ReadNamedRecordsInFrontOfRuns)
    ->ArgName("copies")
    ->Arg(4)
    ->Arg(16)
    ->Arg(64)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunCoreBenchmarks(argc, argv);
}
