#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

#include "FileKinds.h"

// Reads the tagged records of the data files strictly: a file is taken only when every record in
// it is whole and holds an object of its kind (FileKinds::Damage) or nothing at all (an empty
// payload, which leaves its ID as it was), so a damaged file is refused as a whole instead of
// being half imported.
namespace SectionReader {

struct Record
{
    Record() = default;
    // Spelled out so a record can be built in place in the list with every compiler.
    Record(int id, QByteArray payload, QByteArray image = {})
        : id(id), payload(std::move(payload)), image(std::move(image))
    {
    }
    int id = 0;
    // The bytes between the record's tags; empty in a file the reader owned (ReadOwnFile) where
    // the image below was given instead.
    QByteArray payload;
    // What the payload reads as, when checking it proved that every store reads it so (see
    // FileKinds::Check); empty when the payload is to be read again as it is taken.
    QByteArray image;
};

struct Result
{
    bool ok = false;
    QString error;  // what is wrong, in words for the user's message
    QList<Record> records;  // in ascending ID order
    int bankNumber = -1;  // the number of a program bank file
    qsizetype end = 0;  // position just after what was read
    bool noSection = false;  // the text holds no section opener of the kind at all
};

// One bank section of the kind starting at from: the bank opener (with the three-digit bank
// number when asked), records in strictly ascending ID order, the bank closer (and the same number).
Result ReadSection(
    const QByteArray &text, const FileKinds::Row &row, qsizetype from, bool withBankNumber = false);
// A whole file of one section and nothing else.
Result ReadFile(const QByteArray &text, const FileKinds::Row &row, bool withBankNumber = false);
// A whole file of one section read as ReadFile reads it, the reader taking the text: the records'
// payloads (and the images read as them) share the text's memory instead of copying it.
Result ReadOwnFile(QByteArray &&text, const FileKinds::Row &row);
// Records of the kind back to back from from to the end of the text, without section tags (the
// factory files of the bundle), and behind them only bytes of no record, a line end say. A refused
// text keeps in records those read before the fault.
Result ReadRecords(const QByteArray &text, const FileKinds::Row &row, qsizetype from = 0);

// What the salvage of a text the strict readers refused gives: its whole records, and in words
// every record left out (damaged, not closed, not opened, twice, or lost with the section's end).
struct Salvaged
{
    QList<Record> records;  // in ascending ID order
    QStringList leftOut;
};
// Every whole record of the kind in the text from from on that holds an object, wherever it stands
// and in any order, each checked as the strict readers check it; with section, a text without the
// section's closing tag is named as cut. Records of one ID twice are both left out. A record that
// holds no object (FileKinds::HoldsNoObject) is passed over: it is neither taken nor a repeat.
Salvaged Salvage(const QByteArray &text, const FileKinds::Row &row, qsizetype from = 0, bool section = true);

}  // namespace SectionReader
