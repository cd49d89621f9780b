#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QStringList>
#include <array>
#include <optional>

// The program records that windows of one text hold, each window read as the program reader reads
// a record of its bytes (ObjProgramClass::U_Format_PRG), without copying the window or searching
// it: the places of every tag the reader looks for are found in the text once, each search of the
// reader is a look-up among them, and of a section only its length and the few bytes the reader
// goes by are read, where they stand. A caller that asks about thousands of windows sharing their
// bytes (the openers of a library record strewn in front of one far closer) pays for each only as
// many look-ups as the reader makes searches.
//
// A read also tells the ends a window from its start could have and still be read alike: the
// reader's searches find the same tags and its reads the same bytes there. And windows whose
// starts lie between the same two of `startBreaks` read alike at every end, so one read of a
// start stands for all of them.
class ProgramWindows
{
public:
    explicit ProgramWindows(const QByteArray &text);

    struct Read
    {
        bool holds = false;  // the window holds a program
        // The ends from..to (to excluded) at which the window from the same start reads alike.
        qsizetype sameFrom = 0;
        qsizetype sameTo = 0;
        QStringList refused;  // what its program refused, where asked for, as the reader tells it
    };
    // The window text[from, to); `to` - `from` is at least a shortest record.
    Read read(qsizetype from, qsizetype to, bool refusals = false);

    // Places b, in order, such that two starts s < t with no b in s <= b < t read alike at every
    // end that lies a shortest record or more behind both.
    const QList<qsizetype> &startBreaks() const { return breaks_; }

    // The tags the reader looks for. Each layer has a tag of its own: its number stands behind.
    enum Tag : int {
        RecordOpener,
        WholeOpener,
        WholeCloser,
        CommonOpener,
        CommonCloser,
        OrganOpener,
        OrganCloser,
        InfoOpener,
        InfoCloser,
        TableOpener,
        TableCloser,
        LayerOpener0,
        LayerCloser0 = LayerOpener0 + 32,
        TagCount = LayerCloser0 + 32
    };

private:
    friend class ProgramWindowRead;

    // The shape of the program a segmented record of a number of layers is read into, which its
    // sections' bytes do not change: whether each layer's block is taken where it reads whole,
    // and its size and info pages, on which the info pages' and table's imports depend.
    struct Shape
    {
        bool organTaken = false;
        std::array<bool, 32> layerTaken {};
        qint64 size = 0;
        qint64 infoAt = 0;
        qint64 infoLength = 0;
    };
    // A transfer-form section's segment: its size, and what its own counts call for.
    struct Segment
    {
        qint64 size = 0;
        qint64 counted = 0;
    };

    const Shape &shapeOf(int layers);
    // The whole form's length, as the counts of an image whose bytes begin at `body` give it.
    qint64 formLengthAt(qsizetype body);
    const Segment &segmentOf(qsizetype body, qsizetype end, bool table);

    const QByteArray &text_;
    std::array<QList<qsizetype>, TagCount> at_;
    QList<qsizetype> breaks_;
    std::array<std::optional<Shape>, 33> shapes_;
    QHash<qsizetype, qint64> formLengths_;
    QHash<std::pair<qsizetype, qsizetype>, Segment> segments_[2];
};
