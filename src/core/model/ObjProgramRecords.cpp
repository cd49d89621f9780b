// Program records of the data files: the whole form (the image between inner tags), the
// segmented form the edit buffers write (one packed section per segment) and library entries.

#include "ObjProgramClass.h"

#include "ImageBytes.h"
#include "MIDI_codec_Module.h"
#include "NamedImage.h"
#include "ProgramRecordTags.h"
#include "ProgramSegmentRules.h"
#include "VyxClass.h"
#include "VyxProgClass.h"
#include "Vyx_File_Records.h"
#include "Vyx_Program_Setup_Module.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/FindTag.h"
#include "app/Refusals.h"

using MIDI_codec_Module::Data_Unpack;
using Vyx_File_Module::GET_BLOCK_OF_FORM_BEHIND;
using Vyx_File_Module::GET_BLOCK_OF_LENGTH;
using Vyx_File_Module::kPackedCommonLength;
using Vyx_File_Module::kPackedLayerLength;
using Vyx_File_Module::kPackedOrganLength;

namespace {

using namespace ProgramRecordTags;

QByteArray digits(qint64 value, int width)
{
    return QByteArray::number(value).rightJustified(width, '0');
}

QByteArray layerTag(QByteArrayView tag, qint64 k)
{
    return tag.toByteArray() + digits(k, 3);
}

using TextPlace = ObjProgramClass::TextPlace;

// A section a cut found, its closer ending at `end` (0 where the cut found none): *behind moves
// past it, as the cut itself moves a position it is given, and *place takes it, its content as
// the program's text.
QByteArray found(const QByteArray &content, qsizetype end, QByteArrayView open, QByteArrayView close,
    qsizetype *behind, TextPlace *place)
{
    if (end > 0) {
        if (behind)
            *behind = qMax(*behind, end);
        if (place) {
            const qsizetype closerAt = end - close.size();
            const qsizetype body = closerAt - content.size();
            *place = { body - open.size(), body, closerAt, closerAt, end };
        }
    }
    return content;
}

// A packed section is read as far as its length reaches, the closing F7 aside: bytes behind that
// (where its closer stands further on) are passed over.
QByteArray sectionOfLength(QByteArrayView open, QByteArrayView close, const QByteArray &record,
    qsizetype length, qsizetype *behind, TextPlace *place)
{
    qsizetype end = 0;
    const QByteArray content = GET_BLOCK_OF_LENGTH(open, close, record, length, &end);
    found(content, end, open, close, behind, place);
    if (place && end > 0)
        place->textTo = place->textFrom + qMin(content.size(), length - 1);
    return content;
}

// The sections of the segmented form are each of one length and end at the closer behind it,
// wherever the name or the packing spells that closer earlier. A section found moves *behind past
// it: the info pages and the table are searched behind the sections, which may spell their tags.
QByteArray layerSection(
    const QByteArray &record, qint64 k, qsizetype *behind = nullptr, TextPlace *place = nullptr)
{
    return sectionOfLength(
        layerTag(kLayerOpener, k), layerTag(kLayerCloser, k), record, kPackedLayerLength, behind, place);
}

QByteArray organSection(const QByteArray &record, qsizetype *behind = nullptr, TextPlace *place = nullptr)
{
    return sectionOfLength(kOrganOpener, kOrganCloser, record, kPackedOrganLength, behind, place);
}

QByteArray commonSection(const QByteArray &record, qsizetype *behind = nullptr, TextPlace *place = nullptr)
{
    return sectionOfLength(kCommonOpener, kCommonCloser, record, kPackedCommonLength, behind, place);
}

// The info pages and the table end behind the length their transfer heads give, searched from
// `from` on.
QByteArray sectionOfForm(QByteArrayView open, QByteArrayView close, const QByteArray &record, qsizetype from,
    qsizetype *behind, TextPlace *place)
{
    qsizetype end = 0;
    const QByteArray content
        = GET_BLOCK_OF_FORM_BEHIND(open, close, record, Vyx_File_Module::TransferFormLength, from, &end);
    return found(content, end, open, close, behind, place);
}

QByteArray infoSection(const QByteArray &record, qsizetype *behind, TextPlace *place = nullptr)
{
    return sectionOfForm(kInfoOpener, kInfoCloser, record, *behind, behind, place);
}

QByteArray tableSection(const QByteArray &record, qsizetype behind, TextPlace *place = nullptr)
{
    return sectionOfForm(kTableOpener, kTableCloser, record, behind, nullptr, place);
}

// A section looked for from `from` and not cut: the first opener from there and a closer standing
// before that opener's end (the first from `closeFrom`, which ended the section before it began)
// decided it, and blanked, either may let the section be cut. Where they stand, the program may
// change or not, as for a section's tags.
void notCut(QList<TextPlace> &places, QByteArrayView open, QByteArrayView close, const QByteArray &record,
    qsizetype from, qsizetype closeFrom)
{
    const qsizetype start = FindTag(record, open, from);
    if (start < 0)
        return;
    const qsizetype body = start + open.size();
    places.append({ start, start, start, start, body });
    if (const qsizetype stray = FindTag(record, close, closeFrom); stray >= 0 && stray < body)
        places.append({ stray, stray, stray, stray, stray + close.size() });
}

// The same for a section looked for behind the others and then, where none was cut there, from
// the start.
void notCutBehind(QList<TextPlace> &places, QByteArrayView open, QByteArrayView close,
    const QByteArray &record, qsizetype from)
{
    notCut(places, open, close, record, from, qMax<qsizetype>(from, kCloserFrom));
    if (from > 0)
        notCut(places, open, close, record, 0, kCloserFrom);
}

// The segment inside a transfer-form section, when its own counts agree with its length.
QByteArray sectionSegment(const QByteArray &section, qint64 (*lengthRule)(const QByteArray &, qint64))
{
    const QByteArray segment = Data_Unpack(section).mid(4);
    return segment.size() >= 4 && lengthRule(segment, 0) == segment.size() ? segment : QByteArray();
}

// Whether one of a segmented record's first `layers` layer sections holds a whole layer.
bool anyLayerReads(const QByteArray &record, qint64 layers)
{
    for (qint64 k = 0; k < layers; ++k)
        if (Data_Unpack(layerSection(record, k)).size() >= ObjProgramClass::kLayerLength)
            return true;
    return false;
}

// Where the whole form's opener stands: right behind the record's opener and ID when they stand
// at the start or behind the 21 bytes heading a clipboard entry (whose name may spell it), else at
// its first place.
qsizetype wholeOpenerAt(QByteArrayView record)
{
    const qsizetype outer = FindTag(
        record.first(qMin(record.size(), kLatestRecordOpener + kRecordOpener.size())), kRecordOpener, 0);
    const qsizetype inner = outer + kRecordOpener.size() + 4;
    if (outer >= 0 && inner <= record.size() && record.sliced(inner).startsWith(kWholeOpener))
        return inner;
    return FindTag(record, kWholeOpener, 0);
}

}  // namespace

QByteArray ObjProgramClass::Format_PRG(qint64 id) const
{
    return NamedImage::Record("Prog*Dat*>", kWholeOpener, DATA, kWholeCloser, "<Prog*Dat*", id);
}

bool ObjProgramClass::Writes_PRG(QByteArrayView payload) const
{
    return NamedImage::WritesPayload(kWholeOpener, DATA, kWholeCloser, payload);
}

QByteArrayView ObjProgramClass::WholeImage_PRG(QByteArrayView payload, qsizetype firstCloser)
{
    return NamedImage::WholeImage(WholeTags_PRG(), kShortestRecord, payload, firstCloser);
}

NamedImage::WholeTags ObjProgramClass::WholeTags_PRG()
{
    return { kWholeOpener, kWholeCloser };
}

QByteArray ObjProgramClass::Format_LIB(qint64 entry) const
{
    const QByteArray e = digits(entry, 5);
    return "<VyxPr_Lib" + e + DATA + "VyxPr_Lib>" + e;
}

QByteArray ObjProgramClass::blankTemplate()
{
    QByteArray image(kLayerBase + kLayerLength, '\0');
    image.replace(0, 7, "INITIAL");
    image.replace(20, 10, QByteArray("Vyx\x04\x05Vyx\x03\x03", 10));
    image[kLayerCountByte] = 1;
    image.append('\0');                                  // end of layers
    image.append(QByteArray("\x01\x02\x00\x00", 4));     // info pages: none
    image.append(QByteArray(4, '\0'));                   // virtual parameter table: empty
    image.append(QByteArray(34 + 22, '\0'));             // arpeggiator and pads
    return image;
}

qint64 ObjProgramClass::FormLength_PRG(QByteArrayView bytes, QList<qint64> *reads)
{
    const QByteArray image = QByteArray::fromRawData(bytes.data(), bytes.size());
    if (reads)
        reads->append(kLayerCountByte);
    const qint64 info = OF_Layer(ImageBytes::at(image, kLayerCountByte)) + 1;
    const qint64 table = info + ProgramSegmentRules::infoLength(image, info, reads);
    return table + ProgramSegmentRules::tableLength(image, table, reads) + 34 + 22;
}

bool ObjProgramClass::IsWholeForm_PRG(QByteArrayView record)
{
    const qsizetype whole = wholeOpenerAt(record);
    if (whole < 0)
        return false;
    const qsizetype common = FindTag(record.first(whole), kCommonOpener, 0);
    const qsizetype closer = common + kCommonOpener.size() + kPackedCommonLength;
    return common < 0 || closer > record.size() || !record.sliced(closer).startsWith(kCommonCloser);
}

ObjProgramClass ObjProgramClass::ReadingStart()
{
    ObjProgramClass work;
    work.NEW_Program();
    if (work.FUN_Layer_Count() < 1 || work.OF_PAD() + work.Len_PAD() > work.DATA.size())
        work.DATA = blankTemplate();
    while (work.FUN_Layer_Count() > 1)
        work.Layer_Delete(work.FUN_Layer_Count() - 1);
    return work;
}

void ObjProgramClass::U_Format_PRG(const QByteArray &record)
{
    readRecord(record, nullptr);
}

QList<ObjProgramClass::TextPlace> ObjProgramClass::ProgramText_PRG(const QByteArray &record)
{
    ObjProgramClass read;
    QList<TextPlace> places;
    read.readRecord(record, &places);
    return read.OK() ? places : QList<TextPlace>();
}

void ObjProgramClass::readRecord(const QByteArray &record, QList<TextPlace> *places)
{
    // Where each section was found is noted as it is cut, for a caller that asks: `place` takes
    // the last one cut, and `note` keeps it; a section the program does not take is text of none.
    TextPlace place {};
    TextPlace *const cut = places ? &place : nullptr;
    const auto note = [&](bool taken) {
        if (places && place.to > 0) {
            if (!taken)
                place.textTo = place.closerAt = place.textFrom;
            places->append(place);
        }
        place = {};
    };
    const auto unsure = [&](qsizetype from, qsizetype to) {
        if (places)
            places->append({ from, from, from, from, to });
    };
    if (record.size() < kShortestRecord)
        return;
    if (IsWholeForm_PRG(record)) {
        // The image ends at the first closer from byte 15, as the plain cutter takes it (nothing,
        // where that closer stands before the opener), unless the closer stands behind the length
        // the image's own counts give too: a name or an info text may spell it earlier.
        const qsizetype whole = wholeOpenerAt(record);
        const qsizetype body = whole + kWholeOpener.size();
        const qsizetype first = FindTag(record, kWholeCloser, kCloserFrom);
        QList<qint64> counts;
        const qsizetype formEnd
            = body + FormLength_PRG(QByteArrayView(record).sliced(body), places ? &counts : nullptr);
        const bool closedBehindForm = first >= body && formEnd + kWholeCloser.size() <= record.size()
            && QByteArrayView(record).sliced(formEnd).startsWith(kWholeCloser);
        const qsizetype end = closedBehindForm ? formEnd : first;
        const QByteArray image = end > body ? record.mid(body, end - body) : QByteArray();
        if (image.isEmpty()) {
            Diagnostics::log(QStringLiteral("program record without its closing tag ignored"));
            return;
        }
        if (places) {
            places->append({ whole, body, end, end, end + kWholeCloser.size() });
            // Bytes in front of the image's opener that decide it is the one: the record's own
            // opener, where another image opener stands before, and the first common block, which
            // would make the record segmented were its closer behind its length.
            if (whole != FindTag(record, kWholeOpener, 0))
                unsure(0, whole);
            const qsizetype common = FindTag(record.first(whole), kCommonOpener, 0);
            if (common >= 0)
                unsure(common, common + kCommonOpener.size());
            // The counts of an image that does not end where they say are read behind it; another
            // closer there could make them say it ends at that one.
            if (!closedBehindForm && FindTag(record, kWholeCloser, first + 1) >= 0)
                for (const qint64 at : counts)
                    if (body + at >= end && body + at < record.size())
                        unsure(body + at, body + at + 1);
        }
        DATA = image;
        return;
    }
    qsizetype behind = 0;
    const QByteArray common = commonSection(record, &behind, cut);
    if (common.size() < kShortestCommonSection)
        return;

    if (Data_Unpack(common.mid(20)).size() < kCommonLength) {
        Diagnostics::log(QStringLiteral("program record refused: its common section is short"));
        return;
    }
    note(true);

    // Built aside and taken over only when complete, so a bad record never leaves half a program:
    // the template's layer 0, then one layer per section.
    ObjProgramClass work = ReadingStart();
    work.IMPORT_Common(common);
    const qint64 layers = qMin<qint64>(work.FUN_Layer_Count(), kMaxLayers);
    work.Change_Layer_Count(1);

    // A record that counts layers and holds none that reads has no program in it: rebuilt, it
    // would be the template's layers under the record's name, taken and written back as its own.
    if (layers > 0 && !anyLayerReads(record, layers)) {
        Diagnostics::log(QStringLiteral("program record refused: none of its %1 layers reads").arg(layers));
        return;
    }

    // A packed segment too short for the program is refused, told, and takes nothing.
    const auto taken = [](quint64 told) { return Refusals::Told() == told; };
    quint64 told = Refusals::Told();
    const QByteArray organ = organSection(record, &behind, cut);
    if (!organ.isEmpty())
        work.IMPORT_Qrn(organ);
    else if (places)
        notCut(*places, kOrganOpener, kOrganCloser, record, 0, kCloserFrom);
    note(!organ.isEmpty() && taken(told));
    for (qint64 i = 0; i < layers; ++i) {
        if (i > 0)
            work.Layer_Insert(i);
        told = Refusals::Told();
        const QByteArray section = layerSection(record, i, &behind, cut);
        if (places && section.isEmpty())
            notCut(*places, layerTag(kLayerOpener, i), layerTag(kLayerCloser, i), record, 0, kCloserFrom);
        if (i > 0 && section.isEmpty())
            Diagnostics::log(QStringLiteral("program record lacks layer %1; it keeps a copy of layer 1").arg(i + 1));
        else
            work.IMPORT_Layer(i, section);
        note(!section.isEmpty() && taken(told));
    }
    if (layers == 0) {
        work.DATA.remove(OF_Layer(0), kLayerLength);
        work.Change_Layer_Count(0);
    }

    // Info pages or a table that the record holds and that do not read are damage as well: taken
    // without them, the program would carry the template's under the record's name, and be
    // written back so.
    told = Refusals::Told();
    const qsizetype infoFrom = behind;
    const QByteArray info = infoSection(record, &behind, cut);
    if (!info.isEmpty())
        work.IMPORT_Info(info);
    else if (places)
        notCutBehind(*places, kInfoOpener, kInfoCloser, record, infoFrom);
    note(!info.isEmpty());
    const QByteArray table = tableSection(record, behind, cut);
    if (!table.isEmpty())
        work.IMPORT_VirPar(table);
    else if (places)
        notCutBehind(*places, kTableOpener, kTableCloser, record, behind);
    note(!table.isEmpty());
    if (Refusals::Told() != told) {
        Diagnostics::log(QStringLiteral("program record refused: its info pages or table do not read"));
        return;
    }
    DATA = work.DATA;
}

void ObjProgramClass::U_Format_PRG_Old(const QByteArray &record)
{
    if (record.size() < kShortestRecord || IsWholeForm_PRG(record))
        return;
    qsizetype behind = 0;
    const QByteArray section = commonSection(record, &behind);
    if (section.size() < kShortestCommonSection)
        return;
    const QByteArray name = ImageBytes::nameField(section.left(20));
    const QByteArray common = Data_Unpack(section.mid(20));

    const QByteArray organSegment = organSection(record, &behind);
    QByteArray organ = Data_Unpack(organSegment);
    if (organSegment.isEmpty()) {
        organ = Vyx_Program_Setup_Module::VyxOBJ()
            ? ImageBytes::cut(Vyx_Program_Setup_Module::VyxOBJ()->Program(1).DATA, kQrnOffset, kQrnLength)
            : QByteArray();
        if (organ.size() < kQrnLength)
            organ = QByteArray(kQrnLength, '\0');
    }
    const qint64 layers = qMin<qint64>(ImageBytes::at(common, kLayerCountByte - kCommonOffset), kMaxLayers);
    if (common.size() < kCommonLength || organ.size() < kQrnLength) {
        Diagnostics::log(QStringLiteral("program record refused: its common or organ section is short"));
        return;
    }

    QByteArray image = name + QByteArray("Vyx\x04\x05", 5) + common.left(kCommonLength - 1) + organ.left(kQrnLength);
    for (qint64 k = 0; k < layers; ++k) {
        const QByteArray layer = Data_Unpack(layerSection(record, k, &behind));
        if (layer.size() < kLayerLength) {
            Diagnostics::log(QStringLiteral("program record refused: layer %1 is missing or short").arg(k + 1));
            return;
        }
        image += layer.left(kLayerLength);
    }
    // The record carries no arpeggiator or pad segment; the image is completed so that every
    // segment after the layers is where its offsets say.
    image.append('\0');
    const QByteArray info = sectionSegment(infoSection(record, &behind), ProgramSegmentRules::infoLength);
    image += info.isEmpty() ? QByteArray("\x01\x02\x00\x00", 4) : info;
    const QByteArray table = sectionSegment(tableSection(record, behind), ProgramSegmentRules::tableLength);
    image += table.isEmpty() ? QByteArray(4, '\0') : table;
    image += QByteArray(34 + 22, '\0');
    DATA = image;
    if (!info.isEmpty())
        Stamp_Version_Info();
}

void ObjProgramClass::Convert(VyxProgClass &buffer)
{
    // The buffer's record under ID 0 carries every section the stored image is made of.
    ObjProgramClass converted;
    converted.U_Format_PRG_Old(buffer.Format_PRG(0));
    DATA = converted.DATA;
}
