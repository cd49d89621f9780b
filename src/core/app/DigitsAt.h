#pragma once
#include <QByteArray>

// The number written in `width` decimal digit bytes at `from` of a file's text; -1 when the text
// ends first or one of the bytes is no digit. The file readers frame their records by such fixed
// runs of digits (IDs, indexes, bank numbers).
inline int DigitsAt(const QByteArray &text, qsizetype from, int width)
{
    if (from < 0 || from + width > text.size())
        return -1;
    const char *digit = text.constData() + from;
    int value = 0;
    for (int i = 0; i < width; ++i) {
        const unsigned d = unsigned(uchar(digit[i])) - unsigned('0');  // above 9 for no digit
        if (d > 9)
            return -1;
        value = value * 10 + int(d);
    }
    return value;
}
