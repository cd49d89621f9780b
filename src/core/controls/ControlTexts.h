#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// Captions and placements the drawn controls compute from their texts and numbers.
namespace ControlTexts {

// Where a caption starts when it is centred by estimate: (width − bytes × perByte) truncated,
// then halved in whole numbers. The estimate counts bytes, not glyph widths.
qint64 EstimatedLeft(qint64 width, qint64 bytes, double perByte);
inline qint64 EstimatedLeft(qint64 width, const QString &caption, double perByte)
{
    return EstimatedLeft(width, caption.toUtf8().size(), perByte);
}

// The channel bar's caption: channel number "01".."16", ":   ", bank and number, program name.
QString ChannelCaption(qint64 channelIndex, qint64 programId, const QString &programName);

// The value text of the number selector: the bare number, "Layer n" or "Zone n" (n counted
// from 1); none for any other kind of value.
std::optional<QString> SelectorValueText(qint64 commandType, qint64 value);

// "LAYER n" of a layer summary button at its index in the strip; empty outside a strip.
QString LayerCaption(qint64 index);

// A key map's caption: its ID, one space and its name; empty for ID 0.
QString KeyMapCaption(qint64 id, const QString &name);

// The rename overlay's test: the edited text differs from the name the overlay showed (itself
// trimmed as it opened). The text counts as typed: a space added at either end is a new name.
bool IsRename(const QString &edited, const QString &original);

}  // namespace ControlTexts
