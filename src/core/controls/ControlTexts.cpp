/*
 * Builds captions and their estimated positions from plain numbers and strings, keeping no state;
 * layer, zone and channel indexes counted from 0 are shown from 1.
 */
#include "ControlTexts.h"

#include "model/Vyx_Program_Setup_Module.h"

namespace ControlTexts {

qint64 EstimatedLeft(qint64 width, qint64 bytes, double perByte)
{
    // Width 100 with 7 bytes at 5.5 each leaves 61.5, cut to 61 and halved to 30; a caption much
    // wider than the width gives a negative start.
    return qint64(double(width) - double(bytes) * perByte) / 2;
}

QString ChannelCaption(qint64 channelIndex, qint64 programId, const QString &programName)
{
    return QStringLiteral("%1:   ").arg(channelIndex + 1, 2, 10, QLatin1Char('0'))
         + Vyx_Program_Setup_Module::BANKNOPROGNO(programId) + programName;
}

std::optional<QString> SelectorValueText(qint64 commandType, qint64 value)
{
    switch (commandType) {
    case 0: return QString::number(value);
    case 1: return QStringLiteral("Layer %1").arg(value + 1);
    case 2: return QStringLiteral("Zone %1").arg(value + 1);
    default: return std::nullopt;
    }
}

QString LayerCaption(qint64 index)
{
    return index >= 0 ? QStringLiteral("LAYER %1").arg(index + 1) : QString();
}

QString KeyMapCaption(qint64 id, const QString &name)
{
    return id > 0 ? QString::number(id) + QLatin1Char(' ') + name : QString();
}

bool IsRename(const QString &edited, const QString &original) { return edited != original; }

}  // namespace ControlTexts
