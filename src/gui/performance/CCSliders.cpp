/*
 * Keeps nine sliders, the shared controller table and the MIDI output in step on one channel. A
 * moved slider goes through ParS_ValueChanged into the table and out as a message; a controller
 * announced by NOTIFY comes back through Follow and only moves the slider. The first activation
 * takes the editor's channel, the label's menu can change it later, and both load the sliders from
 * the table through takeChannel. Keys are caught by an off-screen line edit that holds the focus,
 * so its event filter decides between closing, playing and ordinary editing.
 */
#include "CCSliders.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "app/Notify.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "midi/MIDI_Module.h"
#include "midi/Vyx_MIDI_Module.h"
#include "performance/Key_Piano_Module.h"
#include "performance/PerformanceMenus.h"

namespace {

constexpr int kHiddenTop = 25;  // the rows of the caption strip above the window's top edge

// clang-format off
// Where the window puts its widgets beside the sliders.
struct SliderWindowPlaces
{
    WidgetPlace channel, captions, letters, closeKey;
    WidgetPlace firstSlider;  // the others follow, one slider's width apart
};
constexpr SliderWindowPlaces kPlaces{
    .channel =  {.left = 496, .top = 22, .width = 50, .height = 13},
    // Only the strip's lower part shows above the sliders: the window holds just that part.
    .captions = {.left = 20, .top = 0, .width = 450, .height = 44 - kHiddenTop},
    .letters =  {.left = 20, .top = 198, .width = 450, .height = 13},
    // Out of sight: it only takes the key that closes the window.
    .closeKey = {.left = 558, .top = -45, .width = 80, .height = 22},
    .firstSlider = {.left = 20, .top = 22, .width = 50, .height = 174},
};
// clang-format on

const QColor kBack(0x19, 0x1A, 0x1C);
const QColor kBox(0x35, 0x32, 0x43);
const QColor kLetters(0xB7, 0xB3, 0xC6);
const char *const kFootages[CCSlidersWindow::kSliders]
    = { "16'", "5 1/3'", "8'", "4'", "2 2/3'", "2'", "1 3/5'", "1 1/3'", "1'" };

QFont stripFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(10);
    f.setBold(true);
    f.setItalic(true);
    return f;
}

}  // namespace

CCSlidersWindow::ParS::ParS(int index, QWidget *parent)
    : ParameterANY(parent)
{
    setObjectName(QStringLiteral("ParS"));
    Index = index;
    WidgetPlace place = kPlaces.firstSlider;
    // Slider 3 stands at 20 + 3 * 50 = 170; the last one ends at 470, level with the right edge of
    // the two strips.
    place.left += place.width * index;
    Place(*this, place);
    CntType = kSliderV;
    Domain = -1;
    Min = 0;
    Max = 127;
    SliderSize = 120;
    ValueLabWidth = 40;
    HasBevel = true;
    SliderColor = QColor(0x14, 0x14, 0x16);
    Caption = QString::number(kControllers[index]);
    // A click on a slider must not take the focus from closeField_, which receives the window's
    // keys.
    setFocusPolicy(Qt::NoFocus);
    Init();
}

CCSlidersWindow &CCSliders()
{
    return SingleWindow<CCSlidersWindow>();
}

CCSlidersWindow::CCSlidersWindow()
    : QWidget(
        nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("CCSliders"));
    setWindowTitle(QStringLiteral("Controller Sliders"));
    setFixedSize(576, 218);
    for (int i = 0; i < kSliders; ++i) {
        ParS *slider = new ParS(i, this);
        // The slider is captured because the signal brings only the value, while the handler also
        // needs the channel and controller.
        connect(slider, &CanvasParameter::ValueChanged, this,
            [this, slider](qint64 v) { ParS_ValueChanged(slider, v); });
        pars_[size_t(i)] = slider;
    }
    // The value labels stand on one flat black picture, shared by the nine, in place of the
    // bevel the sliders draw for themselves.
    QImage valueLabel(pars_[0]->LabP.size(), QImage::Format_ARGB32_Premultiplied);
    valueLabel.fill(Qt::black);
    for (ParS *slider : pars_)
        slider->LabP = valueLabel;
    timCC_.setSingleShot(true);
    timCC_.setInterval(10);
    connect(&timCC_, &QTimer::timeout, this, &CCSlidersWindow::TimCC_Action);

    midiBox_ = new QLabel(QStringLiteral("Ch"), this);
    Place(*midiBox_, kPlaces.channel);
    QFont f = midiBox_->font();
    f.setPixelSize(12);
    midiBox_->setFont(f);
    midiBox_->setStyleSheet(QStringLiteral("color: #FFFFFF"));
    midiBox_->setToolTip(QStringLiteral("MIDI Channel"));
    // A QLabel has no click signal, so the press is picked up in eventFilter.
    midiBox_->installEventFilter(this);

    canH1_ = new QLabel(this);
    Place(*canH1_, kPlaces.captions);
    // Rows 25 to 43 are kept, so the line drawn at row 38 shows at row 13 and the text baseline at
    // 42 falls on 17.
    canH1_->setPixmap(QPixmap::fromImage(captionStrip().copy(0, kHiddenTop, 450, 44 - kHiddenTop)));
    canH_ = new QLabel(this);
    Place(*canH_, kPlaces.letters);
    canH_->setPixmap(QPixmap::fromImage(letterStrip()));

    closeField_ = new QLineEdit(this);
    Place(*closeField_, kPlaces.closeKey);
    closeField_->setMaxLength(1);
    closeField_->installEventFilter(this);

    // Creation: the window is open and every slider knows its controller.
    SingleWindows::MarkOpen(this);
    for (int i = 0; i < kSliders; ++i)
        pars_[size_t(i)]->CCNumber = kControllers[i];
    // With the window as the receiver, Qt drops this connection when the window is destroyed.
    connect(&NOTIFY(), &Notify::controllerSlidersFollow, this, &CCSlidersWindow::Follow);
}

CCSlidersWindow::~CCSlidersWindow()
{
    // Covers a window destroyed without a close event; after a normal close the mark has already
    // been taken back.
    SingleWindows::MarkClosed(this);
}

QImage CCSlidersWindow::letterStrip() const
{
    QImage img(450, 13, QImage::Format_ARGB32_Premultiplied);
    img.fill(kBack);
    QPainter g(&img);
    // Each box leaves one background pixel on either side of its 50-pixel cell, so neighbours
    // stand two pixels apart. The image's edge cuts the height of 15 to 13.
    for (int i = 0; i < kSliders; ++i)
        g.fillRect(50 * i + 1, 0, 48, 15, kBox);
    g.setFont(stripFont());
    g.setPen(kLetters);
    for (int i = 0; i < kSliders; ++i)
        g.drawText(50 * i + 22, 10, QString(QChar('A' + i)));
    return img;
}

QImage CCSlidersWindow::captionStrip() const
{
    // Each pair is the left edge and width of a break in the line, starting 3 pixels before the
    // caption of the same index: the break at 61 belongs to the caption at 64. The two tables must
    // be changed together.
    static const int kGaps[kSliders][2] = { { 17, 20 }, { 61, 35 }, { 116, 15 }, { 169, 15 }, { 209, 35 },
        { 267, 15 }, { 307, 35 }, { 361, 32 }, { 417, 15 } };
    static const int kCaptionX[kSliders] = { 20, 64, 119, 172, 212, 270, 310, 364, 420 };
    QImage img(450, 44, QImage::Format_ARGB32_Premultiplied);
    img.fill(kBack);
    QPainter g(&img);
    g.fillRect(0, 38, 450, 2, kBox);
    // The breaks are painted over the finished line in the background colour, and the captions
    // come last so that nothing covers them.
    for (const auto &gap : kGaps)
        g.fillRect(gap[0], 38, gap[1], 2, kBack);
    g.setFont(stripFont());
    g.setPen(kLetters);
    for (int i = 0; i < kSliders; ++i)
        g.drawText(kCaptionX[i], 42, QString::fromLatin1(kFootages[i]));
    return img;
}

void CCSlidersWindow::ShowMe()
{
    setWindowTitle(QStringLiteral("Controller Sliders"));
    for (ParS *slider : pars_)
        slider->SetMinMax(0, 127, true);
    show();
    raise();
    activateWindow();
    // Shown is as good as activated for the first loading, which must not wait for the focus.
    if (!NoDump)
        Event_Activate();
}

void CCSlidersWindow::SetSliders()
{
    // M_Channel counts from 0, so the label's "Chn. 1" reads row 0 of the table.
    for (int i = 0; i < kSliders; ++i)
        pars_[size_t(i)]->SetValue(Vyx_MIDI_Module::CC_DATA[size_t(M_Channel)][size_t(kControllers[i])]);
}

void CCSlidersWindow::takeChannel()
{
    // All nine change together, because Follow compares an incoming channel with the first
    // slider's alone.
    for (ParS *slider : pars_)
        slider->Channel = M_Channel;
    SetSliders();
}

void CCSlidersWindow::ParS_ValueChanged(ParS *slider, qint64 value)
{
    const int i = int(slider->Index);
    slider->SetValue(value);
    // Storing the value lets SetSliders bring it back when the window returns to this channel.
    Vyx_MIDI_Module::CC_DATA[size_t(slider->Channel)][size_t(kControllers[i])] = value;
    // The status byte is Control Change plus the channel: the first slider at 64 on channel index
    // 2 sends 0xB2, 12, 64.
    MIDI_Module::Send_CC(true, 0xB0 + int(slider->Channel), int(slider->CCNumber), int(value));
}

void CCSlidersWindow::MIDIbox_MouseDown()
{
    // The label's position is relative to the window, so it is the window that maps it to the
    // screen.
    const QPoint at = mapToGlobal(midiBox_->pos());
    // Zero is a real choice, the first channel, so only a negative result means that nothing was
    // chosen.
    if (const qint64 chosen = PerformanceMenus::Popchannel(at.x(), at.y()); chosen >= 0) {
        M_Channel = chosen;
        midiBox_->setText(QStringLiteral("Chn. ") + QString::number(M_Channel + 1));
    }
    // This runs after a dismissed menu too, and then reloads the same channel's values from the
    // table.
    takeChannel();
}

void CCSlidersWindow::Follow(int channel, int controller, int value)
{
    // The object can outlive its closing until Qt deletes it, so an update is taken only while the
    // window is marked open.
    if (!WindowOpen<CCSlidersWindow>() || channel != pars_[0]->Channel)
        return;
    for (int i = 0; i < kSliders; ++i) {
        if (kControllers[i] != controller)
            continue;
        // On this branch only the number is stored, and TimCC_Action draws it later. Each further
        // controller on the channel starts the 10 ms again.
        if (MacModule::MACX)
            pars_[size_t(i)]->mValue = value;
        else
            pars_[size_t(i)]->SetValue(value);
    }
    // The redraw waits for a quiet moment, so a stream of controllers draws each slider once.
    if (MacModule::MACX)
        timCC_.start();
}

void CCSlidersWindow::TimCC_Action()
{
    // Setting each slider to the value it already holds brings its picture up to what Follow
    // stored.
    for (ParS *slider : pars_)
        slider->SetValue(slider->mValue);
}

void CCSlidersWindow::Event_Activate()
{
    // Only the first activation takes the editor's channel: later ones leave the label and the
    // sliders' channel as they are, so the two always agree.
    if (!NoDump) {
        M_Channel = Declaration_Module::CUR_CHANNEL;
        midiBox_->setText(QStringLiteral("Chn. ") + QString::number(M_Channel + 1));
        takeChannel();
        NoDump = true;
    }
    setFocus();
    // The field must end up with the focus, or keys would miss its filter and go to keyPressEvent,
    // which treats "w" differently.
    closeField_->setFocus();
}

void CCSlidersWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Qt sends this event when activation is lost as well, hence the second test.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

bool CCSlidersWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == midiBox_ && event->type() == QEvent::MouseButtonPress) {
        MIDIbox_MouseDown();
        // The press is passed on, so the label still gets its ordinary handling.
        return false;
    }
    if (watched == closeField_ && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent *>(event)->text();
        // Keys without text, such as the arrows, become 0 and are left to the field by the test
        // below 32.
        const int c = text.isEmpty() ? 0 : text.front().unicode();
        if (text.toLower() == QLatin1String("w") || c == 27) {
            close();
            return true;
        }
        if (c < 32)
            return false;
        // Taking the key here keeps the character out of the field, which could otherwise hold
        // just one.
        Key_Piano_Module::PlayNoteON(text.toLatin1());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CCSlidersWindow::closeEvent(QCloseEvent *event)
{
    closed_ = true;
    SingleWindows::MarkClosed(this);
    QWidget::closeEvent(event);
}

void CCSlidersWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape alone closes here; a "w" that arrives by this way plays a note.
    const QByteArray key = event->text().toLatin1();
    if (!key.isEmpty() && uchar(key.front()) == 27)
        close();
    else
        Key_Piano_Module::PlayNoteON(key);
    event->ignore();
}

void CCSlidersWindow::paintEvent(QPaintEvent *)
{
    // The strips are filled with the same colour, so their edges do not show.
    QPainter(this).fillRect(rect(), kBack);
}
