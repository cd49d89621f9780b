/*
 * Loads a stored algorithm's image, reads its structure number and queues its write to the
 * instrument. Both Spool calls go through queueWrite, whose callback puts the image into the
 * store's entry, so queueing alone leaves the store as it was. SendMe wraps one such write in a
 * spool of its own and starts it.
 */
#include "ObjAlgClass.h"

#include "MIDI_codec_Module.h"
#include "NamedImage.h"
#include "VyxClass.h"
#include "Vyx_Program_Setup_Module.h"
#include "app/Declaration_Module.h"

namespace {

ObjAlgClass *storeEntry(int id)
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    return store && id >= 0 && id < VyxClass::kStoreEntries ? &store->Alg(id) : nullptr;
}

}  // namespace

void ObjAlgClass::CopyFrom(const QByteArray &block)
{
    if (block.size() == kImageSize)
        DATA = QByteArray(block.constData(), block.size());
    else
        Import_Old(block);
}

void ObjAlgClass::mCopyFrom(const QByteArray &block)
{
    if (block.size() == kImageSize)
        mDATA = QByteArray(block.constData(), block.size());
}

void ObjAlgClass::Import_Old(const QByteArray &packed)
{
    DATA = MIDI_codec_Module::Data_Unpack(packed);
}

QByteArray ObjAlgClass::Format_Alg(int id) const
{
    return NamedImage::Record("Alg**Data>", "<Alg**Data", id, DATA);
}

int ObjAlgClass::AlgTypeNo() const
{
    if (!OK())
        return 0;
    // Bytes 2, 0 and 2 at places 1 to 3 halve to 1, 0 and 1, which gives 1 + 0 + 4 = 5. A place
    // beyond a short image counts as 0.
    const auto bit = [this](int i) { return i < DATA.size() ? uchar(DATA[i]) / 2 : 0; };
    return bit(1) + 2 * bit(2) + 4 * bit(3);
}

void ObjAlgClass::queueWrite(int id, bool user) const
{
    const QString caption = QStringLiteral("Alg ") + QString::fromLatin1(NamedImage::IdText(id));
    // The callback keeps its own copy of the image and looks the entry up again by id, so it
    // depends neither on this object's lifetime nor on its later edits.
    NamedImage::SpoolWrite(DATA, QByteArray(), kKind, id, caption, [id, user, image = DATA] {
        ObjAlgClass *stored = storeEntry(id);
        if (stored && user)
            stored->mCopyFrom(image);
        else if (stored)
            stored->CopyFrom(image);
    });
}

void ObjAlgClass::Spool_Object(int id, bool onlyIfChanged)
{
    ObjAlgClass *entry = storeEntry(id);
    if (!OK() || !entry || (onlyIfChanged && entry->DATA == DATA))
        return;
    queueWrite(id, false);
}

void ObjAlgClass::Spool_Object_USER(int id)
{
    ObjAlgClass *entry = storeEntry(id);
    if (!OK() || !entry)
        return;
    queueWrite(id, true);
}

void ObjAlgClass::SendMe(int id)
{
    if (!OK())
        return;
    NamedImage::NewSpool();
    Spool_Object(id, false);
    NamedImage::StartSpool();
}
