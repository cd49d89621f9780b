#pragma once
#include <QString>
#include <QtGlobal>
#include <array>

// The arithmetic of one mixer channel strip: its thirteen controls (which program-common parameter
// each shows, where it sits, its range), the film-strip frame of a knob, the thumb of the gain
// slider and the value captions. Pure, so the window, the channel block and the tests share it.
// Single precision where the strip's own arithmetic is single precision, so the frames and the
// thumb land on the same pixel as the instrument's editor has always drawn them.
namespace MixerStrip {

// Control kinds: a click control (LED, button, FX chain name), a knob, the vertical slider.
enum Kind : int { kClick = 0, kKnob = 3, kSlider = 4 };

struct Control
{
    int index;
    int parameter;  // program-common parameter number
    int kind;
    int left, top, width, height;
    int min, max;
    int captionKind;  // ParamType: how a value is captioned
    int knobType;  // film strip of a knob: 1 the send strip, 2 the pan strip
};

inline constexpr int kControls = 13;
inline constexpr std::array<Control, kControls> kStrip { {
    { 0, 100, kClick, 30, 3, 14, 8, 0, 1, 0, 0 },
    { 1, 84, kClick, 2, 28, 54, 12, 0, 2560, 0, 0 },
    { 2, 83, kClick, 9, 51, 17, 11, 0, 1, 0, 0 },
    { 3, 96, kClick, 2, 77, 54, 12, 0, 2560, 0, 0 },
    { 4, 86, kKnob, 2, 91, 54, 44, 0, 100, 2, 1 },
    { 5, 95, kClick, 9, 163, 17, 11, 0, 1, 0, 0 },
    { 6, 186, kClick, 37, 163, 17, 11, 0, 1, 0, 0 },
    { 7, 108, kClick, 2, 189, 54, 12, 0, 2560, 0, 0 },
    { 8, 87, kKnob, 2, 203, 54, 44, 0, 100, 2, 1 },
    { 9, 107, kClick, 9, 275, 17, 11, 0, 1, 0, 0 },
    { 10, 187, kClick, 37, 275, 17, 11, 0, 1, 0, 0 },
    { 11, 58, kKnob, 2, 301, 54, 44, -64, 64, 0, 2 },
    { 12, 55, kSlider, 18, 373, 19, 156, -96, 24, 1, 0 },
} };

// The two send types (parameters 176 and 177) have no control: they choose the unit of the send
// knobs 4 and 8.
inline constexpr int kSendType1 = 176, kSendType2 = 177;
inline constexpr int kThumbSize = 41;
inline constexpr int kStripWidth = 58, kStripHeight = 546;
// A knob frame of the film strips: 50 x 50, frames 51 pixels apart, 65 of them.
inline constexpr int kFrameSize = 50, kFramePitch = 51, kFrames = 65;

// The control that shows a program-common parameter, or -1.
int ControlOf(int parameter);
// The control under a strip point, every comparison strict (edges miss), or -1.
int FindControl(int x, int y);
// The send type parameter that sets the unit of a send knob (176 for 4, 177 for 8), or 0.
int SendTypeOf(int control);
qint64 Clamp(int control, qint64 value);
// The film-strip frame 0-64 that shows value v on knob i.
int GetValueK(int control, qint64 v);
// Value units per pixel of the gain slider's thumb travel.
float SliderRange();
// The thumb's offset below the slider's top for a value.
int MoveSlider(qint64 v);
// The slider value for a pointer y pixels below the slider's top; not clamped.
qint64 GetValueV(int y);
// The value text of a knob or the slider by its caption kind; sendType is the send's unit (the
// send knobs show a percentage when it is not 0). A kind outside 0-4 gives the empty text; no
// control of the strip is captioned by such a kind.
QString CaptionText(int captionKind, qint64 v, qint64 sendType = 0);

}  // namespace MixerStrip
