/*
 * Locates the base block and the boxes in a stored FX chain image and rebuilds them in edit form.
 * BaseOffset finds the base, WalkBoxes steps over the boxes behind it, and EditBase calls both to
 * fill in the preset ids; EditBox relies on the table that WalkBoxes returned for the same image.
 * The byte and word readers give 0 outside a block, so a short image shows up as zeros or a
 * smaller box count.
 */
#include "FXChainLayout.h"

#include "app/Diagnostics.h"

namespace FXChainLayout {

int Byte(const QByteArray &block, qsizetype pos)
{
    // The uchar cast keeps bytes from 80h up positive where char is signed.
    return pos >= 0 && pos < block.size() ? uchar(block[pos]) : 0;
}

int Word(const QByteArray &block, qsizetype pos)
{
    if (pos < 0 || pos + 1 >= block.size())
        return 0;
    return uchar(block[pos]) * 256 + uchar(block[pos + 1]);
}

int SignedWord(int raw)
{
    return raw > 32000 ? raw - 65536 : raw;
}

int SignByteValue(int signByte, int lowByte)
{
    return (signByte & 0x80) ? (lowByte & 0xFF) - 256 : (lowByte & 0xFF);
}

void PutSignByte(QByteArray &block, qsizetype pos, int v)
{
    if (pos < 0 || pos + 1 >= block.size())
        return;
    // -5 is stored as FFh FBh: the low byte holds v + 256, which SignByteValue undoes by
    // subtracting 256.
    block[pos] = char(v < 0 ? 0xFF : 0);
    block[pos + 1] = char((v < 0 ? v + 256 : v) & 0xFF);
}

int BaseOffset(const QByteArray &image)
{
    // Starting at 20 keeps p - 2 inside the image and leaves 0 free to mean that no base was
    // found.
    for (qsizetype p = kNameLength; p < image.size(); ++p) {
        if (uchar(image[p]) == kBaseLocator && image[p - 1] == 0 && image[p - 2] == 0)
            return int(p);
    }
    return 0;
}

Boxes WalkBoxes(const QByteArray &image)
{
    Boxes boxes;
    const int base = BaseOffset(image);
    if (base == 0)
        return boxes;
    boxes.declared = Byte(image, base + kStoredBoxCount);
    qsizetype position = base + kBaseSize;
    const int wanted = qMin(boxes.declared, kMaxBoxes);
    for (int n = 0; n < wanted; ++n) {
        if (position + kStoredBoxHeader > image.size())
            break;
        // W counts 16-bit words: W = 10 gives 8 + 20 = 28 bytes. The length is at least 8, so the
        // walk advances even when W is 0.
        const qsizetype length = kStoredBoxHeader + 2 * qsizetype(Word(image, position + 6));
        // A box that is cut off ends the walk, so the boxes counted are contiguous from the first.
        if (position + length > image.size())
            break;
        boxes.offset[n] = int(position);
        boxes.length[n] = int(length);
        boxes.presetId[n] = Word(image, position);
        position += length;
        boxes.count = n + 1;
    }
    // In an image that ends inside the base, position already lies past the end, hence the limit.
    boxes.infoOffset = int(qMin<qsizetype>(position, image.size()));
    return boxes;
}

QByteArray EditBase(const QByteArray &image)
{
    const int base = BaseOffset(image);
    if (base == 0)
        return {};
    QByteArray edit = image.mid(kNameLength, 2);
    edit += image.mid(base, kEditBaseSize - 2);
    if (edit.size() < kEditBaseSize)
        edit.append(kEditBaseSize - edit.size(), '\0');
    // Bytes 202-233 were copied from behind the 200-byte stored base, where the boxes begin. They
    // are cleared before the ids go in, so slots without a box stay 0.
    edit.replace(kEditPresetIds, kEditBaseSize - kEditPresetIds,
                 QByteArray(kEditBaseSize - kEditPresetIds, '\0'));
    const Boxes boxes = WalkBoxes(image);
    for (int n = 0; n < boxes.count; ++n) {
        edit[kEditPresetIds + 2 * n] = char(boxes.presetId[n] >> 8);
        edit[kEditPresetIds + 2 * n + 1] = char(boxes.presetId[n] & 0xFF);
    }
    return edit;
}

QByteArray EditBox(const QByteArray &image, const Boxes &boxes, int n)
{
    if (n < 0 || n >= boxes.count)
        return {};
    // With W = 10 the 28 stored bytes become 26: a 6-byte header and 20 bytes of words.
    return image.mid(boxes.offset[n] + 2, boxes.length[n] - 2);
}

int BoxParams(const QByteArray &editBox, int wordOffset, std::array<int, kMaxBoxParams> &values)
{
    int i = 0;
    // A word counts while it starts at least three bytes before the block's end, so the last
    // word of a block of exact length is left unread.
    for (qsizetype j = kEditBoxHeader + 2 * qsizetype(wordOffset); j <= editBox.size() - 3; j += 2) {
        // Tested before the store, so the message appears only when a 72nd word is there to read.
        if (i == kMaxBoxParams) {
            Diagnostics::log(QStringLiteral("FX box holds more than %1 parameter values; the rest are ignored")
                                 .arg(kMaxBoxParams));
            break;
        }
        values[i++] = SignedWord(Word(editBox, j));
    }
    // Entries of values from i on keep what the caller had in them.
    return i;
}

int LeadingNumber(const QByteArray &field)
{
    // A field that does not begin with a digit reads 0, a leading blank included.
    qsizetype i = 0;
    int value = 0;
    bool any = false;
    // Testing value before each digit keeps the result at 999999999 or less, which fits an int.
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9' && value < 100000000; ++i) {
        value = value * 10 + (field[i] - '0');
        any = true;
    }
    return any ? value : 0;
}

AlgFields ReadAlgRecord(const QByteArray &record)
{
    AlgFields fields;
    fields.params = LeadingNumber(record.mid(26, 2));
    fields.wordOffset = LeadingNumber(record.mid(28, 2));
    fields.category = record.mid(30, 4);
    if (LeadingNumber(fields.category) == 5)
        fields.category.clear();
    return fields;
}

}  // namespace FXChainLayout
