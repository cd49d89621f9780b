/*
 * A small pop-up slider sets another window's opacity and remembers the percentage per slot in
 * GuiState::TransPar. ShowMe binds the pop-up to a window and slot; from then on each slider
 * change updates the label, the opacity and the remembered entry. The pop-up hides when it loses
 * activation.
 */
#include "TransWin.h"

#include <QEvent>
#include <QLabel>
#include <QSlider>

#include "app/Declaration_Module.h"
#include "controls/GuiState.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"

TransWin &TransWin::Instance()
{
    return SingleWindow<TransWin>([] { return new TransWin; });
}

namespace {

// clang-format off
// Where the window puts its widgets.
struct TransparencyPlaces
{
    WidgetPlace slider, value;
};
constexpr TransparencyPlaces kPlaces{
    .slider = {.left = 9, .top = 6, .width = 100, .height = 23},
    .value =  {.left = 121, .top = 6, .width = 34, .height = 20},
};
// clang-format on

}  // namespace

TransWin::TransWin()
    : QWidget(nullptr, Qt::Popup | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("TransWin"));
    setFixedSize(160, 35);
    slider_ = new QSlider(Qt::Horizontal, this);
    Place(*slider_, kPlaces.slider);
    // The lower end of 10 keeps the opacity set here from falling below 0.1.
    slider_->setRange(10, 100);
    slider_->setValue(100);
    slider_->setSingleStep(1);
    slider_->setPageStep(20);
    slider_->setTracking(true);
    slider_->setTickPosition(QSlider::NoTicks);
    label_ = new QLabel(QStringLiteral("0"), this);
    Place(*label_, kPlaces.value);
    QFont f = label_->font();
    f.setPixelSize(12);
    label_->setFont(f);
    label_->setStyleSheet(QStringLiteral("color: #000000"));
    connect(slider_, &QSlider::valueChanged, this, &TransWin::Slider1_ValueChanged);
}

void TransWin::ShowMe(QWidget *window, int slot)
{
    // Target and slot are set before the slider moves, because setValue runs Slider1_ValueChanged
    // at once and that uses both.
    FFF = window;
    PIndex = slot;
    auto &remembered = GuiState::TransPar;
    // An entry of 0 or less, or a slot out of range, leaves the slider where it stood.
    if (slot >= 0 && slot < int(remembered.size()) && remembered[size_t(slot)] > 0)
        slider_->setValue(int(remembered[size_t(slot)]));
    // Written here too, since an unchanged slider value raises no signal.
    label_->setText(QString::number(slider_->value()) + QStringLiteral(" %"));
    show();
    raise();
}

void TransWin::Slider1_ValueChanged(int value)
{
    label_->setText(QString::number(value) + QStringLiteral(" %"));
    // A value of 75 gives an opacity of 0.75.
    if (FFF)
        FFF->setWindowOpacity(float(value) / 100.0f);
    auto &remembered = GuiState::TransPar;
    if (PIndex >= 0 && PIndex < int(remembered.size()))
        remembered[size_t(PIndex)] = value;
}

void TransWin::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
        hide();
}
