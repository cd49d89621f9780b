#pragma once
#include <QByteArray>

#include "NamedImage.h"
#include "ObjImage.h"

// What the named object images share (songs, patterns, intonation tables, samples, key maps,
// FX presets): a 20-byte name part followed by the body, a tagged record, and the send of the
// whole object to a stored ID. Kind supplies the kind code, the record tags, the caption of a
// send, the validity test of a send and the store's image at an ID:
//
//   static constexpr int kKind; static constexpr const char *kOpener, *kCloser, *kCaption;
//   static constexpr bool kNameMakesImage;          // ReName gives an empty image a name part
//   static bool Sendable(const QByteArray &image);
//   static ObjImage *Entry(int id);                 // null for an ID outside the store
template <typename Kind>
class NamedObjImage : public ObjImage
{
public:
    using KindTraits = Kind;
    bool ROM = false;

    void Constructor() { DATA = QByteArray(); }
    bool OK() const { return !DATA.isEmpty(); }
    QByteArray Name() const { return NamedImage::Name(DATA); }
    // Writes the name into bytes 0-19. An image shorter than the name part gets a whole one; an
    // empty image stays empty (no object) unless the kind makes name-only images.
    void ReName(const QByteArray &name)
    {
        if (Kind::kNameMakesImage || !DATA.isEmpty())
            NamedImage::ReName(DATA, name);
    }
    void PUT(const QByteArray &body, const QByteArray &head) { DATA = head + body; }
    QByteArray Format_ME(int id) const { return NamedImage::Record(Kind::kOpener, Kind::kCloser, id, DATA); }
    // True when Format_ME writes payload between the record's tags: the image as it stands.
    bool Writes_ME(QByteArrayView payload) const { return NamedImage::WritesPayload({}, DATA, {}, payload); }

    // Queues the write of the whole object to a stored ID on the current send spool, and the
    // store's image at that ID becomes this image. With onlyIfChanged nothing happens when the
    // store already holds these bytes there.
    void Spool_Object(int id, bool onlyIfChanged)
    {
        if (!Kind::Sendable(DATA))
            return;
        ObjImage *entry = Kind::Entry(id);
        if (!entry || (onlyIfChanged && entry->DATA == DATA))
            return;
        const QByteArray name = Name();
        NamedImage::SpoolWrite(DATA.mid(NamedImage::kNameLength), name, Kind::kKind, id,
                               NamedImage::Caption(Kind::kCaption, id, name), [id, image = DATA] {
                                   if (ObjImage *stored = Kind::Entry(id))
                                       stored->CopyFrom(image);
                               });
    }
    // Sends this one object to a stored ID on a spool of its own, with the small progress window.
    void SendMe(int id)
    {
        if (!Kind::Sendable(DATA))
            return;
        NamedImage::NewSpool();
        Spool_Object(id, false);
        NamedImage::StartSpool();
    }
};
