/*
 * Reads and writes the name part of object images, wraps images in tagged records, and queues
 * their transfer. Both Record forms end in one builder, and WritesPayload and WholeImage check a
 * payload against its layout without building a record. The sending functions hold no state of
 * their own: they work on the installed sender's current queue, so NewSpool comes first, then
 * SpoolWrite, then StartSpool.
 */
#include "NamedImage.h"

#include "ModelSender.h"
#include "app/FindTag.h"

#include <cstring>

namespace NamedImage {

QByteArray Name(const QByteArray &image)
{
    if (image.size() < kNameLength)
        return {};
    const QByteArray part = image.left(kNameLength);
    const qsizetype nul = part.indexOf('\0');
    // indexOf gives -1 when there is no NUL and 0 when the first byte is one; both cases return
    // all 20 bytes.
    return nul <= 0 ? part : part.left(nul);
}

void ReName(QByteArray &image, const QByteArray &name)
{
    if (image.size() < kNameLength)
        image.append(kNameLength - image.size(), '\0');
    for (int i = 0; i < kNameLength; ++i)
        image[i] = i < name.size() ? name[i] : '\0';
}

namespace {

// Writes the id as IdText writes it at to, for an id of four digits at most; false for another.
bool writeIdText(char *to, qint64 id)
{
    // Four digits fit the caller's char[4] exactly, with no terminator: 42 becomes 0042. Other ids
    // take the slower QByteArray path.
    if (id < 0 || id > 9999)
        return false;
    to[0] = char('0' + id / 1000);
    to[1] = char('0' + id / 100 % 10);
    to[2] = char('0' + id / 10 % 10);
    to[3] = char('0' + id % 10);
    return true;
}

char *put(char *to, QByteArrayView bytes)
{
    // An empty view may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (!bytes.isEmpty())
        std::memcpy(to, bytes.data(), size_t(bytes.size()));
    return to + bytes.size();
}

}  // namespace

QByteArray IdText(int id)
{
    char d[4];
    // rightJustified pads but does not cut, so 12345 keeps its five digits.
    return writeIdText(d, id) ? QByteArray(d, 4) : QByteArray::number(id).rightJustified(4, '0');
}

QByteArray Record(const char *opener, const char *closer, int id, const QByteArray &bytes)
{
    return Record(QByteArrayView(opener), {}, bytes, {}, QByteArrayView(closer), id);
}

QByteArray Record(QByteArrayView opener, QByteArrayView innerOpener, const QByteArray &bytes,
    QByteArrayView innerCloser, QByteArrayView closer, qint64 id)
{
    char digits[4];
    // A null longId marks that digits holds the id; d then views whichever buffer was filled, and
    // both outlive the copying below.
    const QByteArray longId = writeIdText(digits, id) ? QByteArray() : QByteArray::number(id).rightJustified(4, '0');
    const QByteArrayView d = longId.isNull() ? QByteArrayView(digits, 4) : QByteArrayView(longId);
    // The size must equal the sum of the pieces put below, the id counted twice, because the
    // buffer starts uninitialized and put checks no bounds.
    QByteArray record(opener.size() + innerOpener.size() + bytes.size() + innerCloser.size() + closer.size()
            + 2 * d.size(),
        Qt::Uninitialized);
    char *at = record.data();
    at = put(at, opener);
    at = put(at, d);
    at = put(at, innerOpener);
    at = put(at, bytes);
    at = put(at, innerCloser);
    at = put(at, closer);
    put(at, d);
    return record;
}

bool WritesPayload(
    QByteArrayView innerOpener, const QByteArray &bytes, QByteArrayView innerCloser, QByteArrayView payload)
{
    // Equal total length comes first: the slices below rely on it to stay inside payload.
    if (payload.size() != innerOpener.size() + bytes.size() + innerCloser.size())
        return false;
    const QByteArrayView middle = payload.sliced(innerOpener.size(), bytes.size());
    // An image just read from the payload may share its bytes: nothing to compare then.
    const bool sameBytes = bytes.isEmpty() || middle.data() == bytes.constData()
        || std::memcmp(middle.data(), bytes.constData(), size_t(bytes.size())) == 0;
    return sameBytes && payload.first(innerOpener.size()) == innerOpener
        && payload.last(innerCloser.size()) == innerCloser;
}

QByteArrayView WholeImage(WholeTags tags, qsizetype shortest, QByteArrayView payload, qsizetype firstCloser)
{
    const QByteArrayView innerOpener = tags.opener, innerCloser = tags.closer;
    // Where the closer must start. With 30 bytes and tags of 4 each, end is 26 and the image has
    // 22 bytes; an end at or before the opener's end means no image.
    const qsizetype end = payload.size() - innerCloser.size();
    if (payload.size() < shortest || end <= innerOpener.size()
        || !FindTagDetail::sameBytes(payload.data(), innerOpener.data(), innerOpener.size()))
        return {};
    // The reader's image ends at the first closer after the opener; this one writes back as it
    // stands only when that closer is the payload's last bytes.
    if ((firstCloser == kSearchCloser ? FindTag(payload, innerCloser, innerOpener.size()) : firstCloser) != end)
        return {};
    // A view into payload, valid only as long as the payload's bytes are.
    return payload.sliced(innerOpener.size(), end - innerOpener.size());
}

QByteArray SysexName(const QByteArray &name)
{
    QByteArray safe = name;
    for (char &c : safe) {
        // Replaced one for one, so the length stays: byte E9h becomes a single space.
        if (uchar(c) >= 0x80)
            c = ' ';
    }
    return safe;
}

QString Caption(const char *caption, int id, const QByteArray &name)
{
    return QString::fromLatin1(caption) + QString::fromLatin1(IdText(id)) + QLatin1Char(' ') +
           QString::fromLatin1(name);
}

void NewSpool()
{
    SENDER().NewSpool();
}

void SpoolWrite(const QByteArray &body, const QByteArray &name, int kind, int id, const QString &caption,
                std::function<void()> stored)
{
    ModelSender &sender = SENDER();
    sender.SPOOL_OBJECT(body, name, kind, id, caption);
    // Must follow SPOOL_OBJECT, as the action attaches to the message queued last. Without a spool
    // it is dropped and the store stays as it was.
    if (stored && sender.HasSpool())
        sender.WhenLastAcknowledged(std::move(stored));
}

void StartSpool()
{
    SENDER().StartSpool();
}

}  // namespace NamedImage
