#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>

#include "FileKinds.h"

// What a file held before a writer writes over it. An object whose record would not give it back
// is not written; the file keeps the record it held for that ID instead, so that a save never takes
// away what an earlier save kept. The file is read only when a writer asks for such a record.
class EarlierRecords
{
public:
    // path: the file about to be written; empty for a text that goes into no file (nothing is kept).
    // bankNumbered: a program bank file, whose section carries its bank number.
    explicit EarlierRecords(QString path = {}, bool bankNumbered = false);

    // What to write for an ID whose own record would not read back: the file's earlier record of
    // that ID; the unused record where the file kept the ID unused or had none of it (empty for a
    // kind whose files leave unused IDs out, onlyPresent).
    QByteArray Instead(const FileKinds::Row &row, int id, bool onlyPresent);

    // Some object was not written.
    bool Refused() const { return refused_; }
    // Some object had no earlier record to keep: no file stood at the path, or the file held no
    // section of its kind. It is left out of the file.
    bool LeftOut() const { return leftOut_; }
    // The file holds a section of a refused object's kind that cannot be read: written over, it
    // would lose whatever it kept of that object, so it must not be written.
    bool Unreadable() const { return unreadable_; }
    const QString &Path() const { return path_; }

    // Writes the text to the path unless the file must be kept (Unreadable), telling the user;
    // true only when written with every object in it.
    bool Write(const QByteArray &text) const;

private:
    struct Section
    {
        bool read = false;  // a section of the kind was read
        QHash<int, QByteArray> payloads;
    };
    const Section &section(const FileKinds::Row &row);
    // Whether the kind's earlier records are kept by their place in the bank rather than their ID.
    bool byPosition(const FileKinds::Row &row) const;

    QString path_;
    bool bankNumbered_ = false;
    bool loaded_ = false;
    QByteArray text_;
    QHash<int, Section> sections_;
    bool refused_ = false;
    bool leftOut_ = false;
    bool unreadable_ = false;
};
