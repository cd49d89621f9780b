#pragma once
#include <QByteArray>
#include <QList>

#include "model/MIDI_codec_Module.h"

// Builds FX chain images and base texts for the tests.
namespace FXChainFixtures {

struct Box
{
    int presetId = 0;
    int algorithm = 0;
    QList<int> words;         // data words, raw 16-bit values
    int kept = 0xABCD;        // the two bytes the classes carry unread
};

inline void putWord(QByteArray &b, int v)
{
    b.append(char((v >> 8) & 0xFF));
    b.append(char(v & 0xFF));
}

// A stored box block: preset id, kept word, algorithm, W, words.
inline QByteArray storedBox(const Box &box)
{
    QByteArray b;
    putWord(b, box.presetId);
    putWord(b, box.kept);
    putWord(b, box.algorithm);
    putWord(b, int(box.words.size()));
    for (int w : box.words)
        putWord(b, w);
    return b;
}

// A stored 200-byte base: locator 14h, recognisable settings, all modulation slots empty but
// slot 1, and the box count at 199.
inline QByteArray storedBase(int boxCount)
{
    QByteArray base(200, '\0');
    base[0] = 0x14;
    for (int i = 2; i < 48; ++i)
        base[i] = char(i);
    for (int n = 0; n < 15; ++n) {
        const int p = 48 + 10 * n;
        base[p] = char(0xFF);
        base[p + 1] = char(0xFF);
    }
    // Slot 1: box 0, parameter 3, adjust -100, source 5, depth 255.
    const QByteArray slot = QByteArray::fromHex("00 00 00 03 FF 9C 00 05 00 FF");
    base.replace(58, 10, slot);
    base[199] = char(boxCount);
    return base;
}

inline QByteArray name20(const QByteArray &name)
{
    QByteArray n = name.left(20);
    n.append(20 - n.size(), '\0');
    return n;
}

// Name, two body bytes 00 00, base, boxes, info part.
inline QByteArray image(const QByteArray &name, const QList<Box> &boxes, const QByteArray &info = {})
{
    QByteArray img = name20(name) + QByteArray(2, '\0') + storedBase(int(boxes.size()));
    for (const Box &b : boxes)
        img += storedBox(b);
    return img + info;
}

// A base text as the instrument sends it: 20 name bytes, packed edit base, F7.
inline QByteArray baseText(const QByteArray &name, const QByteArray &editBase)
{
    return name20(name) + MIDI_codec_Module::Data_Pack(editBase);
}

}  // namespace FXChainFixtures
