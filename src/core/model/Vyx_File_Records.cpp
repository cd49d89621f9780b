#include "Vyx_File_Records.h"
#include "app/FindTag.h"

namespace Vyx_File_Module {

static_assert(kPackedLayerLength == 365 && kPackedCommonLength == 173 && kPackedOrganLength == 107);

namespace {

// The block of the first opener from `from`; its closer is the first from `closeFrom`, unless the
// content has a known `length` (not negative; read from the content by lengthOf when given) and a
// closer stands right behind it.
QByteArray section(QByteArrayView open, QByteArrayView close, const QByteArray &text, qsizetype from,
    qsizetype closeFrom, qsizetype *closeAt, qsizetype length = -1, ContentLength lengthOf = nullptr)
{
    const qsizetype start = FindTag(text, open, qMax<qsizetype>(from, 0));
    if (start < 0)
        return {};
    const qsizetype body = start + open.size();
    if (lengthOf)
        length = lengthOf(QByteArrayView(text).sliced(body));
    const qsizetype behind = body + length;
    const bool closedBehindLength = length >= 0 && behind >= closeFrom && behind <= text.size()
        && QByteArrayView(text).sliced(behind).startsWith(close);
    const qsizetype end = closedBehindLength ? behind : FindTag(text, close, closeFrom);
    if (end < 0 || end < body)
        return {};
    if (closeAt)
        *closeAt = end;
    return text.mid(body, end - body);
}

// Moves *behind past a closing tag found at closeAt.
void moveBehind(qsizetype *behind, qsizetype closeAt, QByteArrayView close)
{
    if (behind && closeAt >= 0 && closeAt + close.size() > *behind)
        *behind = closeAt + close.size();
}

QByteArray resumedSection(
    QByteArrayView open, QByteArrayView close, const QByteArray &text, qsizetype length, qsizetype &pos)
{
    qsizetype end = -1;
    // From the start of a pass the closer is looked for from the fifteenth byte, as by the plain
    // cutter; after a record, from the fifteenth byte past that record's closer.
    const qsizetype closeFrom = pos > 0 ? pos + 15 : 14;
    QByteArray found = section(open, close, text, pos, closeFrom, &end, length);
    if (end >= 0)
        pos = end;
    return found;
}

// The number the digits at from begin with, reading at most width bytes; 0 when there are none.
int leadingNumber(const QByteArray &text, qsizetype from, int width)
{
    int value = 0;
    for (qsizetype i = from; i < text.size() && i < from + width; ++i) {
        const char c = text.at(i);
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

QByteArray GET_DATA_FROM_FILE(QByteArrayView open, QByteArrayView close, const QByteArray &text)
{
    return section(open, close, text, 0, 14, nullptr);
}

QByteArray GET_DATA_FROM_FILE_fast(
    QByteArrayView open, QByteArrayView close, const QByteArray &text, qsizetype &pos)
{
    return resumedSection(open, close, text, -1, pos);
}

QByteArray GET_BLOCK_OF_LENGTH(
    QByteArrayView open, QByteArrayView close, const QByteArray &text, qsizetype length, qsizetype *behind)
{
    qsizetype end = -1;
    QByteArray found = section(open, close, text, 0, 14, &end, length);
    moveBehind(behind, end, close);
    return found;
}

QByteArray GET_BLOCK_OF_LENGTH_fast(
    QByteArrayView open, QByteArrayView close, const QByteArray &text, qsizetype length, qsizetype &pos)
{
    return resumedSection(open, close, text, length, pos);
}

namespace {

QByteArray sectionBehind(QByteArrayView open, QByteArrayView close, const QByteArray &text, qsizetype from,
    qsizetype *behind, ContentLength lengthOf)
{
    qsizetype end = -1;
    QByteArray found = section(open, close, text, from, qMax<qsizetype>(from, 14), &end, -1, lengthOf);
    if (end < 0 && from > 0)
        found = section(open, close, text, 0, 14, &end, -1, lengthOf);
    moveBehind(behind, end, close);
    return found;
}

}  // namespace

QByteArray GET_DATA_FROM_FILE_BEHIND(
    QByteArrayView open, QByteArrayView close, const QByteArray &text, qsizetype from, qsizetype *behind)
{
    return sectionBehind(open, close, text, from, behind, nullptr);
}

qsizetype TransferFormLength(QByteArrayView content)
{
    // The head's four bytes are the first five septets; its bytes 2 and 3 give the segment's length.
    constexpr qsizetype headSeptets = MIDI_codec_Module::PackedSize(4) - 1;
    if (content.size() < headSeptets)
        return -1;
    const QByteArray head = MIDI_codec_Module::Data_Unpack(content.first(headSeptets).toByteArray());
    if (head.size() < 4)
        return -1;
    return MIDI_codec_Module::PackedSize(4 + uchar(head[2]) * 256 + uchar(head[3]));
}

QByteArray GET_BLOCK_OF_FORM_BEHIND(QByteArrayView open, QByteArrayView close, const QByteArray &text,
    ContentLength lengthOf, qsizetype from, qsizetype *behind)
{
    return sectionBehind(open, close, text, from, behind, lengthOf);
}

int Get_ID_Nu_File(const QByteArray &text, const QByteArray &tag)
{
    const qsizetype at = text.indexOf(tag);
    return at < 0 ? 0 : leadingNumber(text, at + tag.size(), 4);
}

int Get_File_Bank_No(const QByteArray &text)
{
    static const QByteArray tag("Prog*Bank>");
    const qsizetype at = text.indexOf(tag);
    return at < 0 ? -1 : leadingNumber(text, at + tag.size(), 3);
}

QByteArray Format_DATA(const QByteArray &data)
{
    return data.size() > 20 ? "D_a_t_a-->" + data + "<--D_a_t_a" : QByteArray();
}

QByteArray U_Format_DATA(const QByteArray &text)
{
    static constexpr QByteArrayView open("D_a_t_a-->"), close("<--D_a_t_a");
    constexpr qsizetype name = 20;
    const QByteArrayView wrapped = QByteArrayView(text).sliced(qMin<qsizetype>(name, text.size()));
    if (wrapped.size() >= open.size() + close.size() && wrapped.startsWith(open) && wrapped.endsWith(close))
        return text.mid(name + open.size(), wrapped.size() - open.size() - close.size());
    return GET_DATA_FROM_FILE(open, close, text);
}

}  // namespace Vyx_File_Module
