// The program library file: its writer and its two readers.

#include "Lib_Prg_Module.h"

#include <QMap>

#include "app/Diagnostics.h"

namespace Lib_Prg_Module {

namespace {

constexpr char kOpener[] = "<VyxPr_Lib";
constexpr char kCloser[] = "VyxPr_Lib>";
constexpr char kOldOpener[] = "<VyxPrgLib";
constexpr char kOldCloser[] = "VyxPrgLib>";
constexpr int kIndexDigits = 5;

QString indexText(qint64 index)
{
    return QString::number(index).rightJustified(kIndexDigits, QLatin1Char('0'));
}

struct Records
{
    QMap<qint64, QByteArray> payloads;  // by index, first occurrence of each
    QStringList skipped;
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Cuts every record out of the text, wherever it stands. The index behind the closing tag ends
// where its digits end; the one behind the opening tag runs straight into the image, whose name
// may begin with digits, so it is matched against the closing one. A record without its closing
// tag before the next record, or whose two indexes differ, is skipped alone.
Records cutRecords(const QByteArray &text, const QByteArray &opener, const QByteArray &closer)
{
    Records r;
    qsizetype pos = text.indexOf(opener);
    while (pos >= 0) {
        const qsizetype start = pos + opener.size();
        const qsizetype next = text.indexOf(opener, start);
        const qsizetype close = text.indexOf(closer, start + kIndexDigits);
        if (close < 0 || (next >= 0 && close > next)) {
            r.skipped.append(QStringLiteral("record at byte %1: no closing tag").arg(pos));
            pos = next;
            continue;
        }
        const qsizetype digitsAt = close + closer.size();
        qsizetype end = digitsAt;
        while (end < text.size() && isDigit(text[end]))
            ++end;
        qsizetype length = end - digitsAt;
        while (length >= kIndexDigits && text.mid(start, length) != text.mid(digitsAt, length))
            --length;
        if (length < kIndexDigits || close - start - length <= 0) {
            r.skipped.append(QStringLiteral("record at byte %1: damaged index").arg(pos));
            pos = next;
            continue;
        }
        const qint64 index = text.mid(digitsAt, length).toLongLong();
        if (r.payloads.contains(index))
            r.skipped.append(QStringLiteral("record %1: a second copy").arg(indexText(index)));
        else
            r.payloads.insert(index, text.mid(start + length, close - start - length));
        pos = next;
    }
    // Indexes run from 00000 without a gap; a gap is a record that was lost.
    const qint64 last = r.payloads.isEmpty() ? -1 : r.payloads.lastKey();
    for (qint64 n = 0; n < last; ++n)
        if (!r.payloads.contains(n))
            r.skipped.append(QStringLiteral("record %1: missing").arg(indexText(n)));
    return r;
}

// Files one read program under the category its image carries; one the librarian has no row for
// goes to the first category with its bytes as they are.
void fileRead(const ObjProgramClass &program, qint64 index, QStringList &skipped)
{
    if (program.DATA.size() < kShortestImage) {
        skipped.append(QStringLiteral("record %1: too short for a program").arg(indexText(index)));
        return;
    }
    qint64 row = program.CatM();
    if (row < 0 || row >= kShownRows) {
        Diagnostics::log(
            QStringLiteral("library record %1: category %2 filed under 0").arg(indexText(index)).arg(row));
        row = 0;
    }
    if (LIB_PRG_SIZE[size_t(row)] >= kRowEntries) {
        skipped.append(QStringLiteral("record %1: category %2 is full").arg(indexText(index)).arg(row));
        return;
    }
    std::vector<ObjProgramClass> &entries = LIB_PRG[size_t(row)];
    entries.resize(size_t(LIB_PRG_SIZE[size_t(row)]));
    entries.push_back(program);
    LIB_PRG_SIZE[size_t(row)] = int(entries.size());
}

bool finishRead(QStringList &skipped, QStringList *out)
{
    for (const QString &s : skipped)
        Diagnostics::log(QStringLiteral("program library: skipped ") + s);
    if (out)
        *out += skipped;
    LIB_PRG_On = true;
    if (Win_Lib > 0 && RefreshAll)
        RefreshAll();
    return true;
}

}  // namespace

QByteArray F_GET_DATA_FROM_FILE(const QByteArray &opener, const QByteArray &closer, const QByteArray &text)
{
    const qsizetype c = text.indexOf(opener);
    const qsizetype d = text.indexOf(closer, 2);
    if (c < 0 || d <= c)
        return {};
    const qsizetype length = d - c - opener.size();
    return length > 0 ? text.mid(c + opener.size(), length) : QByteArray();
}

QByteArray F_Collect_Library_Program()
{
    QByteArray text;
    qint64 index = 0;
    for (int c = 0; c < kShownRows; ++c) {
        const std::vector<ObjProgramClass> &entries = LIB_PRG[size_t(c)];
        const int count = qMin<int>(LIB_PRG_SIZE[size_t(c)], int(entries.size()));
        for (int k = 0; k < count; ++k)
            text += entries[size_t(k)].Format_LIB(index++);
    }
    return text;
}

bool F_Load_Library_Program(const QByteArray &text, QStringList *skipped)
{
    if (text.size() < kShortestLibrary)
        return false;
    if (text.contains(kOldOpener))
        return F_Load_Library_Program_old(text, skipped);
    Records r = cutRecords(text, kOpener, kCloser);
    for (auto it = r.payloads.cbegin(); it != r.payloads.cend(); ++it) {
        ObjProgramClass program;
        program.CopyFrom(it.value());
        fileRead(program, it.key(), r.skipped);
    }
    return finishRead(r.skipped, skipped);
}

bool F_Load_Library_Program_old(const QByteArray &text, QStringList *skipped)
{
    if (text.size() < kShortestLibrary)
        return false;
    Records r = cutRecords(text, kOldOpener, kOldCloser);
    for (auto it = r.payloads.cbegin(); it != r.payloads.cend(); ++it) {
        ObjProgramClass program;
        program.U_Format_PRG(it.value());
        if (!program.OK()) {
            r.skipped.append(QStringLiteral("record %1: holds no program").arg(indexText(it.key())));
            continue;
        }
        fileRead(program, it.key(), r.skipped);
    }
    return finishRead(r.skipped, skipped);
}

}  // namespace Lib_Prg_Module
