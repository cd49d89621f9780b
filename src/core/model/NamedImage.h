#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

// What the named object images (every kind but algorithms) share: the 20-byte name part at the
// start of the image, the tagged record and the text of a send caption.
namespace NamedImage {

inline constexpr int kNameLength = 20;

// The bytes before the first NUL of bytes 0-19; all 20 when there is none or when byte 0 is
// the NUL; empty for an image shorter than 20 bytes.
QByteArray Name(const QByteArray &image);
// Bytes 0-19 of the image become the name, cut to 20 bytes or padded with NULs. Positions the
// image does not have yet are added, so the name part is always whole afterwards.
void ReName(QByteArray &image, const QByteArray &name);
// The id as the records and captions write it: at least four digits, zero-filled.
QByteArray IdText(int id);
// opener + id + bytes + closer + id.
QByteArray Record(const char *opener, const char *closer, int id, const QByteArray &bytes);
// opener + id + inner opener + bytes + inner closer + closer + id, the id as IdText writes it: the
// records whose image stands between inner tags. Made in one piece, as every record of a data
// file is written (and once more as it is read, to prove it reads back).
QByteArray Record(QByteArrayView opener, QByteArrayView innerOpener, const QByteArray &bytes,
    QByteArrayView innerCloser, QByteArrayView closer, qint64 id);
// True when what Record(opener, innerOpener, bytes, innerCloser, closer, id) writes between its
// outer tags and their IDs is payload, byte for byte, whatever the outer tags and id: a record
// read from a file is proven to be written back as it stands without writing it.
bool WritesPayload(
    QByteArrayView innerOpener, const QByteArray &bytes, QByteArrayView innerCloser, QByteArrayView payload);
// The inner tags of a whole form, the image standing between them.
struct WholeTags
{
    QByteArrayView opener, closer;
};
// Asks WholeImage to search the closer itself.
inline constexpr qsizetype kSearchCloser = -2;
// The image a whole-form reader takes from payload (the bytes between the first innerOpener and
// the first innerCloser after it, in a payload of at least `shortest` bytes), when where the tags
// stand proves that WritesPayload holds for it: payload is innerOpener + image + innerCloser, the
// image not empty and holding no innerCloser. Null otherwise: the payload must then be read and
// written back to tell. One scan of the payload, nothing copied or compared byte for byte; none
// when the caller gives firstCloser, where the first innerCloser from innerOpener's end on stands
// in payload (-1 for none), found in a scan of its own.
QByteArrayView WholeImage(WholeTags tags, qsizetype shortest, QByteArrayView payload,
    qsizetype firstCloser = kSearchCloser);
// The name as it may travel in a SysEx message: bytes of 80h and above become spaces.
QByteArray SysexName(const QByteArray &name);
// caption + id + " " + name, for the progress window of a send.
QString Caption(const char *caption, int id, const QByteArray &name);

// The send path every object image shares: a new send spool, the write of one object queued on
// it through the object-transfer protocol, and its start with the small progress window.
void NewSpool();
// stored runs once the instrument has acknowledged the object's save: only then does the
// editor's store take what was sent.
void SpoolWrite(const QByteArray &body, const QByteArray &name, int kind, int id, const QString &caption,
                std::function<void()> stored = {});
void StartSpool();

}  // namespace NamedImage
