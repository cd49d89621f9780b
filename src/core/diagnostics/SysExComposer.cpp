/*
 * Builds the selector rows and the SysEx messages made from the chosen rows. Row lists start with
 * their named rows and are then filled up with plain byte rows, which keeps row number and byte
 * value equal. For sending, a refusal function looks for unchosen fields and a separate builder
 * assembles the bytes. The builders do not check anything themselves, so the matching refusal has
 * to come back empty first.
 */
#include "SysExComposer.h"

namespace SysExComposer {

namespace {

void fillBytes(QStringList &rows)
{
    // Starts at the current size, so named rows must already be in place, in byte order and
    // without gaps: after 4 named rows the first one added is 004.
    for (int n = int(rows.size()); n < kRows; ++n)
        rows.append(ByteRowText(n));
}

QByteArray header(int model, int device, int domain)
{
    QByteArray m;
    // The cast keeps only the low eight bits, so an unchosen -1 would become FFh.
    m.append(char(0xF0)).append(char(0x07)).append(char(model)).append(char(device)).append(char(domain));
    return m;
}

}  // namespace

QString ByteRowText(int n)
{
    return QStringLiteral("%1  (%2)").arg(n, 3, 10, QLatin1Char('0')).arg(QString::number(n, 16).toUpper());
}

QStringList ByteRows()
{
    QStringList rows;
    fillBytes(rows);
    return rows;
}

QStringList DomainRows()
{
    static const char *const names[] = {
        "prog_select", "prog_edit", "system", "master",     "alg",        "MIDI",         "qa",         "song",
        "effects",     "storage",   "setup",  "large",      "chain_edit", "preset_edit", "qrn_edit",
    };
    // This row takes index 0 and moves each name to its array index plus one: prog_edit, at 1,
    // becomes row 2.
    QStringList rows{QStringLiteral("000")};
    for (int i = 0; i < int(std::size(names)); ++i)
        rows.append(QStringLiteral("domain_%1= %2").arg(QLatin1String(names[i])).arg(i + 1));
    fillBytes(rows);
    return rows;
}

QStringList ModeRows()
{
    QStringList rows;
    for (int n = 0; n < 16; ++n)
        rows.append(QStringLiteral("Channel Edit= %1").arg(n));
    fillBytes(rows);
    // Replaces a row instead of inserting one, which would push every later row off its byte. It
    // has to follow the fill, as only 16 rows exist before it.
    rows[32] = QStringLiteral("ROM=32");
    return rows;
}

QStringList SegmentRows(int domainRow)
{
    QStringList rows;
    if (domainRow == 1)
        rows = {QStringLiteral("Program Setup= 0"), QStringLiteral("Standard Layer= 1"), QStringLiteral("Qrn Layer= 2"),
                QStringLiteral("Layer summary= 3")};
    else if (domainRow == 12)
        rows = {QStringLiteral("ChainBase = 0"), QStringLiteral("EffectBox=1")};
    // For any other domain row, -1 included, the list is still empty here and becomes the plain
    // 128 byte rows.
    fillBytes(rows);
    return rows;
}

QStringList InstanceRows(int domainRow)
{
    QStringList rows;
    if (domainRow == 1)
        for (int n = 0; n < 32; ++n)
            rows.append(QStringLiteral("Layer %1= %2").arg(n + 1).arg(n));
    else if (domainRow == 12)
        for (int n = 0; n < 13; ++n)
            rows.append(QStringLiteral("FX BOX %1= %2").arg(n + 1).arg(n));
    // Filling resumes at 32 after the layers, at 13 after the effect boxes, or at 0 when neither
    // applies.
    fillBytes(rows);
    return rows;
}

QStringList FunctionRows()
{
    QStringList rows{QStringLiteral("Request= 0")};
    fillBytes(rows);
    return rows;
}

std::optional<QString> CommandRefusal(const CommandChoice &choice, int n)
{
    if (choice.model < 0)
        return QStringLiteral("Select Model!");
    if (choice.device < 0)
        return QStringLiteral("Select Dev!");
    if (choice.domain < 0)
        return QStringLiteral("Select Doml!");
    // A byte of no row would go out as FFh and break the message: refuse it like the header.
    for (int k = 0; k < n && k < int(choice.data.size()); ++k)
        if (choice.data[k] < 0)
            return QStringLiteral("Select Data %1!").arg(k + 1);
    return std::nullopt;
}

QByteArray CommandRequest(const CommandChoice &choice, int n)
{
    // Needs a CommandRefusal call with the same n beforehand; a smaller n there would leave later
    // bytes unchecked.
    QByteArray m = header(choice.model, choice.device, choice.domain);
    for (int k = 0; k < n && k < int(choice.data.size()); ++k)
        m.append(char(choice.data[k]));
    return m.append(char(0xF7));
}

std::optional<QString> RequestRefusal(const RequestChoice &c)
{
    // This order decides which message appears when several fields are unchosen. It is not the
    // byte order: instance is checked before segment here, but Request sends segment first.
    const std::pair<int, const char *> order[] = {
        {c.model, "Select Model!"}, {c.device, "Select Dev!"},    {c.bank, "Select Bank!"},
        {c.program, "Select Progl!"}, {c.domain, "Select Doml!"}, {c.mode, "Select Mode!"},
        {c.instance, "Select Instl!"}, {c.segment, "Select Seg!"}, {c.function, "Select Fun!"},
    };
    for (const auto &[value, text] : order)
        if (value < 0)
            return QString::fromLatin1(text);
    return std::nullopt;
}

QByteArray Request(const RequestChoice &c)
{
    QByteArray m = header(c.model, c.device, c.domain);
    // The order of this list is the message layout. Five header bytes, these six and the closing
    // F7h make twelve.
    for (int v : {c.bank, c.program, c.mode, c.segment, c.instance, c.function})
        m.append(char(v));
    return m.append(char(0xF7));
}

}  // namespace SysExComposer
