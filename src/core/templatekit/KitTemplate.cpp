#include "KitTemplate.h"

#include <algorithm>

#include "KitMath.h"
#include "KitSettings.h"
#include "KitValue.h"

namespace KitTemplate {

namespace {

struct Field
{
    const char *open;
    const char *close;
};

constexpr Field kCap { "<ControlCap", "ControlCap>" };
constexpr Field kMin { "<ControlMin", "ControlMin>" };
constexpr Field kMax { "<ControlMax", "ControlMax>" };
constexpr Field kLeft { "<ControlLeft", "ControlLeft>" };
constexpr Field kTop { "<ControlTop", "ControlTop>" };
constexpr Field kWidth { "<ControlWdh", "ControlWdh>" };
constexpr Field kHeight { "<ControlHigh", "ControlHigh>" };
constexpr Field kType { "<ControlType", "ControlType>" };
constexpr Field kCount { "<ParCount", "ParCount>" };
constexpr Field kIndex { "<ParIndex", "ParIndex>" };
constexpr Field kLayer { "<ParLayer", "ParLayer>" };
constexpr Field kPMin { "<ParMin", "ParMin>" };
// The file has always opened the target maximum with capitals and closed it without.
constexpr Field kPMax { "<ParMAX", "ParMax>" };
constexpr Field kAct { "<ParAct", "ParAct>" };

void put(QByteArray &out, const Field &f, const QByteArray &value)
{
    out += f.open;
    out += value;
    out += f.close;
}

QByteArray get(const Field &f, const QByteArray &source)
{
    return K_GET_DATA_FROM_FILE(f.open, f.close, source);
}

QVariant text(const QByteArray &bytes)
{
    return QVariant(QString::fromUtf8(bytes));
}

// Who reads a refusal: someone loading a file, or someone saving a design that the load would refuse.
enum class Voice { Load, Save };

// A refusal in both voices: %1 is the control's name, %2 and %3 what it holds.
struct Words
{
    const char *load;
    const char *save;
};

constexpr Words kTooManyTargets { "%1 of the template has %2 targets; a control holds at most %3.",
    "%1 has %2 targets, where a control holds at most %3; the template was not saved." };
constexpr Words kNoSuchParameter { "%1 of the template names layer parameter %2 in target %3; there is none.",
    "%1 names layer parameter %2 in target %3, where there is none; the template was not saved." };
constexpr Words kMenuTooLong { "%1 of the template ranges over more than %2 values.",
    "%1 ranges over more than %2 values; the template was not saved." };
constexpr Words kHoldsATag {
    "%1 of the template holds the text of a tag of the file in its caption or a value; "
    "the template was not loaded.",
    "%1 holds the text of a tag of the template file in its caption or a value, and would not read back; the "
    "template was not saved."
};

QString say(const Words &words, Voice voice, qsizetype i)
{
    return QString::fromUtf8(voice == Voice::Load ? words.load : words.save)
        .arg(QStringLiteral("Control No. %1").arg(i + 1));
}

// Why a control read from a file cannot be taken; empty when it can.
QString refusalOf(const Control &c, qsizetype i, Voice voice)
{
    const qint64 count = KitValue::ToInt(c.PCount);
    if (count > kMaxTargets)
        return say(kTooManyTargets, voice, i).arg(count).arg(kMaxTargets);
    for (qsizetype j = 0; j < c.Targets.size(); ++j) {
        const qint64 p = KitValue::ToInt(c.Targets[j].PInx);
        if (p != -1 && (p < 0 || p > 500))
            return say(kNoSuchParameter, voice, i).arg(p).arg(j + 1);
    }
    if (KitValue::ToInt(c.CntType) == 0) {
        const qint64 min = KitValue::ToInt(c.Min), max = KitValue::ToInt(c.Max);
        if (max >= min && double(max) - double(min) + 1 > KitMath::kMenuEntries)
            return say(kMenuTooLong, voice, i).arg(KitMath::kMenuEntries);
    }
    return {};
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// True when the text holds a control record's tag with an index: it would end the record early or
// stand for another control's.
bool holdsRecordTag(const QByteArray &text)
{
    for (const char *tag : { "<Control", "Control>" }) {
        const QByteArray t(tag);
        for (qsizetype at = text.indexOf(t); at >= 0; at = text.indexOf(t, at + 1))
            if (at + t.size() < text.size() && isDigit(text[at + t.size()]))
                return true;
    }
    return false;
}

// The first control whose record, written and read again, does not give it back (a text holding
// a tag of the file ends its field early or is taken for another field); -1 when all do.
qsizetype firstUnwritable(const QList<Control> &controls)
{
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QByteArray record = CollectTempCntr(controls[i], i);
        const qsizetype tags = QByteArray("<Control" + IndexText(i)).size();
        const QByteArray inner = record.mid(tags, record.size() - 2 * tags);
        if (holdsRecordTag(inner) || CollectTempCntr(GetTempCntr(inner), i) != record)
            return i;
    }
    return -1;
}

}  // namespace

Control Control::Of(const KitSettings &settings, const QRect &bounds)
{
    Control c { settings.Caption, settings.Min, settings.Max, settings.CntType, settings.PCount, bounds, {} };
    for (qint64 j = 0; j < settings.Targets(); ++j) {
        const auto s = size_t(j);
        c.Targets.append(
            { settings.PInx[s], settings.PLayer[s], settings.PMin[s], settings.PMax[s], settings.PAct[s] });
    }
    return c;
}

void Control::ApplyTo(KitSettings &settings) const
{
    settings.Caption = Caption;
    settings.Min = Min;
    settings.Max = Max;
    settings.CntType = CntType;
    settings.PCount = PCount;
    for (qsizetype j = 0; j < Targets.size() && j < kMaxTargets; ++j) {
        const auto s = size_t(j);
        settings.PInx[s] = Targets[j].PInx;
        settings.PLayer[s] = Targets[j].PLayer;
        settings.PMin[s] = Targets[j].PMin;
        settings.PMax[s] = Targets[j].PMax;
        settings.PAct[s] = Targets[j].PAct;
    }
}

QByteArray IndexText(qint64 i)
{
    return i < 1000 && i >= 0 ? QByteArray::number(i).rightJustified(3, '0') : QByteArray::number(i);
}

QByteArray K_GET_DATA_FROM_FILE(const QByteArray &open, const QByteArray &close, const QByteArray &source)
{
    const qsizetype start = source.indexOf(open);
    if (start < 0 || open.isEmpty())
        return {};
    const qsizetype from = start + open.size();
    // The closing tag counts only after the opening one: a value that happens to hold the
    // closing text elsewhere in the file would otherwise be cut wrongly or lost.
    const qsizetype end = source.indexOf(close, from);
    if (end < 0)
        return {};
    return source.mid(from, end - from);
}

QByteArray CollectTempCntr(const Control &c, qint64 i)
{
    QByteArray out = "<Control" + IndexText(i);
    put(out, kCap, c.Caption.toUtf8());
    put(out, kMin, KitValue::Text(c.Min));
    put(out, kMax, KitValue::Text(c.Max));
    put(out, kLeft, QByteArray::number(c.Bounds.left()));
    put(out, kTop, QByteArray::number(c.Bounds.top()));
    put(out, kWidth, QByteArray::number(c.Bounds.width()));
    put(out, kHeight, QByteArray::number(c.Bounds.height()));
    put(out, kType, KitValue::Text(c.CntType));
    put(out, kCount, KitValue::Text(c.PCount));
    for (qsizetype j = 0; j < c.Targets.size(); ++j) {
        const Target &t = c.Targets[j];
        out += "<Parameter" + IndexText(j);
        put(out, kIndex, KitValue::Text(t.PInx));
        put(out, kLayer, KitValue::Text(t.PLayer));
        put(out, kPMin, KitValue::Text(t.PMin));
        put(out, kPMax, KitValue::Text(t.PMax));
        put(out, kAct, KitValue::Text(t.PAct));
        out += "Parameter>" + IndexText(j);
    }
    out += "Control>" + IndexText(i);
    return out;
}

QByteArray Kit_CollectAll(const QList<Control> &controls)
{
    QByteArray out;
    for (qsizetype i = 0; i < controls.size(); ++i)
        out += CollectTempCntr(controls[i], i);
    return out;
}

Control GetTempCntr(const QByteArray &record)
{
    Control c;
    c.Caption = QString::fromUtf8(get(kCap, record));
    c.Min = text(get(kMin, record));
    c.Max = text(get(kMax, record));
    c.CntType = text(get(kType, record));
    // Positions and sizes far beyond any screen are held at a bound that keeps their sums in range.
    const auto number = [&](const Field &f) {
        return int(std::clamp<qint64>(KitValue::ToInt(text(get(f, record))), -kMaxPixels, kMaxPixels));
    };
    c.Bounds = QRect(number(kLeft), number(kTop), number(kWidth), number(kHeight));
    c.PCount = text(get(kCount, record));
    const qint64 count = std::min(KitValue::ToInt(c.PCount), kMaxTargets);
    for (qint64 j = 0; j < count; ++j) {
        const QByteArray t
            = K_GET_DATA_FROM_FILE("<Parameter" + IndexText(j), "Parameter>" + IndexText(j), record);
        c.Targets.append({ text(get(kIndex, t)), text(get(kLayer, t)), text(get(kPMin, t)),
            text(get(kPMax, t)), text(get(kAct, t)) });
    }
    return c;
}

namespace {

bool beyondTheBound(const QRect &r)
{
    for (const qint64 side : { qint64(r.left()), qint64(r.top()), qint64(r.width()), qint64(r.height()) })
        if (side < -kMaxPixels || side > kMaxPixels)
            return true;
    return false;
}

bool sameTexts(const QVariant &a, const QVariant &b)
{
    return KitValue::Text(a) == KitValue::Text(b);
}

// A control read back is the control written when it holds the same caption, rectangle, targets
// and value texts: a file keeps a value as its text, whatever type it had.
bool sameControl(const Control &a, const Control &b)
{
    if (a.Caption != b.Caption || a.Bounds != b.Bounds || a.Targets.size() != b.Targets.size()
        || !sameTexts(a.Min, b.Min) || !sameTexts(a.Max, b.Max) || !sameTexts(a.CntType, b.CntType)
        || !sameTexts(a.PCount, b.PCount))
        return false;
    for (qsizetype j = 0; j < a.Targets.size(); ++j) {
        const Target &s = a.Targets[j], &t = b.Targets[j];
        if (!sameTexts(s.PInx, t.PInx) || !sameTexts(s.PLayer, t.PLayer) || !sameTexts(s.PMin, t.PMin)
            || !sameTexts(s.PMax, t.PMax) || !sameTexts(s.PAct, t.PAct))
            return false;
    }
    return true;
}

ReadResult refused(const QString &why)
{
    return { {}, why };
}

// The load, with its refusals worded for the one who meets them.
ReadResult readAll(const QByteArray &source, Voice voice)
{
    ReadResult result;
    for (qint64 i = 0;; ++i) {
        const QByteArray record
            = K_GET_DATA_FROM_FILE("<Control" + IndexText(i), "Control>" + IndexText(i), source);
        if (record.isEmpty())
            break;
        if (i >= kMaxControls)
            return refused(voice == Voice::Load
                    ? QStringLiteral("The template holds more than %1 controls.").arg(kMaxControls)
                    : QStringLiteral("Control No. %1 is one more than the %2 controls a template holds; the "
                                     "template was not saved.")
                          .arg(i + 1)
                          .arg(kMaxControls));
        result.controls.append(GetTempCntr(record));
        if (const QString why = refusalOf(result.controls.last(), i, voice); !why.isEmpty())
            return refused(why);
    }
    if (result.controls.isEmpty())
        return refused(QStringLiteral("The template holds no controls."));
    // A control that the editor could not save again as it was read (a text holding a tag of the
    // file, taken for another field) would change at the next save and reopen.
    if (const qsizetype bad = firstUnwritable(result.controls); bad >= 0)
        return refused(say(kHoldsATag, voice, bad));
    return result;
}

}  // namespace

ReadResult Kit_GetAll(const QByteArray &source)
{
    return readAll(source, Voice::Load);
}

QString WriteRefusal(const QList<Control> &controls)
{
    if (controls.isEmpty())
        return {};
    // The check is the load itself, run on what would be written: whatever it refuses, or reads
    // as another design, is not saved.
    const ReadResult back = readAll(Kit_CollectAll(controls), Voice::Save);
    if (!back.refusal.isEmpty())
        return back.refusal;
    for (qsizetype i = 0; i < controls.size(); ++i) {
        if (i < back.controls.size() && sameControl(controls[i], back.controls[i]))
            continue;
        if (beyondTheBound(controls[i].Bounds))
            return QStringLiteral("Control No. %1 has a position or size beyond %2 pixels, which a template "
                                  "cannot hold; the template was not saved.")
                .arg(i + 1)
                .arg(kMaxPixels);
        return say(kHoldsATag, Voice::Save, i);
    }
    // More controls than were written can only come of a text that stands for another record.
    if (back.controls.size() > controls.size())
        return say(kHoldsATag, Voice::Save, controls.size() - 1);
    return {};
}

}  // namespace KitTemplate
