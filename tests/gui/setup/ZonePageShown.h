#pragma once
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>
#include <gtest/gtest.h>
#include <span>
#include <vector>

#include "controls/Graphics_Module.h"
#include "params/ParamArtwork.h"
#include "params/ParamControlMaths.h"
#include "params/QmSVirPRGCont.h"
#include "setup/SetupZoneCon.h"
#include "sim/SimSetup.h"

// What the setup window's zone page shows of a zone: for each of its drawn controls, whether the
// control's face (its value box, light, knob or slider) is drawn on the page, and the value text.
namespace ZonePageShown {

// A field of a zone block that the zone page shows as a drawn control: its setup parameter,
// where the block carries it (two bytes high byte first), a value and the text the setup's value
// texts give that value.
struct Field
{
    int parameter, byte, width;
    qint64 value;
    const char *text;
};
struct Shown
{
    int parameter;
    const char *text;
};

// Every drawn control of the page, each with a value of its own. "MIDI Bank" runs 0 to 0: a
// value the instrument holds above it is shown as it is.
inline constexpr Field kEveryField[] = {
    { 2, 2, 1, 5, "Solo + Muted" },  // not a solo, which moving to another zone takes along
    { 3, 3, 1, 5, "5" },
    { 40, 4, 1, 20, "4 MIDI" },
    { 4, 5, 1, 2, "MIDI" },
    { 11, 11, 2, 3, "3" },
    { 12, 13, 1, 12, "12" },
    { 13, 14, 1, 1, "ON" },
    { 14, 15, 1, 4, "Morla" },
    { 19, 20, 1, 11, "Inverse" },
    { 21, 21, 2, -12, "-12 ST" },
    { 22, 23, 1, 1, "ON" },
    { 26, 27, 1, -1, "NONE" },
    { 27, 28, 1, 100, "100" },
    { 28, 29, 1, 64, "64" },
    { 29, 30, 1, 127, "127" },
    { 31, 31, 2, -300, "-300%" },
    { 33, 33, 2, -5, "-5" },
    { 36, 37, 1, 9, "Rvrs Crossfade" },
};

// The same controls for a zone that holds 0 in every one of those fields, as a zone never filled
// does: status, destination and curve name nothing at 0, and are shown empty.
inline constexpr Shown kNothingSet[] = {
    { 2, "" },
    { 3, "0" },
    { 40, "None" },
    { 4, "" },
    { 11, "0" },
    { 12, "0" },
    { 13, "OFF" },
    { 14, "---" },
    { 19, "OFF" },
    { 21, "0 ST" },
    { 22, "OFF" },
    { 26, "0" },
    { 27, "0" },
    { 28, "0" },
    { 29, "0" },
    { 31, "0%" },
    { 33, "0" },
    { 36, "" },
};

inline std::vector<Shown> EveryFieldShown()
{
    std::vector<Shown> shown;
    for (const Field &f : kEveryField)
        shown.push_back({ f.parameter, f.text });
    return shown;
}

// A zone block of the instrument's layout on keys 36-96 playing the program, holding kEveryField.
inline QByteArray EveryFieldSet(int program)
{
    QByteArray z = SimSetup::Zone(5, 36, 96, program);
    for (const Field &f : kEveryField)
        for (int i = 0; i < f.width; ++i)
            z[f.byte + i] = char((f.value >> (8 * (f.width - 1 - i))) & 0xFF);
    return z;
}

// A zone block on keys 60-127 playing the program, 0 in every field of kNothingSet.
inline QByteArray NothingSet(int program)
{
    QByteArray z = SimSetup::Zone(0, 60, 127, program);
    z[2] = 0;  // no status
    return z;
}

// The page's skin as it lies under the controls.
inline QImage Skin()
{
    QImage skin(850, 200, QImage::Format_ARGB32_Premultiplied);
    skin.fill(QColor(0x14, 0x16, 0x18));
    Graphics_Module::PunchGroupSkin(skin, 0, 0);
    return skin;
}

// Where a control draws its face, in page coordinates.
inline QRect Face(const QmSVirPRGCont &c)
{
    namespace M = ParamControlMaths;
    QRect face;
    switch (c.CntType) {
    case M::kValueField:
        face = c.Align == 1 ? QRect(int(c.width) - c.LabP.width(), 0, c.LabP.width(), c.LabP.height())
                            : QRect(0, 14, c.LabP.width(), c.LabP.height());
        break;
    case M::kLed:
        face = QRect(
            QPoint(int(c.KnLeft), int(c.KnTop)), ParamArtwork::Picture(QStringLiteral("iLedR_0")).size());
        break;
    case M::kKnob:
        face = QRect(int(c.KnLeft), 14, 50, 50);
        break;
    case M::kSliderV:
        face = QRect(int(c.KnLeft), int(c.KnTop), 19, int(c.SliderZone));
        break;
    case M::kDragLabel:
        face = QRect(int(c.KnLeft), int(c.KnTop) + 2, c.LabP.width(), c.LabP.height());
        break;
    default:
        break;
    }
    return face.translated(int(c.Left), int(c.Top));
}

// Whether the page as it shows shows anything but the skin where the control draws its face.
inline bool FaceDrawn(const QImage &page, const QImage &skin, const QmSVirPRGCont &c)
{
    const QRect face = Face(c).intersected(page.rect()).intersected(skin.rect());
    for (int y = face.top(); y <= face.bottom(); ++y)
        for (int x = face.left(); x <= face.right(); ++x)
            if (page.pixel(x, y) != skin.pixel(x, y))
                return true;
    return false;
}

// Each control listed is on the page, visible, its face drawn, showing its text.
inline void ExpectShown(SetupZoneCon &page, std::span<const Shown> shown)
{
    const QImage skin = Skin();
    const QImage on = page.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (const Shown &s : shown) {
        SCOPED_TRACE(testing::Message() << "parameter " << s.parameter);
        const QmSVirPRGCont *c = page.Control(s.parameter);
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->Visible);
        EXPECT_FALSE(Face(*c).isEmpty());
        EXPECT_TRUE(FaceDrawn(on, skin, *c)) << c->caption.constData() << " shows only its caption";
        EXPECT_EQ(c->ValueLabel, QByteArray(s.text)) << c->caption.constData();
    }
}

}  // namespace ZonePageShown
