/*
 * Supplies the record a file already holds where a new one cannot be written, and guards that file
 * against being overwritten blindly. Instead looks records up through section, which loads the
 * file once and parses each kind's section once, keeping the result. Flags raised on the way
 * decide what Write does, so the calls to Instead have to come before it.
 */
#include "EarlierRecords.h"

#include <QFileInfo>
#include <utility>

#include "Orf_FileM_Module.h"
#include "ProgramBankPositions.h"
#include "SectionReader.h"
#include "app/Diagnostics.h"
#include "app/UserInterface.h"
#include "protocol/ObjectKinds.h"

EarlierRecords::EarlierRecords(QString path, bool bankNumbered)
    : path_(std::move(path)), bankNumbered_(bankNumbered)
{
}

bool EarlierRecords::byPosition(const FileKinds::Row &row) const
{
    // A program bank file is loaded position by position, whichever numbering its records carry:
    // its earlier records are kept by position too.
    return bankNumbered_ && row.code == ObjectKinds::kProgram;
}

const EarlierRecords::Section &EarlierRecords::section(const FileKinds::Row &row)
{
    if (!loaded_) {
        loaded_ = true;
        const QFileInfo info(path_);
        // No path, a missing file or one of zero length means there are no earlier records; that
        // does not count as unreadable.
        if (!path_.isEmpty() && info.exists() && info.size() > 0) {
            text_ = Orf_FileM_Module::Load_File(path_);
            // A file that stands there and cannot be read is kept as it is.
            if (text_.isEmpty())
                unreadable_ = true;
        }
    }
    auto found = sections_.find(row.code);
    if (found != sections_.end())
        return *found;
    Section &s = sections_[row.code];
    const qsizetype from = text_.indexOf(FileKinds::BankOpener(row));
    // A file without this kind's section is no error: the section stays unread and empty, and
    // Write is not blocked.
    if (from < 0)
        return s;
    const SectionReader::Result read = SectionReader::ReadSection(
        text_, row, from, bankNumbered_ && row.code == ObjectKinds::kProgram);
    if (!read.ok) {
        Diagnostics::log(QStringLiteral("%1: its %2 cannot be read (%3); it is not written over")
                             .arg(path_, QLatin1String(row.plural), read.error));
        unreadable_ = true;
        return s;
    }
    s.read = true;
    for (const SectionReader::Record &r : byPosition(row) ? ProgramBankPositions::ByPosition(read) : read.records)
        if (!r.payload.isEmpty())
            s.payloads.insert(r.id, r.payload);
    return s;
}

QByteArray EarlierRecords::Instead(const FileKinds::Row &row, int id, bool onlyPresent)
{
    // Set even when an earlier record is found, so Write reports false after one call.
    refused_ = true;
    const Section &s = section(row);
    const int key = byPosition(row) ? ProgramBankPositions::PositionOf(id) : id;
    if (const auto payload = s.payloads.constFind(key); payload != s.payloads.cend()) {
        // The payload is wrapped in the digits of the requested ID, so a record found by position
        // takes the new number.
        const QByteArray digits = FileKinds::Digits(id);
        return FileKinds::RecordOpener(row) + digits + *payload + FileKinds::RecordCloser(row) + digits;
    }
    // An unread section cannot tell whether a record existed, whereas a read one without a payload
    // shows there was none to lose.
    if (!s.read)
        leftOut_ = true;
    return onlyPresent ? QByteArray() : FileKinds::UnusedRecord(row, id);
}

bool EarlierRecords::Write(const QByteArray &text) const
{
    if (unreadable_) {
        UI().message(QStringLiteral("The file \"%1\" was not written over: what it holds of them cannot be read.")
                         .arg(QFileInfo(path_).fileName()));
        return false;
    }
    // The write is evaluated first, so the file is written even when refused_ turns the result to
    // false.
    return Orf_FileM_Module::WriteFile(path_, text) && !refused_;
}
