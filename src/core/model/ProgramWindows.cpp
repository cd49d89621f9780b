// Windows of a text read as the program reader reads a record (ObjProgramRecords.cpp), each of
// its steps taken by look-up. The steps stand in the reader's order; where the reader searches
// its record from a byte, the window searches the text from that byte of the window, and where it
// needs a tag or a byte to lie inside the record, the window notes how far it must reach for that,
// or how short it must stay for it not to: those bounds are the ends at which it reads alike.

#include "ProgramWindows.h"

#include <algorithm>

#include "ObjProgramClass.h"
#include "ProgramRecordTags.h"
#include "ProgramSegmentRules.h"
#include "Vyx_File_Records.h"
#include "app/FindTag.h"

using namespace ProgramRecordTags;
using Tag = ProgramWindows::Tag;

namespace {

constexpr qsizetype kLayerTagLength = 13;

qsizetype lengthOf(int tag)
{
    if (tag >= ProgramWindows::LayerOpener0)
        return kLayerTagLength;
    return tag == ProgramWindows::OrganOpener || tag == ProgramWindows::OrganCloser ? kOrganOpener.size()
                                                                                    : 10;
}

// The tags with one text each, and whether the reader looks for them from a start (an opener) or
// from the fifteenth byte of the record (a closer).
struct FixedTag
{
    Tag tag;
    QByteArrayView text;
    bool closer;
};
constexpr FixedTag kFixedTags[] = {
    { ProgramWindows::RecordOpener, kRecordOpener, false },
    { ProgramWindows::WholeOpener, kWholeOpener, false },
    { ProgramWindows::WholeCloser, kWholeCloser, true },
    { ProgramWindows::CommonOpener, kCommonOpener, false },
    { ProgramWindows::CommonCloser, kCommonCloser, true },
    { ProgramWindows::OrganOpener, kOrganOpener, false },
    { ProgramWindows::OrganCloser, kOrganCloser, true },
    { ProgramWindows::InfoOpener, kInfoOpener, false },
    { ProgramWindows::InfoCloser, kInfoCloser, true },
    { ProgramWindows::TableOpener, kTableOpener, false },
    { ProgramWindows::TableCloser, kTableCloser, true },
};

// The bytes a block of the text unpacks to (MIDI_codec_Module::Data_Unpack), each worked out from
// the two packed bytes it is made of, where the block stands; byte i is unpacked byte i + skip.
struct Packed
{
    const uchar *in = nullptr;
    qsizetype packed = 0;  // its one closing F7 dropped
    qint64 skip = 0;

    qint64 size() const
    {
        const qint64 unpacked = packed / 8 * 7 + (packed % 8 >= 2 ? packed % 8 - 1 : 0);
        return qMax<qint64>(0, unpacked - skip);
    }
    int at(qint64 i) const
    {
        if (i < 0 || i >= size())
            return 0;
        const qint64 u = i + skip;
        const int r = int(u % 7);
        const qsizetype base = u / 7 * 8 + r;
        const int low = in[base];
        const int high = base + 1 < packed ? in[base + 1] : 0;
        return ((low >> r) + (high % (1 << (r + 1))) * (1 << (7 - r))) & 0xFF;
    }
};

Packed packed(const QByteArray &text, qsizetype from, qsizetype to, qint64 skip = 0)
{
    Packed p { reinterpret_cast<const uchar *>(text.constData()) + from, qMax<qsizetype>(0, to - from),
        skip };
    if (p.packed > 0 && p.in[p.packed - 1] == 0xF7)
        --p.packed;
    return p;
}

// A section as the file records' cut finds it: its bytes run from `body` to `end`.
struct Section
{
    qsizetype body = -1;
    qsizetype end = -1;

    bool found() const { return end >= 0; }
    qsizetype length() const { return found() ? end - body : 0; }
};

}  // namespace

// One read of a window.
class ProgramWindowRead
{
public:
    ProgramWindowRead(ProgramWindows &windows, qsizetype from, qsizetype to, bool refusals)
        : w_(windows)
        , text_(windows.text_)
        , s_(from)
        , e_(to)
        , refusals_(refusals)
        , lo_(from + kShortestRecord)
        , hi_(windows.text_.size() + 1)
    {
    }

    ProgramWindows::Read run()
    {
        ProgramWindows::Read out;
        if (e_ - s_ < kShortestRecord) {
            out.sameFrom = s_;
            out.sameTo = s_ + kShortestRecord;
            return out;
        }
        const qsizetype whole = wholeOpenerAt();
        out.holds = whole >= 0 && wholeForm(whole) ? wholeImageReads(whole) : segmentedReads();
        out.sameFrom = lo_;
        out.sameTo = hi_;
        out.refused = refused_;
        return out;
    }

private:
    // Whether a place no further than `end` lies in the window, noted.
    bool reaches(qsizetype end)
    {
        if (end <= e_) {
            lo_ = qMax(lo_, end);
            return true;
        }
        hi_ = qMin(hi_, end);
        return false;
    }
    // The first place of a tag at or after a position of the text.
    qsizetype place(int tag, qsizetype from) const
    {
        const QList<qsizetype> &at = w_.at_[size_t(tag)];
        const auto it = std::lower_bound(at.cbegin(), at.cend(), from);
        return it == at.cend() ? -1 : *it;
    }
    // The first of a tag from a position that lies whole in the window.
    qsizetype find(int tag, qsizetype from)
    {
        const qsizetype p = place(tag, from);
        return p >= 0 && reaches(p + lengthOf(tag)) ? p : -1;
    }
    // The same in the window's first bytes, up to `limit`.
    qsizetype findBefore(int tag, qsizetype from, qsizetype limit) const
    {
        const qsizetype p = place(tag, from);
        return p >= 0 && p + lengthOf(tag) <= limit ? p : -1;
    }
    bool startsWith(qsizetype pos, int tag)
    {
        const QList<qsizetype> &at = w_.at_[size_t(tag)];
        return std::binary_search(at.cbegin(), at.cend(), pos) && reaches(pos + lengthOf(tag));
    }

    qsizetype wholeOpenerAt()
    {
        const qsizetype outer = findBefore(ProgramWindows::RecordOpener, s_, s_ + kLatestRecordOpener + 10);
        if (outer >= 0 && startsWith(outer + kRecordOpener.size() + 4, ProgramWindows::WholeOpener))
            return outer + kRecordOpener.size() + 4;
        return find(ProgramWindows::WholeOpener, s_);
    }
    bool wholeForm(qsizetype whole)
    {
        const qsizetype common = findBefore(ProgramWindows::CommonOpener, s_, whole);
        return common < 0
            || !startsWith(common + kCommonOpener.size() + Vyx_File_Module::kPackedCommonLength,
                ProgramWindows::CommonCloser);
    }
    // The image ends at the first closer from the fifteenth byte, unless its counts say it ends
    // at a closer further on. The counts are read where they stand: every byte they are read from
    // lies in front of the length they give, so where a closer there lies in the window, so do
    // they all, and where one of them does not, the window's counts reach beyond its end.
    bool wholeImageReads(qsizetype whole)
    {
        const qsizetype body = whole + kWholeOpener.size();
        const qsizetype first = find(ProgramWindows::WholeCloser, s_ + kCloserFrom);
        const qsizetype formEnd = body + w_.formLengthAt(body);
        const bool closedBehindForm = first >= body && startsWith(formEnd, ProgramWindows::WholeCloser);
        return (closedBehindForm ? formEnd : first) > body;
    }

    qsizetype transferLength(qsizetype body)
    {
        constexpr qsizetype head = MIDI_codec_Module::PackedSize(4) - 1;
        if (!reaches(body + head))
            return -1;
        return Vyx_File_Module::TransferFormLength(QByteArrayView(text_).sliced(body, head));
    }
    // The block of the first opener from `from`, closed by the closer right behind its length
    // (given, or by its transfer head) or else by the first closer from `closeFrom`.
    Section section(
        int open, int close, qsizetype from, qsizetype closeFrom, qsizetype length, bool byHead = false)
    {
        const qsizetype start = find(open, from);
        if (start < 0)
            return {};
        const qsizetype body = start + lengthOf(open);
        if (byHead)
            length = transferLength(body);
        const qsizetype lengthEnd = body + length;
        const bool closedBehindLength = length >= 0 && lengthEnd >= closeFrom && startsWith(lengthEnd, close);
        const qsizetype end = closedBehindLength ? lengthEnd : find(close, closeFrom);
        if (end < 0 || end < body)
            return {};
        return { body, end };
    }
    Section sectionBehind(int open, int close, qsizetype from)
    {
        const Section found = section(open, close, from, qMax(from, s_ + kCloserFrom), -1, true);
        if (found.found() || from <= s_)
            return found;
        return section(open, close, s_, s_ + kCloserFrom, -1, true);
    }
    static void moveBehind(qsizetype &behind, const Section &section, int close)
    {
        if (section.found())
            behind = qMax(behind, section.end + lengthOf(close));
    }
    qint64 unpacked(const Section &section) const
    {
        return section.found() ? packed(text_, section.body, section.end).size() : 0;
    }
    Section layerSection(int k, qsizetype *behind)
    {
        const int open = ProgramWindows::LayerOpener0 + k;
        const int close = ProgramWindows::LayerCloser0 + k;
        const Section found = section(open, close, s_, s_ + kCloserFrom, Vyx_File_Module::kPackedLayerLength);
        if (behind)
            moveBehind(*behind, found, close);
        return found;
    }

    // The first end at which one of the first `layers` layer sections would read whole: a section
    // is cut at its first closer from the fifteenth byte until the closer right behind its length
    // lies in the window, and then there.
    qsizetype firstEndReadingALayer(int layers) const
    {
        qsizetype first = text_.size() + 1;
        for (int k = 0; k < layers; ++k) {
            const int open = ProgramWindows::LayerOpener0 + k;
            const int close = ProgramWindows::LayerCloser0 + k;
            const qsizetype start = place(open, s_);
            if (start < 0)
                continue;
            const qsizetype body = start + kLayerTagLength;
            const qsizetype cut = place(close, s_ + kCloserFrom);
            if (cut >= body && packed(text_, body, cut).size() >= ObjProgramClass::kLayerLength)
                first = qMin(first, cut + kLayerTagLength);
            const qsizetype lengthEnd = body + Vyx_File_Module::kPackedLayerLength;
            const QList<qsizetype> &closers = w_.at_[size_t(close)];
            if (std::binary_search(closers.cbegin(), closers.cend(), lengthEnd))
                first = qMin(first, lengthEnd + kLayerTagLength);
        }
        return first;
    }

    bool segmentedReads()
    {
        qsizetype behind = s_;
        const Section common = section(ProgramWindows::CommonOpener, ProgramWindows::CommonCloser, s_,
            s_ + kCloserFrom, Vyx_File_Module::kPackedCommonLength);
        moveBehind(behind, common, ProgramWindows::CommonCloser);
        if (common.length() < kShortestCommonSection)
            return false;
        const Packed segment = packed(text_, common.body + 20, common.end);
        if (segment.size() < ObjProgramClass::kCommonLength)
            return false;
        const int layers = qMin(segment.at(ObjProgramClass::kLayerCountByte - ObjProgramClass::kCommonOffset),
            int(ObjProgramClass::kMaxLayers));
        const qsizetype commonFrom = lo_;
        const qsizetype commonTo = hi_;
        bool anyReads = layers == 0;
        for (int k = 0; k < layers && !anyReads; ++k)
            anyReads = unpacked(layerSection(k, nullptr)) >= ObjProgramClass::kLayerLength;
        if (!anyReads) {
            // A layer that reads in a window reads in every longer one, so the window holds no
            // program up to the first end at which one of them would read, however the sections
            // it finds change on the way.
            lo_ = commonFrom;
            hi_ = qMin(commonTo, firstEndReadingALayer(layers));
            return false;
        }

        const ProgramWindows::Shape &shape = w_.shapeOf(layers);
        const Section organ = section(ProgramWindows::OrganOpener, ProgramWindows::OrganCloser, s_,
            s_ + kCloserFrom, Vyx_File_Module::kPackedOrganLength);
        moveBehind(behind, organ, ProgramWindows::OrganCloser);
        if (refusals_ && organ.length() > 0) {
            const qint64 bytes = unpacked(organ);
            if (!shape.organTaken || bytes < ObjProgramClass::kQrnLength)
                refused_ << ObjProgramClass::OrganRefusal(bytes);
        }
        for (int i = 0; i < layers; ++i) {
            const Section layer = layerSection(i, &behind);
            if (!refusals_ || (i > 0 && layer.length() == 0))
                continue;
            const qint64 bytes = unpacked(layer);
            if (!shape.layerTaken[size_t(i)] || bytes < ObjProgramClass::kLayerLength)
                refused_ << ObjProgramClass::LayerRefusal(i, bytes);
        }

        // The info pages and the table are taken, or refused, as their imports take them: the
        // table's place behind the info pages as the info pages taken leave it.
        qint64 size = shape.size;
        qint64 infoLength = shape.infoLength;
        bool refusedAny = false;
        const Section info = sectionBehind(ProgramWindows::InfoOpener, ProgramWindows::InfoCloser, behind);
        moveBehind(behind, info, ProgramWindows::InfoCloser);
        if (info.length() > 0 && size >= shape.infoAt) {
            const ProgramWindows::Segment &s = w_.segmentOf(info.body, info.end, false);
            if (s.size < 4 || s.counted != s.size) {
                refusedAny = true;
                if (refusals_)
                    refused_ << ObjProgramClass::InfoRefusal(s.counted, s.size);
            } else {
                size += s.size - qMin(infoLength, size - shape.infoAt);
                infoLength = s.size;
            }
        }
        const Section table = sectionBehind(ProgramWindows::TableOpener, ProgramWindows::TableCloser, behind);
        if (table.length() > 0 && size >= shape.infoAt + infoLength) {
            const ProgramWindows::Segment &s = w_.segmentOf(table.body, table.end, true);
            if (s.size < 4 || s.counted != s.size) {
                refusedAny = true;
                if (refusals_)
                    refused_ << ObjProgramClass::TableRefusal(s.counted, s.size);
            }
        }
        return !refusedAny;
    }

    ProgramWindows &w_;
    const QByteArray &text_;
    const qsizetype s_;
    const qsizetype e_;
    const bool refusals_;
    qsizetype lo_;
    qsizetype hi_;
    QStringList refused_;
};

ProgramWindows::ProgramWindows(const QByteArray &text)
    : text_(text)
{
    for (const FixedTag &f : kFixedTags)
        for (qsizetype at = FindTag(text, f.text); at >= 0; at = FindTag(text, f.text, at + 1))
            at_[size_t(f.tag)].append(at);
    // A layer's tags with the three digits of a layer the reader looks for (0 to 31) behind them.
    for (const auto &[tag, first] :
        { std::pair { kLayerOpener, LayerOpener0 }, { kLayerCloser, LayerCloser0 } })
        for (qsizetype at = FindTag(text, tag); at >= 0; at = FindTag(text, tag, at + 1)) {
            int k = 0;
            bool digits = at + kLayerTagLength <= text.size();
            for (qsizetype d = at + tag.size(); digits && d < at + kLayerTagLength; ++d) {
                digits = text[d] >= '0' && text[d] <= '9';
                k = k * 10 + (text[d] - '0');
            }
            if (digits && k < int(ObjProgramClass::kMaxLayers))
                at_[size_t(first + k)].append(at);
        }
    // A start moves past a tag the reader looks for from the start, past one it looks for from
    // the fifteenth byte fourteen bytes earlier, and past the record's own opener also where
    // that opener falls out of the first bytes the reader looks for it in.
    for (int tag = 0; tag < TagCount; ++tag) {
        const bool closer = tag >= LayerOpener0
            ? tag >= LayerCloser0
            : std::any_of(std::begin(kFixedTags), std::end(kFixedTags),
                [&](const FixedTag &f) { return f.tag == tag && f.closer; });
        for (const qsizetype at : at_[size_t(tag)]) {
            breaks_.append(closer ? at - kCloserFrom : at);
            if (tag == RecordOpener)
                breaks_.append(at - kLatestRecordOpener - 1);
        }
    }
    std::sort(breaks_.begin(), breaks_.end());
    breaks_.erase(std::unique(breaks_.begin(), breaks_.end()), breaks_.end());
}

ProgramWindows::Read ProgramWindows::read(qsizetype from, qsizetype to, bool refusals)
{
    return ProgramWindowRead(*this, from, to, refusals).run();
}

const ProgramWindows::Shape &ProgramWindows::shapeOf(int layers)
{
    std::optional<Shape> &known = shapes_[size_t(layers)];
    if (known)
        return *known;
    // The reader's steps that change the program's shape, with every block in full: the blocks
    // themselves only overwrite bytes of it, where they hold enough.
    ObjProgramClass work = ObjProgramClass::ReadingStart();
    Shape shape;
    shape.organTaken = work.DATA.size() >= ObjProgramClass::kQrnOffset + ObjProgramClass::kQrnLength;
    for (int i = 0; i < layers; ++i) {
        if (i > 0)
            work.Layer_Insert(i);
        shape.layerTaken[size_t(i)] = i < work.FUN_Layer_Count()
            && ObjProgramClass::OF_Layer(i) + ObjProgramClass::kLayerLength <= work.DATA.size();
    }
    if (layers == 0) {
        work.DATA.remove(ObjProgramClass::OF_Layer(0), ObjProgramClass::kLayerLength);
        work.Change_Layer_Count(0);
    }
    shape.size = work.DATA.size();
    shape.infoAt = work.OF_Info();
    shape.infoLength = work.Len_Info();
    known = shape;
    return *known;
}

qint64 ProgramWindows::formLengthAt(qsizetype body)
{
    const auto known = formLengths_.constFind(body);
    if (known != formLengths_.cend())
        return *known;
    return *formLengths_.insert(body, ObjProgramClass::FormLength_PRG(QByteArrayView(text_).sliced(body)));
}

const ProgramWindows::Segment &ProgramWindows::segmentOf(qsizetype body, qsizetype end, bool table)
{
    QHash<std::pair<qsizetype, qsizetype>, Segment> &known = segments_[table ? 1 : 0];
    const auto key = std::make_pair(body, end);
    if (const auto it = known.constFind(key); it != known.cend())
        return *it;
    // The segment behind the transfer head's four bytes.
    const Packed segment = packed(text_, body, end, 4);
    Segment s;
    s.size = segment.size();
    if (s.size >= 4)
        s.counted = table ? ProgramSegmentRules::tableLengthOf(segment, 0)
                          : ProgramSegmentRules::infoLengthOf(segment, 0);
    return *known.insert(key, s);
}
