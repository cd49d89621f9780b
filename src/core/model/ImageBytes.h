#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Bounds-checked byte access for object images. Images come from files and from the instrument,
// so no accessor may trust their length: a read past the end gives 0 (or the bytes that exist),
// and a write that would reach past the end is refused as a whole so no field is left half written.
namespace ImageBytes {

// Tells the user that data was refused (Refusals::Tell).
void refused(const QString &what);

inline bool holds(const QByteArray &b, qint64 i) { return i >= 0 && i < b.size(); }

// Unsigned byte i, or 0 when the image does not hold it.
inline int at(const QByteArray &b, qint64 i) { return holds(b, i) ? int(uchar(b[i])) : 0; }

// Signed byte i (128-255 read as -128..-1), or 0 when the image does not hold it.
inline int signedAt(const QByteArray &b, qint64 i)
{
    const int v = at(b, i);
    return v > 127 ? v - 256 : v;
}

// 16-bit value, high byte first; 0 unless both bytes are held.
inline qint64 word(const QByteArray &b, qint64 i)
{
    return holds(b, i + 1) && i >= 0 ? qint64(at(b, i)) * 256 + at(b, i + 1) : 0;
}

// Stores the low 8 bits of v at i; false (nothing written) when the image does not hold byte i.
inline bool put(QByteArray &b, qint64 i, qint64 v)
{
    if (!holds(b, i))
        return false;
    b[i] = char(v & 0xFF);
    return true;
}

// Stores a 16-bit value high byte first: high = v div 256, low = v - 256 * (stored high).
// Both bytes or neither.
inline bool putWord(QByteArray &b, qint64 i, qint64 v)
{
    if (!holds(b, i) || !holds(b, i + 1))
        return false;
    b[i] = char((v / 256) & 0xFF);
    b[i + 1] = char((v - 256 * qint64(uchar(b[i]))) & 0xFF);
    return true;
}

// The bytes from off for len bytes, as far as the image reaches (possibly none).
inline QByteArray cut(const QByteArray &b, qint64 off, qint64 len)
{
    if (off < 0 || len <= 0 || off >= b.size())
        return {};
    return b.mid(off, qMin<qint64>(len, b.size() - off));
}

// Overwrites len bytes at off with the first len bytes of src. Refused (false, nothing written)
// unless the image holds the whole target and src holds at least len bytes.
inline bool overwrite(QByteArray &b, qint64 off, const QByteArray &src, qint64 len)
{
    if (off < 0 || len < 0 || off + len > b.size() || src.size() < len)
        return false;
    b.replace(off, len, src.constData(), len);
    return true;
}

// Replaces len bytes at off with all of src (the image grows or shrinks by the difference).
inline bool splice(QByteArray &b, qint64 off, qint64 len, const QByteArray &src)
{
    if (off < 0 || len < 0 || off + len > b.size())
        return false;
    b.replace(off, len, src);
    return true;
}

// A 20-byte name field made from a text: its bytes, NUL-filled, cut to 20.
inline QByteArray nameField(const QByteArray &name, int length = 20)
{
    QByteArray f = name.left(length);
    f.append(QByteArray(length - f.size(), '\0'));
    return f;
}

// The name of a 20-byte field: the bytes before the first NUL (all 20 when there is none);
// a field that begins with NUL is returned whole, as the instrument's own listings show it.
inline QByteArray nameOf(const QByteArray &b, qint64 off)
{
    if (off < 0 || off + 20 > b.size())
        return {};
    const QByteArray field = b.mid(off, 20);
    const qsizetype nul = field.indexOf('\0');
    if (nul < 0)
        return field;
    return nul == 0 ? field : field.left(nul);
}

}  // namespace ImageBytes
