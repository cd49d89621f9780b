/*
 * Keeps the organ side of the channel edit buffers: parameter messages change the organ block and
 * table held in the SimProgramStore, and requests for the block are answered from there.
 * Controller messages feed one SimAddress per channel, and each value it yields goes to apply,
 * which either stores a block byte or sets a table value that also moves the block byte it
 * governs. organProgram builds test programs from the same parameter and entry list, so their
 * table and block agree from the start. Messages have no effect while the channel holds no block
 * of 92 bytes.
 */
#include "SimOrgan.h"

#include "SimInstrument.h"
#include "model/MIDI_codec_Module.h"

namespace {

constexpr int kProgramDomain = 2;
constexpr int kOrganBlock = 2;
constexpr int kRequestSize = 12;
constexpr int kOrganMessages = 3;
constexpr int kCommonMessages = 1;
constexpr int kTableSegment = 9;
constexpr int kTableValueField = 1;
constexpr int kOrganMark = 0x78;
constexpr int kCommonSize = 133;
constexpr int kTableSubsystem = 3;
// The table segment: a 4-byte transfer head, version (2 bytes), count (2 bytes), then 4 bytes a
// row (subsystem, control, value, controller).
constexpr int kRowsAt = 8;
constexpr int kValueInRow = 2;

// The organ settings an organ program's table keeps, by entry.
struct Kept
{
    int parameter;
    int entry;
};
// clang-format off
constexpr Kept kKept[] = {
    {9, 20}, {12, 21}, {43, 19}, {44, 18}, {45, 17}, {46, 16}, {68, 25}, {69, 26}, {70, 24},
    {72, 1}, {73, 3}, {74, 5}, {75, 6}, {76, 7}, {77, 8}, {78, 9}, {79, 10}, {80, 11},
};
// clang-format on

bool isDrawbar(int p)
{
    return p >= 72 && p <= 80;
}

// The organ parameter at an organ address (segment, page); -1 for none.
int organParameter(int seg, int pag)
{
    if (seg == 0) {
        if (pag >= 0 && pag <= 24)
            return pag + 1;
        constexpr int kEqualizer[] = { 28, 29, 64, 30, 31, 32, 33, 34, 35, 36, 37, 65 };
        return pag >= 25 && pag <= 36 ? kEqualizer[pag - 25] : -1;
    }
    if (seg != 1)
        return -1;
    // The numbering has gaps here, so each run of pages has its own offset: 1-24 give 40-63, 25-29
    // give 66-70 and 30-43 give 72-85. The nine drawbars, 72-80, are therefore pages 30-38.
    if (pag == 0)
        return 38;
    if (pag <= 24)
        return pag + 39;
    if (pag <= 29)
        return pag + 41;
    if (pag <= 43)
        return pag + 42;
    return pag == 44 ? 87 : -1;
}

// The vibrato/chorus step of a table value, and the table value of a step.
int selectorStep(int v)
{
    // Each threshold lies between two neighbouring values of selectorValue, so a step survives the
    // trip both ways: 50 passes 22 and 43 but not 64, giving step 2, which gives 50 again. The
    // loop tests step < 5 first because 127 passes all five thresholds.
    constexpr int kFrom[] = { 22, 43, 64, 85, 106 };
    int step = 0;
    while (step < 5 && v >= kFrom[step])
        ++step;
    return v < 0 || v > 127 ? 0 : step;
}
int selectorValue(int step)
{
    constexpr int kValue[] = { 0, 25, 50, 75, 100, 127 };
    return step >= 0 && step <= 5 ? kValue[step] : 0;
}

// An organ setting of the block in table form.
int tableForm(int parameter, int byte)
{
    // A drawbar byte of 27 becomes 100; the clamp keeps bytes above 127 from giving a negative
    // table value.
    if (isDrawbar(parameter))
        return 127 - qBound(0, byte, 127);
    switch (parameter) {
    case 9:
        return byte == 0xFF ? 127 : 0;
    case 12:
        return byte;
    case 70:
        return selectorValue(byte);
    default:
        return byte != 0 ? 127 : 0;
    }
}

}  // namespace

SimOrgan::SimOrgan(SimInstrument &sim, SimProgramStore &programs)
    : programs_(programs)
{
    // The handler captures this, so the object must stay alive and in place for as long as the
    // handler can be called.
    sim.addHandler([this](const QByteArray &m, SimInstrument &s) { return onMessage(m, s); });
}

int SimOrgan::EntryOf(int parameter)
{
    for (const Kept &k : kKept)
        if (k.parameter == parameter)
            return k.entry;
    return -1;
}

int SimOrgan::ParameterOf(int entry)
{
    for (const Kept &k : kKept)
        if (k.entry == entry)
            return k.parameter;
    return -1;
}

QByteArray SimOrgan::block(std::initializer_list<std::pair<int, int>> bytes)
{
    QByteArray b(kBlockSize, '\0');
    b[0] = char(kOrganMark);
    // The pairs are written after the mark, so an offset of 0 would replace it. Offsets must stay
    // below kBlockSize.
    for (const auto &[offset, byte] : bytes)
        b[offset] = char(byte);
    return b;
}

SimProgramStore::Program SimOrgan::organProgram(int id, const QByteArray &block)
{
    SimProgramStore::Program p = SimProgramStore::factoryProgram(id, 1);
    p.organ = block;
    // The common block's last byte is the organ block's first.
    p.common[kCommonSize - 1] = block[0];
    QByteArray rows = QByteArray::fromHex("0003") + char(0) + char(kTableEntries);
    for (int i = 0; i < kTableEntries; ++i) {
        const int parameter = ParameterOf(i);
        // Entries that keep no organ setting get 0. The others read the block at offsets up to 80,
        // so the caller's block must reach that far.
        const int value = parameter < 0 ? 0 : tableForm(parameter, uchar(block[parameter]));
        rows += char(kTableSubsystem);
        rows += char(i);
        rows += char(value);
        rows += char(0);
    }
    // The size in the head counts version, count and rows: 4 + 27 * 4 = 112, stored as 00 70. With
    // the 4-byte head in front, the value of entry 1 lands at 8 + 4 + 2 = 14.
    p.table = QByteArray(2, '\0') + char(rows.size() / 256) + char(rows.size() % 256) + rows;
    return p;
}

int SimOrgan::tableValue(int channel, int entry) const
{
    const QByteArray &t = programs_.table[size_t(channel)];
    const int at = kRowsAt + 4 * entry + kValueInRow;
    // The size test comes before the count in bytes 6 and 7 is read, and the last test covers a
    // table shorter than its count claims.
    if (entry < 0 || t.size() < kRowsAt || entry >= uchar(t[6]) * 256 + uchar(t[7]) || at >= t.size())
        return -1;
    return uchar(t[at]);
}

bool SimOrgan::onMessage(const QByteArray &m, SimInstrument &sim)
{
    if (const std::optional<int> channel = SimAddress::ControllerChannel(m)) {
        SimAddress &a = address_[size_t(*channel)];
        if (const std::optional<int> value = a.Take(uchar(m[1]), uchar(m[2])))
            apply(*channel, a, *value);
        return false;  // the edit buffers follow the same controllers
    }
    if (m.size() != kRequestSize || uchar(m[1]) != 0x07 || uchar(m[4]) != kProgramDomain || uchar(m[7]) >= 16
        || uchar(m[8]) != kOrganBlock || uchar(m[10]) != 0)
        return false;
    const QByteArray &held = programs_.organ[uchar(m[7])];
    // A program without an organ block leaves this empty, and the request is then passed on
    // unanswered.
    if (held.isEmpty())
        return false;
    sim.reply(sim.dataReply(m, MIDI_codec_Module::Data_Pack(held).chopped(1)));
    ++organAnswers;
    return true;
}

void SimOrgan::apply(int channel, const SimAddress &a, int value)
{
    QByteArray &block = programs_.organ[size_t(channel)];
    if (block.size() != kBlockSize)
        return;
    if (a.dom == kOrganMessages && a.lay == 0 && a.ins == 0) {
        const int p = organParameter(a.seg, a.pag);
        if (p < 0 || p >= kBlockSize)
            return;
        // Only the block changes here; the table row keeping the same setting stays as it was. The
        // log below records the whole value, not just the stored low byte.
        block[p] = char(value & 0xFF);
        applied << QStringLiteral("organ %1 = %2").arg(p).arg(value);
    } else if (a.dom == kCommonMessages && a.seg == kTableSegment && a.pag == kTableValueField) {
        applyTableValue(channel, a.ins, value);
    }
}

void SimOrgan::applyTableValue(int channel, int entry, int value)
{
    QByteArray &t = programs_.table[size_t(channel)];
    const int at = kRowsAt + 4 * entry + kValueInRow;
    if (tableValue(channel, entry) < 0 || at >= t.size())
        return;
    // Writing through the non-const reference detaches the channel's copy from any QByteArray it
    // shares data with, so the program it was loaded from keeps its own table.
    t[at] = char(value & 0xFF);
    applied << QStringLiteral("entry %1 = %2").arg(entry).arg(value);
    // Entries without an organ setting still take their value, but no block byte follows.
    const int p = ParameterOf(entry);
    if (p < 0)
        return;
    QByteArray &block = programs_.organ[size_t(channel)];
    if (isDrawbar(p))
        block[p] = char(127 - qBound(0, value, 127));
    else if (p == 9)
        block[p] = char(value >= 64 ? 0xFF : 0x00);
    else if (p == 12)
        block[p] = char(value & 0xFF);
    else if (p == 70)
        block[p] = char(selectorStep(value));
    else
        block[p] = char(value >= 64 ? 1 : 0);
}
