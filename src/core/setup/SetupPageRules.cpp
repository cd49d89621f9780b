/*
 * Works out texts, visibility and import bytes for the setup pages from its arguments, keeping no
 * state of its own. The two program lookups share programOf, so lines and name agree on which IDs
 * have a program.
 */
#include "SetupPageRules.h"

#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace SetupPageRules {

namespace {

// The range is tested on the 64-bit id before it is narrowed to int, so a huge value cannot wrap
// into a valid index. The pointer refers into the store and is not owned.
const ObjProgramClass *programOf(qint64 id, VyxClass *store)
{
    // A zone value that never came from the instrument may name no program of the store.
    if (!store || id < 0 || id >= VyxClass::kStoreEntries)
        return nullptr;
    return &store->Program(int(id));
}

}  // namespace

QStringList ZoneProgramLines(qint64 id, VyxClass *store)
{
    const ObjProgramClass *p = programOf(id, store);
    const QString name = p ? QString::fromLatin1(p->Name()) : QString();
    const QString number = QStringLiteral("%1").arg(id, 4, 10, QLatin1Char('0'));
    // Still four entries, so the line positions stay the same without a program.
    if (!p)
        return { Vyx_Program_Setup_Module::BANKNOPROGNO(id), number, QString(), QString() };
    return { Vyx_Program_Setup_Module::BANKNOPROGNO(id) + name, number,
        Program_Banks_Module::CategoryMainName(p->CatM()),
        Program_Banks_Module::CategorySubName(p->CatM(), p->CatS()) };
}

QString ZoneProgramName(qint64 id, VyxClass *store)
{
    const ObjProgramClass *p = programOf(id, store);
    return p ? QString::fromLatin1(p->Name()) : QString();
}

bool CommonShown(int parameter, qint64 sections1015, qint64 clock1026, qint64 arp1020)
{
    for (int p : kSectionControls)
        if (p == parameter)
            return sections1015 != 0;
    if (parameter == 1025 || parameter == 1027)
        return clock1026 == 0;
    if (parameter == 1021)
        return arp1020 == 0;
    return true;
}

QString ZoneButtonCaption(qint64 zone, qint64 program, const QString &name)
{
    // Zone 8 gives "9" and four spaces, zone 9 gives "10" and three: the program number starts
    // after five characters either way.
    return QString::number(zone + 1) + (zone < 9 ? QStringLiteral("    ") : QStringLiteral("   "))
        + QStringLiteral("%1").arg(program, 4, 10, QLatin1Char('0')) + QStringLiteral("  ") + name;
}

std::optional<QByteArray> ImportedZone(const QByteArray &stored, qint64 channel, const QByteArray &saved)
{
    if (stored.size() < kMinZoneBlock)
        return std::nullopt;
    QByteArray block(stored.constData(), stored.size());
    block[3] = char(channel & 0xFF);
    // The saved zone wins over channel; the length test also guarantees that its byte 3 exists.
    if (saved.size() > 10)
        block[3] = saved[3];
    return block;
}

}  // namespace SetupPageRules
