#include "NRPNSlidersWindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QSlider>

#include "app/Declaration_Module.h"
#include "controls/WidgetPlacement.h"
#include "diagnostics/ParameterComposer.h"
#include "params/ParameterANY.h"
#include "performance/Key_Piano_Module.h"
#include "protocol/NRPN_Module.h"

namespace {

const QColor kBack(0x19, 0x1A, 0x1C);
constexpr int kSliderWidth = 42;

// The letters A to I in boxes, one under each bank slider.
QImage letterStrip()
{
    QImage strip(458, 13, QImage::Format_RGB32);
    strip.fill(kBack);
    QPainter g(&strip);
    for (int j = 0; j < NRPNSlidersWindow::kSliders; ++j)
        g.fillRect(kSliderWidth * j + 1, 0, kSliderWidth - 2, 15, QColor(0x35, 0x32, 0x43));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(10);
    f.setBold(true);
    f.setItalic(true);
    g.setFont(f);
    g.setPen(QColor(0xB7, 0xB3, 0xC6));
    for (int k = 0; k < NRPNSlidersWindow::kSliders; ++k)
        g.drawText(kSliderWidth * k + 16, 10, QString(QChar(u'A' + k)));
    return strip;
}

class Backdrop : public QWidget
{
public:
    Backdrop(QWidget *parent, QImage picture) : QWidget(parent), picture_(std::move(picture)) {}

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawImage(0, 0, picture_); }

private:
    QImage picture_;
};

QLabel *whiteLabel(QWidget *parent, const QString &text, int x, int y, int w)
{
    auto *l = new QLabel(text, parent);
    l->setGeometry(x, y, w, 20);
    QFont f = l->font();
    f.setPixelSize(12);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: #FFFFFF; background: transparent;"));
    return l;
}

QSlider *selectorSlider(QWidget *parent, int x, int y)
{
    auto *s = new QSlider(Qt::Horizontal, parent);
    s->setGeometry(x, y, 100, 21);
    s->setRange(0, 30);
    s->setSingleStep(1);
    s->setPageStep(20);
    s->setTickPosition(QSlider::NoTicks);
    return s;
}

// clang-format off
// Where the window puts its letter strip and the selector group (hidden until chosen).
struct NrpnSliderPlaces
{
    WidgetPlace letters, selector;
    WidgetPlace slider;  // the first bank slider; each next one stands a slider's width to the right
};
constexpr NrpnSliderPlaces kPlaces{
    .letters =  {.left = 20, .top = 173, .width = 458, .height = 13},
    .selector = {.left = 544, .top = 23, .width = 212, .height = 156},
    .slider =   {.left = 20, .top = 6, .width = kSliderWidth, .height = 164},
};
// clang-format on

}  // namespace

NRPNSlidersWindow::NRPNSlidersWindow()
    : DevWindow(QStringLiteral("NRPNSliders"), QStringLiteral("Controller Sliders"),
                Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setFixedSize(776, 199);
    setFocusPolicy(Qt::StrongFocus);
    QImage black;
    for (int i = 0; i < kSliders; ++i) {
        auto *s = new ParameterANY(this);
        s->setGeometry(RectOf(kPlaces.slider).translated(kSliderWidth * i, 0));
        s->CntType = CanvasParameter::kSliderV;
        s->Min = 0;
        s->Max = 127;
        s->SliderSize = 120;
        s->ValueLabWidth = 40;
        s->HasBevel = true;
        s->Index = i;
        s->CCNumber = kCCNumbers[i];
        s->Caption = QString::number(s->CCNumber);
        s->Init();
        // Every value label on plain black.
        if (black.isNull()) {
            black = QImage(s->LabP.size().isEmpty() ? QSize(40, 14) : s->LabP.size(), QImage::Format_RGB32);
            black.fill(Qt::black);
        }
        s->LabP = black;
        s->setFocusPolicy(Qt::NoFocus);
        connect(s, &CanvasParameter::ValueChanged, this, [this, i](qint64 v) { ParS_ValueChanged(i, v); });
        ParS[i] = s;
    }
    CanH = new Backdrop(this, letterStrip());
    Place(*CanH, kPlaces.letters);
    Canvas1 = new QWidget(this);
    Place(*Canvas1, kPlaces.selector);
    Canvas1->hide();
    // The selector group's places are the window's, less the group's corner.
    const auto in = [](int x, int y) { return QPoint(x - kPlaces.selector.left, y - kPlaces.selector.top); };
    StaticText3 = whiteLabel(Canvas1, QStringLiteral("Structure No."), in(588, 45).x(), in(588, 45).y(), 109);
    Slider1 = selectorSlider(Canvas1, in(588, 69).x(), in(588, 69).y());
    StaticText1 = whiteLabel(Canvas1, QStringLiteral("0"), in(700, 63).x(), in(700, 63).y(), 56);
    StaticText4 = whiteLabel(Canvas1, QStringLiteral("Param No."), in(589, 91).x(), in(589, 91).y(), 134);
    Slider2 = selectorSlider(Canvas1, in(588, 116).x(), in(588, 116).y());
    StaticText2 = whiteLabel(Canvas1, QStringLiteral("0"), in(700, 116).x(), in(700, 116).y(), 56);
    StaticText5 = whiteLabel(Canvas1, QStringLiteral("-"), in(587, 148).x(), in(587, 148).y(), 169);
    connect(Slider1, &QSlider::valueChanged, this, &NRPNSlidersWindow::Slider1_ValueChanged);
    connect(Slider2, &QSlider::valueChanged, this, &NRPNSlidersWindow::Slider2_ValueChanged);
}

void NRPNSlidersWindow::ShowMe(qint64)
{
    Canvas1->show();
    setWindowTitle(QStringLiteral("NRPN Sliders"));
    for (ParameterANY *s : ParS)
        s->SetMinMax(0, 255, true);
    show();
    raise();
}

void NRPNSlidersWindow::Send_NRPN_LayerCC(qint64, qint64, qint64, qint64) {}

void NRPNSlidersWindow::Slider1_ValueChanged() { StaticText1->setText(QString::number(Slider1->value())); }

void NRPNSlidersWindow::Slider2_ValueChanged()
{
    const int p = Slider2->value();
    StaticText2->setText(QString::number(p));
    StaticText4->setText(ParameterComposer::ParamRangeText(p));
}

void NRPNSlidersWindow::ParS_ValueChanged(int index, qint64 value)
{
    const int s = Slider1->value(), p = Slider2->value();
    Send_NRPN_LayerCC(Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER,
                      ParameterComposer::FlatParameter(s, p, index), value);
    StaticText5->setText(ParameterComposer::StructureText(s, p + index));
    ParS[size_t(index)]->SetValue(value);
}

void NRPNSlidersWindow::paintEvent(QPaintEvent *) { QPainter(this).fillRect(rect(), kBack); }

void NRPNSlidersWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // Every other key, auto-repeats too: the note player itself lets a held note key sound once.
    Key_Piano_Module::PlayNoteON(event->text().toUtf8());
    event->ignore();
}

void NRPNSlidersWindow::changeEvent(QEvent *event)
{
    DevWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        setFocus();
        NRPN_Module::NRPN_1 = 0;
    }
}
