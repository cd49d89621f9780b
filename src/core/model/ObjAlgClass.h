#pragma once
#include <QByteArray>

#include "ObjImage.h"

// The image of one stored algorithm (object kind 149): 24 bytes and no name part. Bytes 1-3
// hold the structure bits, 5-14 the inputs of the five nodes, 20-23 the outputs of the groups.
// Bytes 0, 4 and 15-19 are carried unread.
class ObjAlgClass : public ObjImage
{
public:
    static constexpr int kKind = 149;
    static constexpr int kImageSize = 24;

    bool ROM = false;
    QByteArray mDATA;   // null until an image is sent as a user object

    void Constructor() { DATA = QByteArray(); }
    bool OK() const { return !DATA.isEmpty(); }
    QByteArray Name() const { return QByteArrayLiteral("Alg"); }
    void ReName(const QByteArray &) {}
    // A 24-byte image is copied; any other block is taken as the packed form.
    void CopyFrom(const QByteArray &block);
    // The body is the whole image; an algorithm has no name part.
    void PUT(const QByteArray &body, const QByteArray &) { DATA = QByteArray(body.constData(), body.size()); }
    // "Alg**Data>" id image "<Alg**Data" id
    QByteArray Format_Alg(int id) const;
    // The image itself: the caller's changes change the image.
    QByteArray &Get_Data() { return DATA; }
    // The 7-bit packed form (28 septets, a closing F7 allowed) unpacked into the image.
    void Import_Old(const QByteArray &packed);
    // The structure number: (byte 1 div 2) + 2 (byte 2 div 2) + 4 (byte 3 div 2); 0 when empty.
    int AlgTypeNo() const;
    // A 24-byte image becomes mDATA; any other block is ignored.
    void mCopyFrom(const QByteArray &block);

    void Spool_Object(int id, bool onlyIfChanged);
    void Spool_Object_USER(int id);
    void SendMe(int id);

private:
    // Queues the image's write; once the instrument has it, the store's entry takes it as its
    // image, or as its mDATA for a user write.
    void queueWrite(int id, bool user) const;
};
