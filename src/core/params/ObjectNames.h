#pragma once
#include <QByteArray>
#include <QtGlobal>

#include <optional>

// Read-only view of the stored objects' names, as the object-name labels need it.
class ObjectNames
{
public:
    enum class Kind { FXChain, Song, Setup, Intonation, ShiftPattern, VelocityPattern, KeyMap };

    virtual ~ObjectNames() = default;

    // The name of the object stored under id (empty for an empty image), or nothing when id is
    // not an ID of the kind.
    virtual std::optional<QByteArray> name(Kind kind, qint64 id) const = 0;
};
