#pragma once
#include <QByteArray>
#include <QString>
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

// The arithmetic of the pattern step editor, kept free of widgets: the pattern body it reads and
// writes, the texts it shows for a step, the length field's reading, the chords and step functions
// and the step sliders' mapping between pixels and values.
namespace PatternSteps {

inline constexpr int kMaxSteps = 48;
inline constexpr int kNameBytes = 20;
inline constexpr int kHeaderBytes = 6;
inline constexpr int kClosingBytes = 3;

// One entry more than the widgets' 48 steps, as the editor keeps them.
using StepArray = std::array<qint64, kMaxSteps + 1>;

// A pattern body: 00 01 01 00 00, the step count, one signed byte per step, 00 00 00.
struct Body
{
    int count = 0;
    std::vector<qint64> values;
};
enum class BodyRead { Empty, Ok, BadCount, Short };
// Reads a body; Empty for fewer than 6 bytes (an ID where nothing is stored). A count outside
// 1-48, or fewer bytes than the count needs, is refused and out is left alone.
BodyRead ReadBody(const QByteArray &body, Body &out);
QByteArray WriteBody(const StepArray &steps, int count);
// The object image: the name cut or NUL-padded to 20 bytes (name is changed in place), then the body.
QByteArray WriteImage(QByteArray &name, const StepArray &steps, int count);

// A key played on the instrument sets a step to its distance from key 64.
inline qint64 KeyValue(int key)
{
    return key - 64;
}
// The value caption of a step: "NONE" for a switched-off one (below min).
QString ValueCaption(qint64 value, qint64 min);
// The label under a step: empty for a switched-off one.
QString LabelText(qint64 value, qint64 min);

// What the length field does with its text: the text it must show instead (when corrected) and
// the length it sets (none while the text reads below 1).
struct LengthEntry
{
    std::optional<QString> corrected;
    std::optional<int> length;
};
LengthEntry ReadLength(const QString &text);
// The number a text begins with, 0 when it begins with none ("7.9" 7.9, "07" 7, "x" 0).
double LeadingNumber(const QString &text);

struct Chord
{
    const char *name;
    int period;
    std::array<int, 6> intervals;
};
inline constexpr Chord kChords[] = {
    { "Basic", 2, { 0, 4 } },
    { "Major", 3, { 0, 4, 7 } },
    { "Minor", 3, { 0, 3, 7 } },
    { "Major(2)", 5, { 0, 7, 12, 16, 19 } },
    { "Minor(2)", 5, { 0, 7, 12, 15, 19 } },
    { "Major 7", 4, { 0, 4, 7, 10 } },
    { "Minor 7", 4, { 0, 3, 7, 10 } },
    { "Major 7 (2)", 6, { 0, 7, 10, 12, 16, 19 } },
    { "Minor 7 (2)", 6, { 0, 7, 10, 12, 15, 19 } },
};

enum FunctionCode : int {
    kCopy = 0,
    kPaste = 1,
    kReverse = 2,
    kInvert = 3,
    kRandomize = 4,
    kOctaveUp = 6,
    kOctaveDown = 7,
    kReset = 11,
};
struct Function
{
    const char *name;
    int code;
};
inline constexpr Function kFunctions[] = {
    { "Reset", kReset },
    { "Copy steps", kCopy },
    { "Paste steps", kPaste },
    { "Reverse", kReverse },
    { "Invert", kInvert },
    { "Randomize", kRandomize },
    { "Octave Up", kOctaveUp },
    { "Octave Down", kOctaveDown },
};

// The steps a tool acts on (From to To, both included) and the sliders' bounds.
struct Range
{
    int from = 0, to = 0;
    qint64 min = -127, max = 127;
};
struct StepWrite
{
    int step;
    qint64 value;
};
// The chord over the range, rooted at the range's first step; a note above max takes the root.
std::vector<StepWrite> ApplyChord(const StepArray &steps, const Range &range, int chord);
// A step function; Copy fills copy and writes nothing. random(min, max) draws a whole number
// from min to max, both included. Reset, Paste and Invert store their values as they come, within
// the bounds or not; the octave steps leave a step that would pass a bound as it is.
std::vector<StepWrite> ApplyFunction(const StepArray &steps, StepArray &copy, const Range &range, int code,
    const std::function<qint64(qint64, qint64)> &random);

// The step sliders' bounds at a position of the scale slider (1-11): ±12 per notch, at most 127.
inline qint64 ScaleBound(qint64 notch)
{
    return std::min<qint64>(12 * notch, 127);
}
// Pixels per value unit of a slider this high.
float ScaleY(int height, qint64 min, qint64 max);
// The value a drag at y sets, held within min to max.
qint64 ValueAtY(double y, int height, qint64 min, qint64 max);
// The bar's signed length in pixels from the centre line (negative upward).
int BarLength(qint64 value, int height, qint64 min, qint64 max);
// The step under x, held within 0 to cols - 1.
int StepAtX(int x, int stepSize, int cols);

}  // namespace PatternSteps
