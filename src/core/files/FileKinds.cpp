#include "FileKinds.h"

#include <array>
#include <iterator>
#include <utility>

#include "app/Refusals.h"
#include "model/Loader_declar.h"
#include "model/VyxClass.h"
#include "protocol/ObjectKinds.h"

namespace FileKinds {

using namespace Loader_declar;
using namespace ObjectKinds;

const Row kRows[11] = {
    { kProgram, "Prog*Dat*", "Prog*Bank", FILErange_Prg, "Program Data.dat", "programs" },
    { kSetup, "Set**Dat*", "Set**Bank", FILErange_Stp, "Setup Data.dat", "setups" },
    { kFXChain, "FX***Data", "FX***Bank", FILErange_Fxc, "FX Chain Data.dat", "FX chains" },
    { kAlgorithm, "Alg**Data", "Alg**Bank", FILErange_alg, "Alg Data.dat", "algorithms" },
    { kSong, "Song*Dat*", "Song*Bank", FILErange_Song, "Song Data.dat", "songs" },
    { kShiftPattern, "PatS*Dat*", "PatS*Bank", FILErange_PatShift, "Pat Shift Data.dat", "shift patterns" },
    { kVelocityPattern, "PatV*Dat*", "PatV*Bank", FILErange_PatVel, "Pat Vel Data.dat", "velocity patterns" },
    { kIntonation, "IntT*Dat*", "IntT*Bank", FILErange_PatInt, "Pat Int Data.dat", "intonation tables" },
    { kKeyMap, "KeyM*Dat*", "KeyM*Bank", FILErange_KeyM, "KeyMap Data.dat", "key maps" },
    { kSample, "Samp*Dat*", "Samp*Bank", FILErange_Sample, "Sample Data.dat", "samples" },
    { kFXPreset, "FXps*Dat*", "FXpr*Bank", FILErange_FXPreset, "FX Preset Data.dat", "FX presets" },
};

const Row *Find(int code)
{
    for (const Row &row : kRows)
        if (row.code == code)
            return &row;
    return nullptr;
}

namespace {

// The tags of a table row, made once: every record read asks for them.
struct Tags
{
    QByteArray opener, closer;
};
const Tags *cachedTags(const Row &row)
{
    static const auto made = [] {
        std::array<Tags, std::size(kRows)> t;
        for (size_t i = 0; i < t.size(); ++i)
            t[i] = { QByteArray(kRows[i].record) + '>', '<' + QByteArray(kRows[i].record) };
        return t;
    }();
    for (size_t i = 0; i < std::size(kRows); ++i)
        if (&kRows[i] == &row)
            return &made[i];
    return nullptr;
}

}  // namespace

QByteArray RecordOpener(const Row &row)
{
    if (const Tags *t = cachedTags(row))
        return t->opener;
    return QByteArray(row.record) + '>';
}
QByteArray RecordCloser(const Row &row)
{
    if (const Tags *t = cachedTags(row))
        return t->closer;
    return '<' + QByteArray(row.record);
}
QByteArray BankOpener(const Row &row)
{
    return QByteArray(row.bank) + '>';
}
QByteArray BankCloser(const Row &row)
{
    return '<' + QByteArray(row.bank);
}

QByteArray Digits(int value, int width)
{
    return QByteArray::number(value).rightJustified(width, '0');
}

QByteArray Record(VyxClass &store, const Row &row, int id)
{
    switch (row.code) {
    case kProgram:
        return store.Program(id).Format_PRG(id);
    case kSetup:
        return store.Setup(id).Format_STP(id);
    case kFXChain:
        return store.FXXChain(id).Format_FXC(id);
    case kAlgorithm:
        return store.Alg(id).Format_Alg(id);
    case kSong:
        return store.Song(id).Format_ME(id);
    case kShiftPattern:
        return store.Patt_Shift(id).Format_ME(id);
    case kVelocityPattern:
        return store.Patt_Vel(id).Format_ME(id);
    case kIntonation:
        return store.Patt_Int(id).Format_ME(id);
    case kKeyMap:
        return store.KeyMap(id).Format_ME(id);
    case kSample:
        return store.Sample(id).Format_ME(id);
    case kFXPreset:
        return store.FXpreset(id).Format_ME(id);
    default:
        return {};
    }
}

namespace {

ObjImage *entry(VyxClass &store, const Row &row, int id)
{
    switch (row.code) {
    case kProgram:
        return &store.Program(id);
    case kSetup:
        return &store.Setup(id);
    case kFXChain:
        return &store.FXXChain(id);
    case kAlgorithm:
        return &store.Alg(id);
    case kSong:
        return &store.Song(id);
    case kShiftPattern:
        return &store.Patt_Shift(id);
    case kVelocityPattern:
        return &store.Patt_Vel(id);
    case kIntonation:
        return &store.Patt_Int(id);
    case kKeyMap:
        return &store.KeyMap(id);
    case kSample:
        return &store.Sample(id);
    case kFXPreset:
        return &store.FXpreset(id);
    default:
        return nullptr;
    }
}

// True when the record the store's image of that ID is written as (Record) holds payload between
// its tags: the same comparison as writing it and comparing, without writing it.
bool writesPayload(VyxClass &store, const Row &row, int id, QByteArrayView payload)
{
    switch (row.code) {
    case kProgram:
        return store.Program(id).Writes_PRG(payload);
    case kSetup:
        return store.Setup(id).Writes_STP(payload);
    case kFXChain:
        return store.FXXChain(id).Writes_FXC(payload);
    case kSong:
        return store.Song(id).Writes_ME(payload);
    case kShiftPattern:
        return store.Patt_Shift(id).Writes_ME(payload);
    case kVelocityPattern:
        return store.Patt_Vel(id).Writes_ME(payload);
    case kIntonation:
        return store.Patt_Int(id).Writes_ME(payload);
    case kKeyMap:
        return store.KeyMap(id).Writes_ME(payload);
    case kSample:
        return store.Sample(id).Writes_ME(payload);
    case kFXPreset:
        return store.FXpreset(id).Writes_ME(payload);
    default:
        return false;
    }
}

constexpr qsizetype kRecordTags = 2 * (10 + 4);  // opener and closer, each with its four digits

// An algorithm record holds the 24-byte image, or the 7-bit form the instrument sends: 28 septets,
// a closing F7 allowed. Anything else would be unpacked into an image of another size.
QString algorithmDamage(const QByteArray &payload)
{
    if (payload.size() == ObjAlgClass::kImageSize)
        return {};
    const qsizetype septets = payload.size() == 29 && uchar(payload.back()) == 0xF7 ? 28 : payload.size();
    if (septets != 28)
        return QStringLiteral("its algorithm has %1 bytes, not 24").arg(payload.size());
    for (qsizetype i = 0; i < septets; ++i)
        if (uchar(payload[i]) >= 0x80)
            return QStringLiteral("its packed algorithm holds a byte of 80h or more");
    return {};
}

}  // namespace

bool Present(VyxClass &store, const Row &row, int id)
{
    const ObjImage *image = entry(store, row, id);
    return image && !image->DATA.isEmpty();
}

QByteArray Image(VyxClass &store, const Row &row, int id)
{
    const ObjImage *image = entry(store, row, id);
    return image ? image->DATA : QByteArray();
}

namespace {

// A store of its own, so that checking a record changes nothing the editor holds.
VyxClass &scratchStore()
{
    static VyxClass store;
    return store;
}

}  // namespace

QByteArray UnusedRecord(const Row &row, int id)
{
    ObjImage *image = entry(scratchStore(), row, 0);
    if (!image)
        return {};
    image->DATA.clear();
    return Record(scratchStore(), row, id);
}

QByteArray Payload(const QByteArray &record)
{
    return record.size() > kRecordTags ? record.mid(kRecordTags / 2, record.size() - kRecordTags) : QByteArray();
}

namespace {

// What an unused ID's record holds between its tags, made once per kind: the data files keep a
// record for every ID, most of them unused, and each is checked against it.
const QByteArray &unusedPayload(const Row &row)
{
    static QByteArray made[std::size(kRows)];
    static bool madeYet[std::size(kRows)] = {};
    for (size_t i = 0; i < std::size(kRows); ++i) {
        if (&kRows[i] != &row)
            continue;
        if (!madeYet[i]) {
            made[i] = Payload(UnusedRecord(row, 0));
            madeYet[i] = true;
        }
        return made[i];
    }
    static QByteArray other;  // a row that is not one of the table's: made each time
    other = Payload(UnusedRecord(row, 0));
    return other;
}

// True when the payload holds the kind's record opener (name then ">") or closer ("<" then name):
// one pass over it for the name they share.
bool holdsRecordTag(const Row &row, const QByteArray &payload)
{
    const QByteArrayView name(row.record);
    const QByteArrayView text(payload);
    for (qsizetype at = text.indexOf(name); at >= 0; at = text.indexOf(name, at + 1)) {
        const qsizetype after = at + name.size();
        if ((after < text.size() && text[after] == '>') || (at > 0 && text[at - 1] == '<'))
            return true;
    }
    return false;
}

}  // namespace

bool HoldsNoObject(const Row &row, const QByteArray &payload)
{
    return payload.isEmpty() || payload == unusedPayload(row);
}

NamedImage::WholeTags WholeFormTags(const Row &row)
{
    switch (row.code) {
    case kProgram:
        return ObjProgramClass::WholeTags_PRG();
    case kSetup:
        return ObjSetupClass::WholeTags_STP();
    case kFXChain:
        return ObjFXChainClass::WholeTags_FXC();
    default:
        return {};
    }
}

namespace {

// Where the layers a program image's count gives end, or the zones a setup image's count gives
// (the count in `counted`); -1 for the other kinds, whose images hold no such count.
qint64 countedEnd(const Row &row, QByteArrayView image, qint64 *counted = nullptr)
{
    if (row.code == kProgram)
        return ObjProgramClass::LayersEnd_PRG(image, counted);
    if (row.code == kSetup)
        return ObjSetupClass::ZonesEnd_STP(image, counted);
    return -1;
}

// True when an image ends before the layers or zones its count gives do: loaded into a channel, a
// program would show in a slot it cannot fill the layer the program before it left there, as its
// own, and a setup would take zeros or nothing for a zone it lacks.
bool cutShort(const Row &row, QByteArrayView image)
{
    return !image.isEmpty() && image.size() < countedEnd(row, image);
}

// Why an image is no whole object of its kind (cutShort), in words for the user's message; empty
// when it is one. An image too short to reach the first layer or zone holds no readable object.
QString cutDamage(const Row &row, QByteArrayView image)
{
    qint64 counted = 0;
    const qint64 end = countedEnd(row, image, &counted);
    if (image.isEmpty() || image.size() >= end)
        return {};
    const bool program = row.code == kProgram;
    if (image.size() < (program ? ObjProgramClass::kLayerBase : ObjSetupClass::kZoneArea))
        return QStringLiteral("it holds no readable %1")
            .arg(program ? QLatin1String("program") : QLatin1String("setup"));
    const QString what = program ? QStringLiteral("layer") : QStringLiteral("zone");
    return QStringLiteral("its %1 of %2 bytes is cut short of the %3 its count gives, which %4 at byte %5")
        .arg(program ? QStringLiteral("program") : QStringLiteral("setup"))
        .arg(image.size())
        .arg(
            counted == 1 ? QStringLiteral("1 %1").arg(what) : QStringLiteral("%1 %2s").arg(counted).arg(what))
        .arg(counted == 1 ? QStringLiteral("ends") : QStringLiteral("end"))
        .arg(end);
}

// The image where a payload's tags stand proves it (ProvenImage), whether or not it holds what
// its count gives.
QByteArrayView taggedImage(const Row &row, QByteArrayView payload, qsizetype firstInnerCloser)
{
    switch (row.code) {
    case kProgram:
        return ObjProgramClass::WholeImage_PRG(payload, firstInnerCloser);
    case kSetup:
        return ObjSetupClass::WholeImage_STP(payload, firstInnerCloser);
    case kFXChain:
        return ObjFXChainClass::WholeImage_FXC(payload, firstInnerCloser);
    case kSong:
    case kShiftPattern:
    case kVelocityPattern:
    case kIntonation:
    case kKeyMap:
    case kSample:
    case kFXPreset:
        return payload.isEmpty() ? QByteArrayView() : payload;
    default:
        return {};
    }
}

}  // namespace

QByteArrayView ProvenImage(const Row &row, QByteArrayView payload, qsizetype firstInnerCloser)
{
    const QByteArrayView image = taggedImage(row, payload, firstInnerCloser);
    return cutShort(row, image) ? QByteArrayView() : image;
}

QString Damage(const Row &row, const QByteArray &payload)
{
    return Check(row, payload).damage;
}

namespace {

Checked checkRecord(const Row &row, const QByteArray &payload, bool searchTags)
{
    VyxClass &scratch = scratchStore();
    ObjImage *image = entry(scratch, row, 0);
    if (!image)
        return {};
    // The files keep a record for every ID; an unused ID's is the record of an empty image.
    if (payload == unusedPayload(row))
        return {};
    // A record's own tags inside it would end it early, or swallow the next one, when it is read
    // again: such an object cannot be written so that it reads back.
    if (searchTags && holdsRecordTag(row, payload))
        return { QStringLiteral("it holds the tags of a record"), {}, {} };
    // An algorithm of the image's own size is taken as it stands (shared, not copied into an
    // array of its own); the packed form is unpacked as it is taken.
    if (row.code == kAlgorithm) {
        QString damage = algorithmDamage(payload);
        const bool image = damage.isEmpty() && payload.size() == ObjAlgClass::kImageSize;
        return { std::move(damage), image ? payload : QByteArray(), {} };
    }
    // Most records are in the form the editor writes: where their tags stand proves it, and the
    // image is handed on without reading the payload into the scratch store and comparing.
    const QByteArrayView proven = taggedImage(row, payload, NamedImage::kSearchCloser);
    if (!proven.isNull()) {
        if (QString cut = cutDamage(row, proven); !cut.isEmpty())
            return { std::move(cut), {}, {} };
        return { {}, proven.data() == payload.constData() ? payload : proven.toByteArray(), {} };
    }
    image->DATA.clear();
    Take(scratch, row, 0, payload);
    if (image->DATA.isEmpty())
        return { QStringLiteral("it holds no readable %1").arg(QLatin1String(row.plural).chopped(1)), {},
            {} };
    if (QString cut = cutDamage(row, image->DATA); !cut.isEmpty()) {
        image->DATA.clear();
        return { std::move(cut), {}, {} };
    }
    // Written back byte for byte as it stands, the record reads back as it just did (both reads
    // start from an empty image): only a record the editor writes otherwise is written and read
    // once more. Such a record is the whole form of its kind, which every image reads the same,
    // whatever it held before; its image is handed on, taken out of the scratch image, not copied.
    if (writesPayload(scratch, row, 0, payload)) {
        QByteArray read = std::move(image->DATA);
        image->DATA = QByteArray();
        return { {}, std::move(read), {} };
    }
    const QByteArray written = Record(scratch, row, 0);
    QByteArray read = std::move(image->DATA);
    image->DATA = QByteArray();
    if (written.size() > kRecordTags)
        Take(scratch, row, 0, Payload(written));
    const bool same = image->DATA == read;
    image->DATA.clear();
    if (!same)
        return { QStringLiteral("its image of %1 bytes is no whole %2").arg(read.size()).arg(
                     QLatin1String(row.plural).chopped(1)),
            {}, {} };
    return {};
}

}  // namespace

QString WrittenDamage(const Row &row, const QByteArray &image, const QByteArray &payload)
{
    // An unused ID's record holds nothing to give back.
    if (image.isEmpty())
        return {};
    if (holdsRecordTag(row, payload))
        return QStringLiteral("it holds the tags of a record");
    if (row.code == kAlgorithm)
        if (QString damage = algorithmDamage(payload); !damage.isEmpty())
            return damage;
    // Most images hold none of their own tags: where the tags stand proves what a reader takes,
    // and that is compared without reading the payload into the scratch store. The kind's own
    // reader takes an image cut short of its layers or zones as it stands (only a section's
    // reader refuses it, which SectionDamage asks apart).
    const QByteArrayView proven = taggedImage(row, payload, NamedImage::kSearchCloser);
    if (!proven.isNull() && proven == QByteArrayView(image))
        return {};
    Refusals::Held trial;
    ObjImage *slot = entry(scratchStore(), row, 0);
    if (!slot)
        return {};
    slot->DATA.clear();
    Take(scratchStore(), row, 0, payload);
    const QByteArray read = std::move(slot->DATA);
    slot->DATA = QByteArray();
    if (read == image)
        return {};
    if (read.size() != image.size())
        return QStringLiteral("its record reads back as %1 of its %2 bytes")
            .arg(read.size())
            .arg(image.size());
    return QStringLiteral("its record reads back with other bytes than its %1").arg(image.size());
}

QString SectionDamage(const Row &row, const QByteArray &image, const QByteArray &payload)
{
    if (QString cut = cutDamage(row, image); !cut.isEmpty())
        return cut;
    return WrittenDamage(row, image, payload);
}

QString TextDamage(const Row &row, const QByteArray &image, const QByteArray &record,
    const std::function<QByteArray()> &readBack, const char *what)
{
    if (QString why = WrittenDamage(row, image, Payload(record)); !why.isEmpty())
        return why;
    return readBack() == image
        ? QString()
        : QStringLiteral("its %1 would not read back as it is").arg(QLatin1String(what));
}

Checked Check(const Row &row, const QByteArray &payload, bool searchTags)
{
    // The record is only tried out here, so nothing of it is shown: a damaged one is reported as
    // damaged by the caller.
    Refusals::Held trial;
    Checked checked = checkRecord(row, payload, searchTags);
    checked.refusals = trial.Take();
    checked.refusals.removeDuplicates();
    return checked;
}

void Put(VyxClass &store, const Row &row, int id, const QByteArray &image)
{
    if (ObjImage *e = entry(store, row, id))
        e->DATA = image;
}

void Put(VyxClass &store, const Row &row, int id, QByteArray &&image)
{
    if (ObjImage *e = entry(store, row, id))
        e->DATA = std::move(image);
}

void Take(VyxClass &store, const Row &row, int id, const QByteArray &payload)
{
    if (payload.isEmpty())
        return;
    switch (row.code) {
    case kProgram:
        store.Program(id).U_Format_PRG(payload);
        break;
    case kSetup:
        store.Setup(id).U_Format_STP(payload);
        break;
    case kFXChain:
        store.FXXChain(id).U_Format_FXC(payload);
        break;
    case kAlgorithm:
        // Anything this short cannot hold an algorithm, packed or not.
        if (payload.size() > 15)
            store.Alg(id).CopyFrom(payload);
        break;
    case kSong:
        store.Song(id).CopyFrom(payload);
        break;
    case kShiftPattern:
        store.Patt_Shift(id).CopyFrom(payload);
        break;
    case kVelocityPattern:
        store.Patt_Vel(id).CopyFrom(payload);
        break;
    case kIntonation:
        store.Patt_Int(id).CopyFrom(payload);
        break;
    case kKeyMap:
        store.KeyMap(id).CopyFrom(payload);
        break;
    case kSample:
        store.Sample(id).CopyFrom(payload);
        break;
    case kFXPreset:
        store.FXpreset(id).CopyFrom(payload);
        break;
    default:
        break;
    }
}

}  // namespace FileKinds
