// The segments of a program image in the forms the instrument exchanges them: common, organ and
// layer packed to 7 bits, info pages and virtual parameter table behind a four-byte transfer head.

#include "ObjProgramClass.h"

#include "ImageBytes.h"
#include "MIDI_codec_Module.h"
#include "ProgramSegmentRules.h"
#include "VyxClass.h"
#include "Vyx_Program_Setup_Module.h"
#include "WriteMessages.h"
#include "app/Declaration_Module.h"

using namespace ImageBytes;
using MIDI_codec_Module::Data_Pack;
using MIDI_codec_Module::Data_Unpack;

QByteArray ObjProgramClass::EXPORT_Common() const
{
    if (!OK())
        return Empty();
    // The 20 name bytes travel unpacked in front of the packed common block. IMPORT_Common splits
    // at the same 20 bytes, so the two must change together.
    return cut(DATA, 0, 20) + Data_Pack(cut(DATA, kCommonOffset, kCommonLength));
}

void ObjProgramClass::IMPORT_Common(const QByteArray &block)
{
    if (!OK())
        return;
    const QByteArray common = Data_Unpack(block.mid(20));
    // The size is tested on the unpacked bytes. The write comes before the name and the version
    // stamp, so a refused block leaves both of those as they were.
    if (common.size() < kCommonLength || !overwrite(DATA, kCommonOffset, common, kCommonLength)) {
        refused(QStringLiteral("program common segment of %1 bytes refused: too short for the program").arg(common.size()));
        return;
    }
    ReName(block.left(20));
    Stamp_Version();
}

void ObjProgramClass::Stamp_Version()
{
    // The length is given outright: 3 letters, 2 bytes, 3 letters and 2 bytes make 10. The stamp
    // fills bytes 20 to 29 of the image, directly behind the name field.
    static const QByteArray stamp("Vyx\x04\x05Vyx\x03\x03", 10);
    overwrite(DATA, 20, stamp, stamp.size());
}

QByteArray ObjProgramClass::EXPORT_Layer(qint64 n) const
{
    // Only a negative index is turned away here. The upper bound is left to the caller, as
    // Spool_PRG does by keeping its loop below the layer count.
    if (!OK() || n < 0)
        return Empty();
    return Data_Pack(cut(DATA, OF_Layer(n), kLayerLength));
}

void ObjProgramClass::IMPORT_Layer(qint64 n, const QByteArray &block)
{
    if (OK())
        SET_Layer(n, Data_Unpack(block));
}

QByteArray ObjProgramClass::EXPORT_Qrn() const
{
    return OK() ? Data_Pack(cut(DATA, kQrnOffset, kQrnLength)) : Empty();
}

void ObjProgramClass::IMPORT_Qrn(const QByteArray &block)
{
    if (OK())
        SET_Qrn(Data_Unpack(block));
}

// Counterpart of IMPORT_Common for data that is already unpacked, with the name handed over
// separately instead of leading the block.
void ObjProgramClass::SET_Common(const QByteArray &name, const QByteArray &block)
{
    if (!OK())
        return;
    if (!overwrite(DATA, kCommonOffset, block, kCommonLength)) {
        refused(QStringLiteral("program common segment of %1 bytes refused: too short for the program").arg(block.size()));
        return;
    }
    ReName(name);
    Stamp_Version();
}

void ObjProgramClass::SET_Qrn(const QByteArray &block)
{
    if (!OK())
        return;
    if (!overwrite(DATA, kQrnOffset, block, kQrnLength)) {
        refused(OrganRefusal(block.size()));
        return;
    }
    Stamp_Version_Qrn();
}

void ObjProgramClass::SET_Layer(qint64 n, const QByteArray &block)
{
    if (!OK())
        return;
    // Only an existing layer is overwritten: past the last layer lie the info pages and the
    // segments after them, which a layer write would corrupt.
    if (n < 0 || n >= FUN_Layer_Count() || !overwrite(DATA, OF_Layer(n), block, kLayerLength)) {
        refused(LayerRefusal(n, block.size()));
        return;
    }
    Stamp_Version_Layer(n);
}

void ObjProgramClass::NEW_Program()
{
    DATA.clear();
    // The template is copied first and the name set afterwards, because the copied image brings
    // the template's own name with it.
    if (Vyx_Program_Setup_Module::VyxOBJ())
        CopyFrom(Vyx_Program_Setup_Module::VyxOBJ()->Program(kTemplateProgram).DATA);
    ReName(QByteArrayLiteral("INITIAL"));
}

QByteArray ObjProgramClass::PACK_Info_Data() const
{
    if (!OK())
        return Empty();
    const QByteArray segment = GET_Info();
    // The head is computed from the unpacked segment and then packed together with it as one run.
    // A reader therefore has to unpack the whole block before it can drop the four head bytes, as
    // carriedSegment does.
    return Data_Pack(WriteMessages::IPVP_Header(segment) + segment);
}

QByteArray ObjProgramClass::PACK_VirTable_Data() const
{
    if (!OK())
        return Empty();
    const QByteArray segment = GET_VPS();
    return Data_Pack(WriteMessages::IPVP_Header(segment) + segment);
}

// Swaps one segment for another that may be longer or shorter, so everything behind it moves. An
// offset past the end of the image gives false without a message; a failed splice is reported with
// the given text. Callers stamp a version only on true.
bool ObjProgramClass::replaceSegment(qint64 offset, qint64 oldLength, const QByteArray &segment, const char *what)
{
    if (DATA.size() < offset)
        return false;
    // The old length is cut to what the image still holds: with 1000 bytes, offset 900 and old
    // length 200, only 100 bytes are taken out. At an offset equal to the size nothing is taken
    // out and the segment is appended.
    if (splice(DATA, offset, qMin(oldLength, DATA.size() - offset), segment))
        return true;
    refused(QLatin1String(what));
    return false;
}

namespace {

// The two "too short" texts take one number, the bytes received. The other two take the counted
// length first and the bytes second, the order in which transferRefusal fills them.
constexpr char kInfoShort[] = "info pages of %1 bytes refused: too short to hold their counts";
constexpr char kInfoCounts[] = "info pages refused: their counts call for %1 bytes, they hold %2";
constexpr char kTableShort[] = "virtual parameter table of %1 bytes refused: too short to hold its counts";
constexpr char kTableCounts[] = "virtual parameter table refused: its counts call for %1 bytes, it holds %2";

QString transferRefusal(const char *tooShort, const char *refusal, qint64 counted, qint64 bytes)
{
    // Uses the same limit of four bytes as readsWhole, below which no counted length was worked
    // out and the 0 passed for it would mean nothing to the user.
    return bytes < 4 ? QString::fromLatin1(tooShort).arg(bytes)
                     : QString::fromLatin1(refusal).arg(counted).arg(bytes);
}

using LengthRule = qint64 (*)(const QByteArray &, qint64);
using Refusal = QString (*)(qint64 counted, qint64 bytes);

// Whether a segment's own counts give the length it arrived with, told when they do not: a block
// too short to hold its counts, or one they disagree with, would shift every later segment once
// spliced in.
bool readsWhole(const QByteArray &segment, LengthRule lengthRule, Refusal refusal)
{
    // The length rule is called only when the four count bytes are there. The size is tested again
    // below because an empty segment would otherwise pass, with 0 counted and 0 received.
    const qint64 counted = segment.size() < 4 ? 0 : lengthRule(segment, 0);
    if (segment.size() >= 4 && counted == segment.size())
        return true;
    refused(refusal(counted, segment.size()));
    return false;
}

// The segment a transfer form carries behind its four head bytes, which are dropped unread; a
// null block when it does not read whole.
QByteArray carriedSegment(const QByteArray &transfer, LengthRule lengthRule, Refusal refusal)
{
    // When unpacking yields four bytes or fewer, nothing is left behind the head, and the block is
    // refused as one of 0 bytes.
    const QByteArray segment = Data_Unpack(transfer).mid(4);
    return readsWhole(segment, lengthRule, refusal) ? segment : QByteArray();
}

}  // namespace

QString ObjProgramClass::OrganRefusal(qint64 bytes)
{
    return QStringLiteral("organ segment of %1 bytes refused: too short for the program").arg(bytes);
}

QString ObjProgramClass::LayerRefusal(qint64 n, qint64 bytes)
{
    return QStringLiteral("layer %1 of %2 bytes refused: the program has no such layer or the data is short")
        .arg(n + 1)
        .arg(bytes);
}

QString ObjProgramClass::InfoRefusal(qint64 counted, qint64 bytes)
{
    return transferRefusal(kInfoShort, kInfoCounts, counted, bytes);
}

QString ObjProgramClass::TableRefusal(qint64 counted, qint64 bytes)
{
    return transferRefusal(kTableShort, kTableCounts, counted, bytes);
}

void ObjProgramClass::IMPORT_Info(const QByteArray &block)
{
    // An image that ends exactly at the info offset passes, and the segment is then appended to
    // it.
    if (DATA.size() < OF_Info())
        return;
    const QByteArray segment = carriedSegment(block, ProgramSegmentRules::infoLength, InfoRefusal);
    if (segment.isNull())
        return;
    // The stamp goes into the new segment, so it can only follow a successful splice.
    if (replaceSegment(OF_Info(), Len_Info(), segment, "info pages refused"))
        Stamp_Version_Info();
}

void ObjProgramClass::IMPORT_VirPar(const QByteArray &block)
{
    if (DATA.size() < OF_VPS())
        return;
    // A valid segment has at least four bytes, so a null result can only mean a refusal, which
    // readsWhole has already reported.
    const QByteArray segment = carriedSegment(block, ProgramSegmentRules::tableLength, TableRefusal);
    if (!segment.isNull())
        replaceSegment(OF_VPS(), Len_VPS(), segment, "virtual parameter table refused");
}

// Takes the bare unpacked segment without the transfer head, in the form GET_Info returns it; a
// block in transfer form belongs in IMPORT_Info.
void ObjProgramClass::SET_Info(const QByteArray &segment)
{
    if (DATA.size() < OF_Info())
        return;
    if (!readsWhole(segment, ProgramSegmentRules::infoLength, InfoRefusal))
        return;
    if (replaceSegment(OF_Info(), Len_Info(), segment, "info pages refused"))
        Stamp_Version_Info();
}

void ObjProgramClass::Stamp_Version_Info()
{
    // Both bytes fall inside the segment, since readsWhole lets none through with fewer than four.
    overwrite(DATA, OF_Info(), QByteArray("\x01\x02", 2), 2);
}
