#pragma once
#include <QByteArrayView>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace FindTagDetail {
// The n bytes at a and b are the same. The tags are 8 to 16 bytes long: two overlapping words
// compare them without a call.
inline bool sameBytes(const char *a, const char *b, qsizetype n)
{
    if (n < 8 || n > 16)
        return std::memcmp(a, b, size_t(n)) == 0;
    quint64 wa, wb, ea, eb;
    std::memcpy(&wa, a, 8);
    std::memcpy(&wb, b, 8);
    std::memcpy(&ea, a + n - 8, 8);
    std::memcpy(&eb, b + n - 8, 8);
    return wa == wb && ea == eb;
}
}  // namespace FindTagDetail

// The byte of a tag that FindTag searches by: its first that is no letter or digit (its first
// byte when it has none). A reader searching one tag in every record works it out once.
inline qsizetype TagPivot(QByteArrayView tag)
{
    for (qsizetype i = 0; i < tag.size(); ++i) {
        const char c = tag[i];
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return i;
    }
    return 0;
}

// FindTag with the tag's pivot (TagPivot) given, telling `seen` of every place the pivot's byte
// stands before that place is compared: a reader looking for a second tag of the same pivot byte
// on the way finds it in the same scan.
template <class Seen>
inline qsizetype FindTagByPivotSeeing(QByteArrayView text, QByteArrayView tag, qsizetype pivot, qsizetype from, Seen &&seen)
{
    if (from < 0)
        from = qMax<qsizetype>(from + text.size(), 0);
    const qsizetype n = tag.size();
    if (n == 0)
        return from <= text.size() ? from : -1;
    if (from > text.size() - n)
        return -1;
    const char *const begin = text.data();
    const char key = tag[pivot];
    const char first = tag[0];
    const char *at = begin + from + pivot;
    // One past the last place the pivot can stand: no read goes beyond it.
    const char *const end = begin + (text.size() - n) + pivot + 1;
    // Where the pivot's byte stands: the tag, when it starts there.
    const auto matches = [&](const char *hit) {
        seen(hit - begin);
        const char *start = hit - pivot;
        // The tag's first byte rules out most bytes that only look like its pivot.
        return *start == first && FindTagDetail::sameBytes(start, tag.data(), n);
    };
#if defined(__SSE2__)
    // The pivot's byte is looked for 32 bytes at a time and its places taken from the mask, rather
    // than a memchr called again after every place: in the binary images of the records it stands
    // every 256 bytes or so, as often as the scan's own tags hold it.
    const __m128i keys = _mm_set1_epi8(key);
    while (end - at >= 32) {
        const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
        const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at + 16));
        quint32 mask = quint32(_mm_movemask_epi8(_mm_cmpeq_epi8(lo, keys)))
            | quint32(_mm_movemask_epi8(_mm_cmpeq_epi8(hi, keys))) << 16;
        for (; mask; mask &= mask - 1) {
            const char *hit = at + std::countr_zero(mask);
            if (matches(hit))
                return hit - pivot - begin;
        }
        at += 32;
    }
#endif
    while (at < end) {
        const void *hit = std::memchr(at, key, size_t(end - at));
        if (!hit)
            return -1;
        if (matches(static_cast<const char *>(hit)))
            return static_cast<const char *>(hit) - pivot - begin;
        at = static_cast<const char *>(hit) + 1;
    }
    return -1;
}

// FindTag with the tag's pivot (TagPivot) given.
inline qsizetype FindTagByPivot(QByteArrayView text, QByteArrayView tag, qsizetype pivot, qsizetype from = 0)
{
    return FindTagByPivotSeeing(text, tag, pivot, from, [](qsizetype) {});
}

// Where a tag of the data files first stands in a text from `from` on; -1 when it does not, as
// QByteArray::indexOf answers. The tags hold punctuation ('<', '>', '*', '_', '-') that the bytes
// between them hold rarely, so the search runs on the first such byte of the tag with memchr and
// compares the whole tag only where it stands: the records are framed by such searches, one or
// two per record, and most of a file is the bytes inside them.
inline qsizetype FindTag(QByteArrayView text, QByteArrayView tag, qsizetype from = 0)
{
    return FindTagByPivot(text, tag, TagPivot(tag), from);
}
