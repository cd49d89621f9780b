/*
 * Builds the edit and transfer menus for seven small object kinds and runs the edit choices. One
 * table of kinds drives it all: a kind's position there is also the index of its clipboard, so a
 * kind without a row has neither menus nor clipboard. Copy takes bytes from the store to the
 * clipboard; paste sends them to the instrument, or writes them straight into the store when the
 * object is not sendable. A clipboard keeps its object until the next copy of that kind or Reset.
 */
#include "ObjectSelect_Module.h"

#include <array>

#include "app/Declaration_Module.h"
#include "model/NamedImage.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "protocol/Master_Module.h"

namespace ObjectSelect_Module {

namespace {

// The row order is the clipboard index: songs (112) are row 1 and use clipboards[1]. A kind added
// here also needs a case in stored, or its edit menu stays empty.
constexpr KindRow kRows[] = {
    { 103, "Intonation Table", 475 },
    { 112, "Songs", 405 },
    { 133, "Keymaps", 480 },
    { 156, "FX Chains", 13 },
    { 158, "Samples", 481 },
    { 163, "Shift Pattern", 455 },
    { 164, "Velocity Pattern", 465 },
};

struct Clipboard
{
    // Tells a copied object without bytes from no copy at all; data is empty in both cases.
    bool held = false;
    QByteArray data;
};
std::array<Clipboard, std::size(kRows)> clipboards;

// Returns -1 for an unknown kind. Callers test for it before the cast to size_t, which would turn
// it into a huge index.
qsizetype rowIndex(qint64 kind)
{
    for (qsizetype i = 0; i < qsizetype(std::size(kRows)); ++i)
        if (kRows[i].kind == kind)
            return i;
    return -1;
}

// The stored image of a kind at an ID; null outside the store.
ObjImage *stored(qint64 kind, qint64 id)
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    if (!store || id < 1)
        return nullptr;
    // FX chains have an upper bound of their own, the other kinds share one. Both bounds are
    // exclusive.
    const bool chain = kind == 156;
    if (id >= (chain ? VyxClass::kChainEntries : VyxClass::kStoreEntries))
        return nullptr;
    switch (kind) {
    case 103:
        return &store->Patt_Int(int(id));
    case 112:
        return &store->Song(int(id));
    case 133:
        return &store->KeyMap(int(id));
    case 156:
        return &store->FXXChain(int(id));
    case 158:
        return &store->Sample(int(id));
    case 163:
        return &store->Patt_Shift(int(id));
    case 164:
        return &store->Patt_Vel(int(id));
    default:
        return nullptr;
    }
}

// Every small kind keeps its name in its first 20 bytes.
QByteArray nameOf(const QByteArray &data)
{
    return NamedImage::Name(data);
}

// Writes the bytes to the instrument under the ID; the store takes them once acknowledged.
template <typename Image> void sendAs(const QByteArray &data, qint64 id)
{
    Image image;
    image.CopyFrom(data);
    image.SendMe(int(id));
}

// Sends the bytes to the instrument as the kind's object under the ID; false for a kind that is
// not sent: samples, and songs of 100 bytes or fewer.
bool send(qint64 kind, qint64 id, const QByteArray &data)
{
    switch (kind) {
    case 103:
        sendAs<ObjPatIntClass>(data, id);
        return true;
    case 133:
        sendAs<ObjKeyMapClass>(data, id);
        return true;
    case 156:
        sendAs<ObjFXChainClass>(data, id);
        return true;
    case 163:
        sendAs<ObjPatShiftClass>(data, id);
        return true;
    case 164:
        sendAs<ObjPatVelClass>(data, id);
        return true;
    case 112:
        // A song refused here is written to the store by paste instead, as a sample is.
        if (!ObjSongClass::KindTraits::Sendable(data))
            return false;
        sendAs<ObjSongClass>(data, id);
        return true;
    default:
        return false;
    }
}

// A kind that is not sent is kept in the store as pasted.
void paste(qint64 kind, qint64 id, const QByteArray &data)
{
    // The lookup comes first, so an ID outside the store stops the sending too.
    ObjImage *target = stored(kind, id);
    if (target && !send(kind, id, data))
        target->CopyFrom(data);
}

}  // namespace

const KindRow *Row(qint64 kind)
{
    const qsizetype i = rowIndex(kind);
    return i < 0 ? nullptr : &kRows[i];
}

bool ClipboardHeld(qint64 kind)
{
    const qsizetype i = rowIndex(kind);
    return i >= 0 && clipboards[size_t(i)].held;
}

QByteArray ClipboardData(qint64 kind)
{
    // Empty for an unknown kind, before any copy, and for a copied object without bytes;
    // ClipboardHeld is true only for the last.
    const qsizetype i = rowIndex(kind);
    return i < 0 ? QByteArray() : clipboards[size_t(i)].data;
}

void Reset()
{
    clipboards = {};
}

Menu_Module::MenuEntries EditEntries(qint64 kind, qint64 id)
{
    const ObjImage *image = stored(kind, id);
    if (!image || !Row(kind))
        return {};
    const QString name = QString::fromLatin1(nameOf(image->DATA));
    Menu_Module::MenuEntries entries { { QStringLiteral("Copy ") + name, kCopy } };
    // An empty clipboard would empty the target in the store behind the instrument's back.
    if (ClipboardHeld(kind) && !ClipboardData(kind).isEmpty())
        entries << Menu_Module::MenuEntry {
            QStringLiteral("Paste ") + QString::fromLatin1(nameOf(ClipboardData(kind))), kPaste
        };
    // The separator's 0 is no edit choice: EditChoiceRun answers it with kNoChoice.
    entries << Menu_Module::MenuEntry { QStringLiteral("-"), 0 }
            << Menu_Module::MenuEntry { QStringLiteral("Delete ") + name, kDelete };
    return entries;
}

// These choice numbers overlap the edit ones (kReceive and kCopy are both 1), so a choice from
// this menu must not go to EditChoiceRun.
Menu_Module::MenuEntries TransferEntries(qint64 kind)
{
    const KindRow *row = Row(kind);
    if (!row)
        return {};
    const QString label = QString::fromLatin1(row->label);
    return { { QStringLiteral("Receive ") + label + QStringLiteral(" Data"), kReceive },
        { QStringLiteral("Send ") + label + QStringLiteral(" Data"), kSend } };
}

qint64 EditChoiceRun(qint64 kind, qint64 id, qint64 choice)
{
    const qsizetype i = rowIndex(kind);
    ObjImage *image = stored(kind, id);
    if (i < 0 || !image)
        return kNoChoice;
    switch (choice) {
    case kCopy:
        // Built from pointer and size, the clipboard gets bytes of its own, which later changes to
        // the stored object do not reach.
        clipboards[size_t(i)] = { true, QByteArray(image->DATA.constData(), image->DATA.size()) };
        return kCopy;
    case kPaste:
        if (clipboards[size_t(i)].data.isEmpty())
            return kNoChoice;
        paste(kind, id, clipboards[size_t(i)].data);
        return kPaste;
    case kDelete:
        // The outcome of the deletion is not looked at: kDelete says only that it was requested.
        Master_Module::COM_Delete_OBJ(kind, id);
        return kDelete;
    default:
        return kNoChoice;
    }
}

void SendPastedAgain(qint64 kind, qint64 id)
{
    const qsizetype i = rowIndex(kind);
    // A false from send needs no handling: paste has already put such an object in the store.
    if (i >= 0 && stored(kind, id) && !clipboards[size_t(i)].data.isEmpty())
        send(kind, id, clipboards[size_t(i)].data);
}

}  // namespace ObjectSelect_Module
