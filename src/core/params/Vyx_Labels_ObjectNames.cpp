// Object IDs held by parameters, shown with the stored object's name.
#include "ObjectNames.h"
#include "StoreObjectNames.h"
#include "ValueTextFormat.h"
#include "Vyx_Labels_Module.h"

using namespace ValueTextFormat;
using Kind = ObjectNames::Kind;

namespace Vyx_Labels_Module {

namespace {

const ObjectNames &names()
{
    return StoreObjectNames::Shown();
}

// Names are the instrument's bytes; Latin-1 keeps every byte as one character.
QString nameText(const QByteArray &name) { return QString::fromLatin1(name); }

// The ID, two spaces and the name, whatever the name. An ID the store has no index for shows
// as the number alone.
QString plainLabel(Kind kind, qint64 id)
{
    const auto name = names().name(kind, id);
    if (!name)
        return whole(id);
    return whole(id) + QStringLiteral("  ") + nameText(*name);
}

// The ID, the separator and the name; empty when there is no usable name (none, an empty one,
// or one that starts with a blank).
QString cleanLabel(Kind kind, qint64 id, const QString &separator)
{
    const auto name = names().name(kind, id);
    if (!name || name->isEmpty() || name->front() == ' ')
        return {};
    return whole(id) + separator + nameText(*name);
}

const QString kNoChain = QStringLiteral("---------------");
constexpr qint64 kFirstNoSong = 60000;

}  // namespace

QString PEPINSERT(qint64 id) { return id == 0 ? kNoChain : plainLabel(Kind::FXChain, id); }
QString PEPFXCHAIN(qint64 id) { return PEPINSERT(id); }
QString PEPINSERTclean(qint64 id)
{
    return id == 0 ? QStringLiteral("NONE") : cleanLabel(Kind::FXChain, id, QStringLiteral("  "));
}
QString PEPFXCHAINclean(qint64 id) { return PEPINSERTclean(id); }

QString PEPSONGNAME(qint64 id)
{
    return id >= kFirstNoSong ? QStringLiteral("NONE") : plainLabel(Kind::Song, id);
}
QString PEPSONGNAMEclean(qint64 id)
{
    return id >= kFirstNoSong ? QStringLiteral("NONE") : cleanLabel(Kind::Song, id, QStringLiteral("  "));
}

QString PEPSETUPNAMEclean(qint64 id) { return cleanLabel(Kind::Setup, id, QStringLiteral(" ")); }
QString SetupNumberAndName(qint64 id)
{
    return whole(id) + QLatin1Char(' ') + nameText(names().name(Kind::Setup, id).value_or(QByteArray()));
}

QString MSF_Inton(qint64 id) { return id == 0 ? QStringLiteral("NONE") : plainLabel(Kind::Intonation, id); }
QString SEP_ShiftPat(qint64 id) { return id == 0 ? QStringLiteral("NONE") : plainLabel(Kind::ShiftPattern, id); }
QString SEP_VelPat(qint64 id) { return id == 0 ? QStringLiteral("NONE") : plainLabel(Kind::VelocityPattern, id); }

}  // namespace Vyx_Labels_Module
