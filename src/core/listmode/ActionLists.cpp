/*
 * Builds the rows of a spoken menu from constant tables, one table per kind of object. A list
 * title is first turned into a kind; the kind then selects the table and the wording of the
 * object's label, and each table entry becomes a row of finished text plus a command code. After a
 * command has run, the same kind and code tell which edit buffer has to be read again. Nothing is
 * stored between calls, so the caller passes kind, object and clipboard each time.
 */
#include "ActionLists.h"

#include <span>

namespace ActionLists {

namespace {

// What a row's text is built from: a fixed text, the object's label or the clipboard's name.
enum class Part { None, Object, Clipboard };

struct Entry
{
    const char *before;
    Part part;
    const char *after;
    qint64 code;
    // Kept apart from part because a row can depend on the clipboard without naming it, as
    // "Paste-Add Zone " does.
    bool needsClipboard;
};

// Codes follow neither the row order nor a common scheme across the tables: 5 deletes a program
// and removes a layer, but adds a zone. A code means something only together with its kind.
constexpr Entry kProgram[] = {
    { "Copy ", Part::Object, "", 1, false },
    { "Paste/Write: ", Part::Clipboard, "", 2, true },
    { "Rename ", Part::Object, "", 6, false },
    { "Load/Write Program from File", Part::None, "", 4, false },
    { "Save ", Part::Object, " As...", 3, false },
    { "Add to Program Library", Part::None, "", 10, false },
    { "Delete ", Part::Object, "", 5, false },
    { "Info Page", Part::Object, "", 9, false },
};

constexpr Entry kSetup[] = {
    { "Copy ", Part::Object, "", 1, false },
    { "Paste/Write: ", Part::Clipboard, "", 2, true },
    { "Rename ", Part::Object, "", 6, false },
    { "Load/Write Setup from File", Part::None, "", 4, false },
    { "Save ", Part::Object, " As...", 3, false },
    { "Delete ", Part::Object, "", 5, false },
};

constexpr Entry kLayer[] = {
    { "Copy ", Part::Object, "", 1, false },
    { "Paste Layer ", Part::Clipboard, "", 2, true },
    { "Paste-add Layer ", Part::Clipboard, "", 7, true },
    { "Paste Layer From...", Part::None, "", 3, false },
    { "Import Layer", Part::None, "", 8, false },
    { "Add New Layer", Part::None, "", 4, false },
    { "Remove ", Part::Object, "", 5, false },
    { "Initialize ", Part::Object, "", 6, false },
};

// The zone codes are the setup Edit menu's, not the layer menu's.
constexpr Entry kZone[] = {
    { "Copy ", Part::Object, "", 1, false },
    { "Paste Zone ", Part::Clipboard, "", 2, true },
    { "Paste-Add Zone ", Part::None, "", 6, true },
    { "Paste Zone From", Part::None, "", 9, false },
    { "Import Zone", Part::None, "", 8, false },
    { "Add New Zone ", Part::None, "", 5, false },
    { "Remove ", Part::Object, "", 4, false },
};

constexpr qsizetype kClipboardName = 20;

std::span<const Entry> entries(Kind kind)
{
    switch (kind) {
    case Kind::Program:
        return kProgram;
    case Kind::Setup:
        return kSetup;
    case Kind::Layer:
        return kLayer;
    case Kind::Zone:
        return kZone;
    case Kind::None:
        break;
    }
    return {};
}

// Layers and zones count from 0 inside and from 1 in speech, so index 0 reads "Layer 1". The name
// is appended after arg() has run, so a "%1" inside a name stays plain text.
QString objectLabel(Kind kind, qint64 n, const QString &name)
{
    switch (kind) {
    case Kind::Program:
    case Kind::Setup:
        return QStringLiteral("(%1)  ").arg(n) + name;
    case Kind::Layer:
        return QStringLiteral("Layer %1").arg(n + 1);
    case Kind::Zone:
        return QStringLiteral("Zone %1").arg(n + 1);
    case Kind::None:
        break;
    }
    return {};
}

}  // namespace

Kind KindOf(const QString &title)
{
    if (title == QLatin1String("Program Menu"))
        return Kind::Program;
    if (title == QLatin1String("Setup Menu"))
        return Kind::Setup;
    if (title == QLatin1String("Layer Menu"))
        return Kind::Layer;
    if (title == QLatin1String("Zone Menu"))
        return Kind::Zone;
    return Kind::None;
}

QList<Row> Rows(Kind kind, qint64 n, const QString &objectName, const QByteArray &clipboard)
{
    const QString label = objectLabel(kind, n, objectName);
    // The clipboard's name field is its first 20 bytes, taken whole.
    const QString clipName = QString::fromLatin1(clipboard.left(kClipboardName));
    QList<Row> rows;
    for (const Entry &e : entries(kind)) {
        // Leaving rows out shifts the ones below: the layer list has eight rows with a clipboard
        // and six without. A row must therefore be identified by its code, not its position.
        if (e.needsClipboard && clipboard.isEmpty())
            continue;
        QString text = QLatin1String(e.before);
        if (e.part == Part::Object)
            text += label;
        else if (e.part == Part::Clipboard)
            text += clipName;
        rows.append({ text + QLatin1String(e.after), e.code });
    }
    return rows;
}

Refresh AfterRow(Kind kind, qint64 code)
{
    // Pasting over or initialising a layer, and pasting, adding or inserting a zone, change the
    // edit buffer on the instrument; the list mode then reads it again.
    if (kind == Kind::Layer && (code == 2 || code == 6))
        return Refresh::Program;
    // The kind has to be tested with the code, since 6 initialises a layer but paste-adds a zone.
    if (kind == Kind::Zone && (code == 2 || code == 3 || code == 5 || code == 6))
        return Refresh::Setup;
    return Refresh::None;
}

}  // namespace ActionLists
