#include <QSignalSpy>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

#include "../controls/PointerEvents.h"

#include "keymaps/KeyZoneClass.h"
#include "objects/SliderGroupClass.h"
#include "params/SMSlidVClass.h"
#include "performance/ParameterP.h"
#include "shell/Win_Manage_Module.h"

namespace {

using namespace PointerEvents;

// One press, a drag and the release with one button, on a fresh control; what the control
// reported on the way.
using Gesture = std::function<QStringList(Qt::MouseButton)>;

void pressDragRelease(QWidget &w, QPoint from, QPoint to, Qt::MouseButton button)
{
    Press(w, from, button);
    DragTo(w, to, button);
    Release(w, to, button);
}

QStringList envelopeSlider(Qt::MouseButton button)
{
    SMSlidVClass s;
    s.CntType = 1;
    s.resize(424, 10);
    s.SetMinMax(0, 103);
    s.show();
    QSignalSpy changes(&s, &SMSlidVClass::Change);
    pressDragRelease(s, { 3, 5 }, { 84, 5 }, button);  // grabs the thumb at 0 and moves it
    return { QString::number(changes.count() > 0), QString::number(s.Value()) };
}

QStringList keyRange(Qt::MouseButton button)
{
    KeyZoneClass zone;
    QStringList log;
    QObject::connect(&zone, &KeyZoneClass::ValueChangedR,
        [&](qint64 i) { log << QStringLiteral("R%1 %2").arg(i).arg(zone.ValueR[size_t(i)]); });
    zone.SetValueLR(0, 72, 60);
    const auto on = [](qint64 key) { return QPoint(int(KeyZoneClass::GetPos(key) + 36), 48); };
    pressDragRelease(zone, on(72), on(74), button);
    return log;
}

QStringList stepSliders(Qt::MouseButton button)
{
    SliderGroupClass group;
    group.resize(200, 271);
    group.ChangeCols(8);
    QStringList log;
    QObject::connect(&group, &SliderGroupClass::ValueChanged,
        [&](int step, qint64 v) { log << QStringLiteral("%1 %2").arg(step).arg(v); });
    pressDragRelease(group, { 2 * 21 + 8, 10 }, { 2 * 21 + 8, 0 }, button);
    return log;
}

QStringList wheelStrip(Qt::MouseButton button)
{
    ParameterP strip(ParameterP::kPitch, 0, 127);
    int changes = 0;
    QObject::connect(&strip, &ParameterP::ValueChanged, [&] { ++changes; });
    pressDragRelease(strip, { 8, 40 }, { 8, 5 }, button);
    return { QString::number(changes), QString::number(strip.Value) };
}

}  // namespace

// The envelope sliders, the key-range piano, the step sliders and the wheel strips take a press of
// any button, and the drags of a press they took move them whichever button is held: the right
// and the middle button do what the left does.
TEST(HeldPressDrags, EveryButtonDragsWhatItsPressTook)
{
    Win_Manage_Module::Pref_Control = {};
    Win_Manage_Module::Pref_Control[0] = 1;
    const std::pair<const char *, Gesture> controls[] = {
        { "envelope slider", envelopeSlider },
        { "key range", keyRange },
        { "step sliders", stepSliders },
        { "wheel strip", wheelStrip },
    };
    for (const auto &[name, gesture] : controls) {
        SCOPED_TRACE(name);
        const QStringList left = gesture(Qt::LeftButton);
        ASSERT_FALSE(left.isEmpty());
        EXPECT_NE(left.first(), QStringLiteral("0"));  // the left button's drag moves it
        EXPECT_EQ(gesture(Qt::RightButton), left);
        EXPECT_EQ(gesture(Qt::MiddleButton), left);
    }
}
