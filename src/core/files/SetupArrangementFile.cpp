#include "SetupArrangementFile.h"
#include "app/DigitsAt.h"

#include <QHash>

#include "FileKinds.h"
#include "app/Refusals.h"
#include "app/UserInterface.h"
#include "files/Orf_FileM_Module.h"
#include "librarian/SetupArrangeClass.h"
#include "model/ObjSetupClass.h"
#include "protocol/ObjectKinds.h"

namespace SetupArrangementFile {

namespace {

constexpr int kTag = 10;
constexpr int kIdDigits = 4;
constexpr int kKinds[]
    = { ObjectKinds::kSetup, ObjectKinds::kProgram, ObjectKinds::kFXChain, ObjectKinds::kAlgorithm };

const FileKinds::Row *rowAt(const QByteArray &text, qsizetype pos)
{
    for (int kind : kKinds) {
        const FileKinds::Row *row = FileKinds::Find(kind);
        if (text.mid(pos, kTag) == FileKinds::RecordOpener(*row))
            return row;
    }
    return nullptr;
}

QString singular(const FileKinds::Row &row)
{
    return QLatin1String(row.plural).chopped(1);
}

// The tag of any of the four kinds' records inside a payload; empty when there is none.
QByteArray recordTagIn(const QByteArray &payload)
{
    for (int kind : kKinds) {
        const FileKinds::Row &row = *FileKinds::Find(kind);
        for (const QByteArray &tag : { FileKinds::RecordOpener(row), FileKinds::RecordCloser(row) })
            if (payload.contains(tag))
                return tag;
    }
    return {};
}

// Whether the setup the arrangement's load takes from the text (its first setup record, read as
// the window reads it) is the one its record gives the data folder's reader: a name that spells
// the setup record's inner tags would cut the setup there.
bool readsAsLoaded(const FileKinds::Row &row, const QByteArray &text, const QByteArray &payload)
{
    const Refusals::Held trial;
    ObjSetupClass loaded;
    loaded.U_Format_STP(text);
    return loaded.OK() && FileKinds::WrittenDamage(row, loaded.DATA, payload).isEmpty();
}

}  // namespace

QString Damage(const QByteArray &text, bool program)
{
    const int first = program ? ObjectKinds::kProgram : ObjectKinds::kSetup;
    const QString what = program ? QStringLiteral("program") : QStringLiteral("setup");
    QHash<QPair<int, int>, QByteArray> seen;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const FileKinds::Row *row = rowAt(text, pos);
        if (!row)
            return QStringLiteral("it holds unknown bytes at byte %1").arg(pos + 1);
        if (pos == 0 && row->code != first)
            return QStringLiteral("it does not begin with a %1").arg(what);
        const QString name = singular(*row);
        const int id = DigitsAt(text, pos + kTag, kIdDigits);
        if (id < 0)
            return QStringLiteral("a %1 record at byte %2 has no ID").arg(name).arg(pos + 1);
        // The frame holds four digits; more would be read as a cut ID, so name the whole one.
        qsizetype idEnd = pos + kTag + kIdDigits;
        while (idEnd < text.size() && text[idEnd] >= '0' && text[idEnd] <= '9')
            ++idEnd;
        if (idEnd > pos + kTag + kIdDigits)
            return QStringLiteral("%1 record %2 has an ID of more than four digits")
                .arg(name, QLatin1String(text.mid(pos + kTag, idEnd - pos - kTag)));
        const QByteArray digits = FileKinds::Digits(id);
        // Four digits reach past the store's IDs: such a record has no place to be read into.
        if (!ObjectKinds::ValidId(row->code, id))
            return QStringLiteral("%1 record %2 has an ID beyond %3")
                .arg(name, QLatin1String(digits))
                .arg(ObjectKinds::HighestId(row->code));
        const qsizetype start = pos + kTag + kIdDigits;
        const qsizetype end = text.indexOf(FileKinds::RecordCloser(*row) + digits, start);
        if (end < 0)
            return QStringLiteral("%1 record %2 at byte %3 is not closed")
                .arg(name, QLatin1String(digits))
                .arg(pos + 1);
        const QByteArray payload = text.mid(start, end - start);
        if (const QByteArray tag = recordTagIn(payload); !tag.isEmpty())
            return QStringLiteral("%1 record %2 holds the record tag \"%3\"")
                .arg(name, QLatin1String(digits), QString::fromLatin1(tag));
        if (const QString why = FileKinds::Damage(*row, payload); !why.isEmpty())
            return QStringLiteral("%1 record %2 is damaged: %3").arg(name, QLatin1String(digits), why);
        if (row->code == first && pos == 0
            && payload == FileKinds::Payload(FileKinds::UnusedRecord(*row, id)))
            return QStringLiteral("its %1 record %2 holds no %1").arg(what, QLatin1String(digits));
        if (row->code == ObjectKinds::kSetup && pos == 0 && !readsAsLoaded(*row, text, payload))
            return QStringLiteral("its setup record %1 would not read back as it is").arg(QLatin1String(digits));
        if (pos > 0 && row->code == first)
            return QStringLiteral("it holds a second %1 record, %2").arg(what, QLatin1String(digits));
        if (id == 0 && pos > 0)
            return QStringLiteral("it holds a %1 record 0000; no %1 has ID 0").arg(name);
        const auto key = qMakePair(row->code, id);
        if (const auto it = seen.constFind(key); it != seen.constEnd() && it.value() != payload)
            return QStringLiteral("it holds two different %1 records %2").arg(name, QLatin1String(digits));
        seen.insert(key, payload);
        pos = end + kTag + kIdDigits;
    }
    if (text.isEmpty())
        return QStringLiteral("it is empty");
    return {};
}

bool Save(SetupArrangeClass &arrangement, qint64 setupId, bool ask, const QString &nameOrPath)
{
    if (!arrangement.ObjSet.OK())
        return false;
    const QByteArray text = arrangement.RenderSTP(setupId);
    if (text.isEmpty())
        return false;
    // Written, a record that does not read back would lose or invent an object at the next load.
    if (const QString why = Damage(text); !why.isEmpty()) {
        UI().message(
            QStringLiteral("The setup arrangement was not saved, as it would not read back: %1.").arg(why));
        return false;
    }
    Orf_FileM_Module::FILEMANData = text;
    return Orf_FileM_Module::WriteChosen(kKind, ask, nameOrPath, text);
}

}  // namespace SetupArrangementFile
