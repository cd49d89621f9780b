#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

#include "model/NamedImage.h"

class VyxClass;

// The object kinds as the data files keep them: the tags of their records and bank sections, the
// IDs a file keeps, the data-folder file, and how a record is written from and handed to a store.
namespace FileKinds {

struct Row
{
    int code;  // object kind code
    const char *record;  // record tag name: opener name + ">", closer "<" + name
    const char *bank;  // bank tag name, likewise
    int lastId;  // files keep IDs 1 to lastId
    const char *dataFile;  // the kind's file in the data folder
    const char *plural;  // "programs", for messages
};

// Every kind, in the order of the whole-instrument file; FX presets last.
extern const Row kRows[11];

// The row of a kind code; null for a code without one.
const Row *Find(int code);

QByteArray RecordOpener(const Row &row);
QByteArray RecordCloser(const Row &row);
QByteArray BankOpener(const Row &row);
QByteArray BankCloser(const Row &row);
// The ID as records write it: four digits with leading zeros.
QByteArray Digits(int value, int width = 4);

// The record of one object of the store, as its image writes it.
QByteArray Record(VyxClass &store, const Row &row, int id);
// True when the store holds an object of that ID (the image is not empty).
bool Present(VyxClass &store, const Row &row, int id);
// Hands a record's payload to the store's image of that ID, as that kind's image reads it.
void Take(VyxClass &store, const Row &row, int id, const QByteArray &payload);
// Why a record's payload is no object of its kind, in words for the user's message; empty when it
// is one: it decodes to an image of a size the kind can have, and that image, written as the
// editor writes it, reads back unchanged (so no save can shrink or drop it).
QString Damage(const Row &row, const QByteArray &payload);
// Why the record a writer made of an object's image (its payload) would not give that image back,
// in words for the user's message; empty when that kind's image, reading the payload, holds the
// image byte for byte. The check a writer makes before anything is written: it compares the
// record with the object it was made from, where a second reading of the record would only repeat
// a first one that had lost the image's end.
QString WrittenDamage(const Row &row, const QByteArray &image, const QByteArray &payload);
// The same for a text that holds an object's record whole (a single-object file, a clipboard
// entry): the record's payload is checked as WrittenDamage checks it, then the text read back the
// way its readers read it (readBack, asked only when the payload gives the image back) must be the
// image; what names the text in the words ("file", "entry"). Empty when both hold.
QString TextDamage(const Row &row, const QByteArray &image, const QByteArray &record,
    const std::function<QByteArray()> &readBack, const char *what);
// The image of that ID in the store; empty for an unused ID or a kind without images.
QByteArray Image(VyxClass &store, const Row &row, int id);

// A record's payload checked as Damage checks it, with the image it read as when that image,
// written as the editor writes it, gave the payload's own bytes back: the image any store reads
// from the payload, so a load can take it without reading the payload again. The image is empty
// when the payload is damaged, is an unused ID's, or was proven only by reading it once more.
struct Checked
{
    QString damage;
    QByteArray image;
    // What the image refused while the record was read for the check (each text once): a caller
    // that takes the image as it is tells them, one that reads the record again hears them then.
    QStringList refusals;
};
// searchTags false: the caller has already seen that the payload holds no tag of a record of its
// kind, so it is not searched for one again.
Checked Check(const Row &row, const QByteArray &payload, bool searchTags = true);
// The image Take reads from a payload, when where the kind's tags stand in it proves that the
// image's record (Record) holds the payload's own bytes between its tags: a named kind's image is
// its payload, as it stands; a program, setup or FX chain in the whole form is the bytes between
// its inner tags. A part of the payload; null for any other payload (an unused ID's among them),
// and for algorithms, which are not read to be checked. Where it is not null, and the payload holds
// no tag of a record of its kind, Check finds no damage and gives this image. A reader that found
// where the first inner closer stands (WholeTags) in a scan of its own gives it as firstInnerCloser
// (-1 for none), so that the payload is not searched again.
QByteArrayView ProvenImage(
    const Row &row, QByteArrayView payload, qsizetype firstInnerCloser = NamedImage::kSearchCloser);
// The inner tags the image of a kind's whole form stands between, from the opener's end on; empty
// for the named kinds and algorithms, whose record holds the image as it stands.
NamedImage::WholeTags WholeFormTags(const Row &row);
// Puts an image a Check gave into the store at that ID, as Take would have read it there.
void Put(VyxClass &store, const Row &row, int id, const QByteArray &image);
void Put(VyxClass &store, const Row &row, int id, QByteArray &&image);
// The record an unused ID is written as.
QByteArray UnusedRecord(const Row &row, int id);
// True when a record's payload holds no object: it is empty, or an unused ID's (UnusedRecord).
bool HoldsNoObject(const Row &row, const QByteArray &payload);
// What stands between a record's tags and their four-digit IDs.
QByteArray Payload(const QByteArray &record);

}  // namespace FileKinds
