/*
 * Converts pattern steps between stored bytes, editor values, texts and slider pixels, and works
 * out what the chord and step tools would change. The functions keep no state. The tools return a
 * list of writes and leave the steps they are given alone, so the caller applies the result, and
 * each new value is computed from the old steps.
 */
#include "PatternSteps.h"

#include <cmath>

#include "app/MacModule.h"

namespace PatternSteps {

namespace {

// The bound itself still counts as on: with min -12, a step of -12 shows its number and -13 shows
// NONE.
bool off(qint64 value, qint64 min)
{
    return value < min;
}

// The lowest step value, -128, has no opposite a step's byte can hold: 128 would be written as
// 80h and read back as -128, a lit step turning into a switched-off one. It stays as it is.
qint64 inverted(qint64 value)
{
    return value == -128 ? value : -value;
}

}  // namespace

BodyRead ReadBody(const QByteArray &body, Body &out)
{
    if (body.size() < kHeaderBytes)
        return BodyRead::Empty;
    // The count is read only after the size check above, and out is filled only after all checks,
    // so a refused body leaves it unchanged. The closing bytes are not required.
    const int count = uchar(body[5]);
    if (count < 1 || count > kMaxSteps)
        return BodyRead::BadCount;
    if (body.size() < kHeaderBytes + count)
        return BodyRead::Short;
    out.count = count;
    out.values.resize(count);
    for (int i = 0; i < count; ++i) {
        const int b = uchar(body[kHeaderBytes + i]);
        // Going through uchar gives the same sign on every platform: byte F4h is 244 and becomes
        // -12.
        out.values[i] = b > 127 ? b - 256 : b;
    }
    return BodyRead::Ok;
}

QByteArray WriteBody(const StepArray &steps, int count)
{
    count = std::clamp(count, 0, kMaxSteps);
    // The length is given because the literal begins with a NUL, at which a plain string
    // conversion would stop. With 16 steps the body has 5 + 1 + 16 + 3 = 25 bytes.
    QByteArray body("\x00\x01\x01\x00\x00", 5);
    body.append(char(count));
    for (int i = 0; i < count; ++i)
        body.append(char(steps[i] & 0xFF));
    body.append(kClosingBytes, '\0');
    return body;
}

QByteArray WriteImage(QByteArray &name, const StepArray &steps, int count)
{
    // Must run before the joining below, since it brings name itself to the fixed length that puts
    // the body at byte 20.
    MacModule::NameStrN(name, kNameBytes);
    return name + WriteBody(steps, count);
}

QString ValueCaption(qint64 value, qint64 min)
{
    return off(value, min) ? QStringLiteral("NONE") : QString::number(value);
}

QString LabelText(qint64 value, qint64 min)
{
    return off(value, min) ? QString() : QString::number(value);
}

double LeadingNumber(const QString &text)
{
    const QString t = text.trimmed();
    int end = 0;
    if (end < t.size() && (t[end] == u'-' || t[end] == u'+'))
        ++end;
    bool digits = false, point = false;
    for (; end < t.size(); ++end) {
        if (t[end].isDigit())
            digits = true;
        else if (t[end] == u'.' && !point)
            point = true;
        else
            break;
    }
    // A lone sign or point counts as no number. Reading stops at the first character that does not
    // fit, so "1e3" gives 1.
    return digits ? t.left(end).toDouble() : 0.0;
}

LengthEntry ReadLength(const QString &text)
{
    LengthEntry entry;
    QString t = text;
    // Both corrections also replace t, so the length is taken from the corrected text: "60" shows
    // 48 and sets 48, "0" clears the field and sets no length, "7.9" stays as typed and sets 7.
    if (LeadingNumber(t) < 1)
        entry.corrected = t = QString();
    if (LeadingNumber(t) > kMaxSteps)
        entry.corrected = t = QString::number(kMaxSteps);
    const double v = LeadingNumber(t);
    if (v >= 1 && v <= kMaxSteps)
        entry.length = int(v);
    return entry;
}

std::vector<StepWrite> ApplyChord(const StepArray &steps, const Range &range, int chord)
{
    std::vector<StepWrite> writes;
    if (chord < 0 || chord >= int(std::size(kChords)) || range.from < 0 || range.to > kMaxSteps - 1)
        return writes;
    const Chord &c = kChords[chord];
    const qint64 root = steps[range.from];
    for (int k = range.from + 1; k <= range.to; ++k) {
        // The period, not the array size, closes the cycle, as shorter chords leave zeros at the
        // end of intervals. Major from step 4 with root 10 gives 14, 17, 10, 14 for steps 5 to 8;
        // the root step itself is not written.
        const qint64 v = root + c.intervals[(k - range.from) % c.period];
        writes.push_back({ k, v > range.max ? root : v });
    }
    return writes;
}

std::vector<StepWrite> ApplyFunction(const StepArray &steps, StepArray &copy, const Range &r, int code,
    const std::function<qint64(qint64, qint64)> &random)
{
    std::vector<StepWrite> writes;
    // Copy comes before the range check because it takes the whole array, whatever the range.
    // Paste later reads the same positions, so steps do not shift.
    if (code == kCopy) {
        copy = steps;
        return writes;
    }
    if (r.from < 0 || r.to > kMaxSteps - 1)
        return writes;
    for (int l = r.from; l <= r.to; ++l) {
        const qint64 old = steps[l];
        switch (code) {
        case kReset:
            writes.push_back({ l, 0 });
            break;
        case kPaste:
            writes.push_back({ l, copy[l] });
            break;
        case kReverse:
            // Mirrors within the range: for steps 2 to 5, step 2 takes the value of 2 + 5 - 2 = 5.
            writes.push_back({ l, steps[r.from + r.to - l] });
            break;
        case kInvert:
            writes.push_back({ l, inverted(old) });
            break;
        case kRandomize:
            writes.push_back({ l, random(r.min, r.max) });
            break;
        case kOctaveUp:
            if (old + 12 <= r.max)
                writes.push_back({ l, old + 12 });
            break;
        case kOctaveDown:
            if (old - 12 >= r.min)
                writes.push_back({ l, old - 12 });
            break;
        default:
            return writes;
        }
    }
    return writes;
}

float ScaleY(int height, qint64 min, qint64 max)
{
    const float range = float(max - min);
    // A range of zero gives 1 instead of a division by zero.
    return range > 0 ? float(double(height) / double(range)) : 1.0f;
}

qint64 ValueAtY(double y, int height, qint64 min, qint64 max)
{
    const float range = float(max - min);
    // Pixels count downward, values upward: y 0 gives max. At height 100 and bounds of ±127, y 25
    // is 63.5 units down, and 190.5 is cut to 190, giving 63.
    const double v = std::trunc(double(range) - y / double(ScaleY(height, min, max))) + double(min);
    return std::clamp(qint64(v), min, max);
}

int BarLength(qint64 value, int height, qint64 min, qint64 max)
{
    // At small scales the formula would round this value to no bar at all: with height 100 and
    // bounds of ±127 a unit is about 0.39 pixels. A value of 12 gives -4 there.
    if (value == 1)
        return -1;
    const double s = ScaleY(height, min, max);
    const double d = std::trunc(double(min) * s - double(value) * s);
    return int(std::trunc(height / 2.0 + d));
}

int StepAtX(int x, int stepSize, int cols)
{
    const int step = stepSize > 0 ? x / stepSize : 0;
    // The upper bound is held at 0 or more, since clamp needs its bounds in order; without columns
    // the answer is step 0.
    return std::clamp(step, 0, std::max(cols - 1, 0));
}

}  // namespace PatternSteps
