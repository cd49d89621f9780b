// The info pages of a program and the control info of its FX chains: one block form, four lists.
#include "VPTClass.h"

#include "app/Diagnostics.h"

namespace {

// The header is the version word and the entry count word, two bytes each.
constexpr qsizetype kHeader = 4;
// An entry's fixed part is four words: an unused zero, the control, the value and the text's
// length. The text follows directly, so entries differ in size and have to be walked from the
// first.
constexpr qsizetype kEntryHead = 8;
constexpr qsizetype kShortest = 20;  // a shorter block is an empty list
constexpr qsizetype kLongestSentText = 128;
constexpr qint64 kClearedTexts = 100;  // the texts the table window can list

// Writes the low 16 bits, high byte first: 300 goes out as 01 2C. The buffer must already reach at
// + 1.
void putWord(QByteArray &out, qsizetype at, qint64 value)
{
    out[at] = char((value >> 8) & 0xFF);
    out[at + 1] = char(value & 0xFF);
}

}  // namespace

// The list holds references, so this static method writes straight into the calling object's own
// columns; what only names the list in the log.
void VPTClass::decodeInfo(const QByteArray &block, InfoList list, const char *what)
{
    // Building from pointer and size copies the bytes, so the kept block does not depend on the
    // caller's buffer.
    list.data = QByteArray(block.constData(), block.size());
    list.count = 0;
    // Only the count is reset on this path. Numbers, values and texts stay in their slots, so
    // readers must go by the count.
    if (block.size() < kShortest)
        return;
    const auto word
        = [&block](qsizetype at) { return qint64(uchar(block[at])) * 256 + uchar(block[at + 1]); };
    list.version = word(0);
    const qint64 claimed = word(2);
    qint64 read = 0;
    qsizetype e = kHeader;
    // Stops at the claimed count, at the last slot or where no whole entry head is left, whichever
    // comes first. The text is not part of the test: mid() shortens one that runs past the end.
    while (read < claimed && read < kSlots && e + kEntryHead <= block.size()) {
        const auto i = size_t(read);
        list.number[i] = word(e + 2);
        const qint64 v = word(e + 4);
        // -1 stands for no value and Collect_IP writes it as FFFF, so a word of 200 comes back as
        // FFFF, not as 200.
        list.value[i] = v > 127 ? -1 : v;
        const qint64 length = word(e + 6);
        QByteArray t = block.mid(e + kEntryHead, qsizetype(length));
        // At most one closing byte below 15, such as a zero terminator, is dropped.
        if (!t.isEmpty() && uchar(t.back()) < 15)
            t.chop(1);
        list.text[i] = t;
        // The step uses the length stated in the block, not the size of the trimmed text;
        // otherwise the next head would be read one byte early.
        e += kEntryHead + length;
        ++read;
    }
    if (read < claimed)
        Diagnostics::log(QStringLiteral("%1 of %2 entries holds only %3: %3 read")
                             .arg(QLatin1String(what))
                             .arg(claimed)
                             .arg(read));
    list.count = read;
    // With 3 entries read, texts 3 to 100 are emptied; with more than 100 read, none are.
    for (qint64 i = read; i <= kClearedTexts; ++i)
        list.text[size_t(i)].clear();
}

void VPTClass::Decode_IP(const QByteArray &block)
{
    decodeInfo(block, { Data_IP, Item_Count_IP, Version_IP, ip_Cnt_No, ip_Cnt_Val, ip_String }, "info pages");
}

void VPTClass::Decode_FX_INS(const QByteArray &block)
{
    decodeInfo(block,
        { Data_FX_INS, Item_Count_FX_ins, Version_FX_ins, fx_ins_Cnt_No, fx_ins_Cnt_Val, fx_ins_String },
        "insert FX control info");
}

void VPTClass::Decode_FX_AUX1(const QByteArray &block)
{
    decodeInfo(block,
        { Data_FX_AUX1, Item_Count_FX_aux1, Version_FX_aux1, fx_aux1_Cnt_No, fx_aux1_Cnt_Val,
            fx_aux1_String },
        "aux 1 FX control info");
}

void VPTClass::Decode_FX_AUX2(const QByteArray &block)
{
    decodeInfo(block,
        { Data_FX_AUX2, Item_Count_FX_aux2, Version_FX_aux2, fx_aux2_Cnt_No, fx_aux2_Cnt_Val,
            fx_aux2_String },
        "aux 2 FX control info");
}

QByteArray VPTClass::Collect_IP()
{
    const qint64 n = qBound(qint64(0), Item_Count_IP, qint64(kSlots));
    qsizetype texts = 0;
    for (qint64 i = 0; i < n; ++i) {
        // A reference, so the cut shortens the stored text too. The sum is taken after it, because
        // the buffer's size must match what the second loop writes.
        QByteArray &t = ip_String[size_t(i)];
        if (t.size() > kLongestSentText)
            t.truncate(kLongestSentText);
        texts += t.size();
    }
    // The zero fill supplies each entry's first word, which the loop below never writes.
    QByteArray out(kHeader + kEntryHead * n + texts, '\0');
    putWord(out, 0, Version_IP);
    // Counts and control numbers are 16-bit fields, as the decoder reads them.
    putWord(out, 2, n);
    qsizetype t = kHeader;
    for (qint64 i = 0; i < n; ++i) {
        const auto r = size_t(i);
        const QByteArray &text = ip_String[r];
        const qint64 v = ip_Cnt_Val[r];
        putWord(out, t + 2, ip_Cnt_No[r]);
        putWord(out, t + 4, v >= 0 && v <= 127 ? v : 0xFFFF);
        putWord(out, t + 6, text.size());
        // Replaces as many bytes as it inserts, so the buffer keeps its size and later offsets
        // hold.
        out.replace(t + kEntryHead, text.size(), text);
        t += kEntryHead + text.size();
    }
    return out;
}
