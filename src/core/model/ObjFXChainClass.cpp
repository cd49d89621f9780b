/*
 * Takes stored FX chain images apart into base, boxes, modulations and info, builds them from an
 * edit buffer, and sends them to the instrument. The GET calls run Set_Par_Obj first, which walks
 * the image and refreshes the box layout tables; Set_Par_Box then adds one box's algorithm and
 * parameters. FXBOXNAME and SetChainBox only read those tables, so the refreshing calls must come
 * before them. Writes go through queueWrite, whose callback updates the store's entry.
 */
#include "ObjFXChainClass.h"

#include "FXChainClass.h"
#include "FXPresetNamesModule.h"
#include "FX_Module.h"
#include "NamedImage.h"
#include "New_FXModule.h"
#include "VyxClass.h"
#include "Vyx_File_Records.h"
#include "Vyx_Program_Setup_Module.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"

using namespace FXChainLayout;

namespace {

ObjFXChainClass *storeEntry(int id)
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    return store && id >= 0 && id < VyxClass::kChainEntries ? &store->FXXChain(id) : nullptr;
}

}  // namespace

// A unique_ptr cannot be copied, so the copy gets tables of its own, or none where the source has
// none yet.
ObjFXChainClass::ObjFXChainClass(const ObjFXChainClass &other)
    : ObjImage(other), mDATA(other.mDATA), ROM(other.ROM),
      tables_(other.tables_ ? std::make_unique<BoxTables>(*other.tables_) : nullptr)
{
}

ObjFXChainClass &ObjFXChainClass::operator=(const ObjFXChainClass &other)
{
    // Without this test, assigning an object to itself would rebuild the tables from themselves
    // for nothing.
    if (this != &other) {
        ObjImage::operator=(other);
        mDATA = other.mDATA;
        ROM = other.ROM;
        tables_ = other.tables_ ? std::make_unique<BoxTables>(*other.tables_) : nullptr;
    }
    return *this;
}

const ObjFXChainClass::BoxTables &ObjFXChainClass::Tables() const
{
    // Reading a chain whose tables were never made yields this shared empty set, so a const read
    // allocates nothing.
    static const BoxTables empty;
    return tables_ ? *tables_ : empty;
}

ObjFXChainClass::BoxTables &ObjFXChainClass::tables()
{
    if (!tables_)
        tables_ = std::make_unique<BoxTables>();
    return *tables_;
}

QByteArray ObjFXChainClass::Name() const
{
    return NamedImage::Name(DATA);
}

void ObjFXChainClass::ReName(const QByteArray &name)
{
    if (OK())
        NamedImage::ReName(DATA, name);
}

namespace {

// The image's tags inside the record's own.
constexpr QByteArrayView kImageOpener("FX*-*Data>");
constexpr QByteArrayView kImageCloser("<FX*-*Data");
constexpr qsizetype kShortestRecord = 100;

}  // namespace

QByteArray ObjFXChainClass::Format_FXC(int id) const
{
    return NamedImage::Record("FX***Data>", kImageOpener, DATA, kImageCloser, "<FX***Data", id);
}

bool ObjFXChainClass::Writes_FXC(QByteArrayView payload) const
{
    return NamedImage::WritesPayload(kImageOpener, DATA, kImageCloser, payload);
}

QByteArrayView ObjFXChainClass::WholeImage_FXC(QByteArrayView payload, qsizetype firstCloser)
{
    return NamedImage::WholeImage(WholeTags_FXC(), kShortestRecord, payload, firstCloser);
}

NamedImage::WholeTags ObjFXChainClass::WholeTags_FXC()
{
    return { kImageOpener, kImageCloser };
}

void ObjFXChainClass::U_Format_FXC(const QByteArray &record)
{
    // A record that is too short or lacks the inner opener leaves the present image in place.
    if (record.size() < kShortestRecord || !record.contains(kImageOpener))
        return;
    DATA = Vyx_File_Module::GET_DATA_FROM_FILE("FX*-*Data>", "<FX*-*Data", record);
}

void ObjFXChainClass::Set_Par_Obj()
{
    if (!OK())
        return;
    const Boxes boxes = WalkBoxes(DATA);
    // The image's own box count can exceed the boxes its bytes really hold; the tables take the
    // readable ones, and the difference goes to the log.
    if (boxes.count != boxes.declared) {
        Diagnostics::log(QStringLiteral("FX chain image declares %1 boxes, %2 of them readable")
                             .arg(boxes.declared)
                             .arg(boxes.count));
    }
    BoxTables &t = tables();
    t.Box_Count = boxes.count;
    // Entries from the new count upward keep what an earlier, longer image left there, so
    // Box_Count bounds the valid ones.
    for (int n = 0; n < boxes.count; ++n) {
        t.Box_Offset[n] = boxes.offset[n];
        t.Box_Len[n] = boxes.length[n];
        t.Box_IDno[n] = boxes.presetId[n];
    }
    t.OFF_INFO = boxes.infoOffset;
}

int ObjFXChainClass::FUN_Box_Count()
{
    Set_Par_Obj();
    return Tables().Box_Count;
}

QByteArray ObjFXChainClass::GET_BASE()
{
    Set_Par_Obj();
    return EditBase(DATA);
}

QByteArray ObjFXChainClass::GET_BOX(int box)
{
    Set_Par_Obj();
    return EditBox(DATA, WalkBoxes(DATA), box);
}

QByteArray ObjFXChainClass::GET_MODS()
{
    return GET_BASE().mid(kModFirst, kModSlots * kModSize);
}

QByteArray ObjFXChainClass::GET_INFO()
{
    Set_Par_Obj();
    if (OFS_BASE() == 0)
        return {};
    // The info part has no length of its own here: it runs from behind the boxes to the end of the
    // image.
    return DATA.mid(Tables().OFF_INFO);
}

QByteArray ObjFXChainClass::FXBOXNAME(int box) const
{
    if (box < 0 || box >= kMaxBoxes)
        return {};
    // The tables are not refreshed here. Before the first Set_Par_Obj each box has preset id 0,
    // and after a change of DATA the ids are still the old ones.
    return FXPresetNamesModule::FXPresetName(Tables().Box_IDno[box]);
}

void ObjFXChainClass::SetChainBox(const QByteArray &, int box, bool) const
{
    if (box < 0 || box >= kMaxBoxes) {
        Diagnostics::log(QStringLiteral("FX chain box %1 not shown: no such rack").arg(box));
        return;
    }
    // Shows what Set_Par_Box last stored for this box; without that call the algorithm and
    // parameter count are 0 or out of date.
    const BoxTables &t = Tables();
    emit NOTIFY().fxRackShown(box, t.FXAlg[box], t.NoOfBoxParam[box], QString::fromLatin1(t.AlgCat[box]));
}

QByteArray ObjFXChainClass::boxAlgorithm(int box, AlgFields &alg)
{
    if (box < 0 || box >= kMaxBoxes)
        return {};
    const QByteArray block = GET_BOX(box);
    // GET_BOX has already refreshed the layout tables; leaving here keeps the box's old algorithm
    // and category.
    if (block.isEmpty())
        return {};
    BoxTables &t = tables();
    t.FXAlg[box] = Word(block, 2);
    alg = ReadAlgRecord(FX_Module::GETFXNAME(t.FXAlg[box]));
    t.AlgCat[box] = alg.category;
    return block;
}

void ObjFXChainClass::Set_Par_Box_src(int box)
{
    AlgFields alg;
    boxAlgorithm(box, alg);
}

void ObjFXChainClass::Set_Par_Box(int box)
{
    AlgFields alg;
    const QByteArray block = boxAlgorithm(box, alg);
    if (block.isEmpty())
        return;
    BoxTables &t = tables();
    t.NoOfBoxParam[box] = alg.params;
    t.ChainMap_Caption[box] = alg.category.toUpper();
    BoxParams(block, alg.wordOffset, t.FBX_PAR[box]);
}

// Joins the name, two head bytes, the base, then for each box its two-byte preset id and its
// block, and last the info part. The pieces gather in a local image, so a failure halfway leaves
// DATA as it was.
bool ObjFXChainClass::Convert(const FXChainClass &chain)
{
    const int count = chain.NoOfBoxes();
    // The edit block must reach past two bytes of preset id for each box, and the count must fit
    // the box arrays before the loop indexes them.
    if (chain.Chain.size() < kNameLength || chain.DAT_C.size() < kEditPresetIds + 2 * count ||
        count > kMaxBoxes)
        return false;
    QByteArray image = chain.Chain.left(kNameLength);
    // A chain loaded from an image gets back the head bytes kept from it; otherwise the first two
    // bytes of the edit block stand in.
    image += chain.FromImage ? chain.ImageHead : chain.DAT_C.left(2);
    image += chain.DAT_C.mid(2, kBaseSize);
    for (int n = 0; n < count; ++n) {
        const QByteArray &box = chain.DAT_X[n];
        // The word at byte 4 counts two-byte values: with 10 there, the block is the header plus
        // 20 bytes. Anything behind that length is dropped.
        const qsizetype length = kEditBoxHeader + 2 * qsizetype(Word(box, 4));
        if (chain.ChainBox[n].isEmpty() || box.size() < length)
            return false;
        image += chain.DAT_C.mid(kEditPresetIds + 2 * n, 2);
        image += box.left(length);
    }
    if (chain.FromImage)
        image += chain.ImageInfo;
    DATA = image;
    return true;
}

void ObjFXChainClass::queueWrite(int id, bool user) const
{
    const QByteArray name = Name();
    // Name and body travel as separate arguments, while the callback holds the whole image, name
    // included, for the store's entry.
    NamedImage::SpoolWrite(DATA.mid(kNameLength), name, kKind, id, NamedImage::Caption("FX Chain: ", id, name),
                           [id, user, image = DATA] {
                               ObjFXChainClass *stored = storeEntry(id);
                               if (stored && user)
                                   stored->mCopyFrom(image);
                               else if (stored)
                                   stored->CopyFrom(image);
                           });
}

void ObjFXChainClass::Spool_Object(int id, bool onlyIfChanged)
{
    ObjFXChainClass *entry = storeEntry(id);
    // With onlyIfChanged set, an image equal to the store's entry queues nothing.
    if (!OK() || !entry || (onlyIfChanged && entry->DATA == DATA))
        return;
    queueWrite(id, false);
}

void ObjFXChainClass::Spool_Object_USER(int id)
{
    ObjFXChainClass *entry = storeEntry(id);
    if (!OK() || !entry)
        return;
    queueWrite(id, true);
}

void ObjFXChainClass::SendMe(int id)
{
    if (!OK())
        return;
    NamedImage::NewSpool();
    Spool_Object(id, false);
    NamedImage::StartSpool();
}

void ObjFXChainClass::Send_ROM(int id, bool newSpool)
{
    // With newSpool false the write joins the spool already being filled. The spool is started
    // even when Spool_Object queued nothing.
    if (newSpool)
        NamedImage::NewSpool();
    Spool_Object(id, false);
    NamedImage::StartSpool();
}

QByteArray ObjFXChainClass::FX_MODX(const std::function<QByteArray(int k)> &valueText)
{
    const QByteArray base = GET_BASE();
    QByteArray text;
    if (base.isEmpty())
        return text;
    const auto ModValueText = [&valueText](int k) { return valueText ? valueText(k) : QByteArray(); };
    for (int j = 0; j < kModSlots; ++j) {
        const int p = kModFirst + kModSize * j;
        // A first byte of 128 or more marks an empty slot, which gives no line of text.
        if (Byte(base, p) >= 128) {
            New_FXModule::MOD_BoxFXID[j] = 0;
            continue;
        }
        text += Declaration_Module::NL + "B o x  " + ModValueText(j);
        // Slot 3 asks for controls 3, 23, 43, 83 and 63 in that order, so depth comes before
        // source. Without a target box on the page, the line ends after control 3.
        if (New_FXModule::MOD_BoxNum[j] != -1) {
            text += ' ' + ModValueText(j + 20) + ' ' + ModValueText(j + 40) + ' ' + ModValueText(j + 80) + ' ' +
                    ModValueText(j + 60);
        }
    }
    return text;
}
