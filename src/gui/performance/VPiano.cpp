/*
 * Turns mouse work on a drawn keyboard, two strips and a sustain button into MIDI on the shared
 * piano channel, and paints notes announced through NOTIFY() back onto the keys. Channel,
 * velocity, sustain and chord live in other modules, so showing or activating the window reads
 * their labels afresh; the octave offset is kept here. The channel, velocity and octave labels
 * share one hidden slider: the event filter sees the release on a label, OpenValueSlider picks the
 * target through Adj, and Slid_ValueChanged writes to it. Closing hides the window, and hideEvent
 * then marks it closed.
 */
#include "VPiano.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QWheelEvent>

#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "app/Notify.h"
#include "app/ViewRegistry.h"
#include "controls/AppView.h"
#include "controls/Button_Class.h"
#include "controls/ControlInput.h"
#include "controls/LabelClass.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "midi/MIDI_Module.h"
#include "performance/ChordClass.h"
#include "performance/GrandPiano_Class.h"
#include "performance/Key_Piano_Module.h"
#include "performance/ParameterP.h"
#include "performance/PerformanceMenus.h"
#include "performance/TransWin.h"
#include "performance/VPianoNotes.h"
#include "shell/Win_Manage_Module.h"

namespace {

const QColor kBack(0x0B, 0x13, 0x1A);

// clang-format off
// Where the window puts its widgets (the two wheels size themselves and are only moved).
struct PianoPlaces
{
    WidgetPlace keyboard, channel, velocity, transparency, chordCaption, chord, octave, volume, sustain;
};
// The x positions to the right of the keyboard hold until the first user resize. From then on
// ResizeMe sets them, and this table still decides tops, heights and the keyboard's left edge.
constexpr PianoPlaces kPlaces{
    .keyboard =     {.left = 70, .top = 8, .width = 639, .height = 108},
    .channel =      {.left = 719, .top = 29, .width = 40, .height = 13},
    .velocity =     {.left = 719, .top = 48, .width = 46, .height = 13},
    .transparency = {.left = 783, .top = 7, .width = 17, .height = 18},
    .chordCaption = {.left = 724, .top = 83, .width = 69, .height = 13},
    .chord =        {.left = 719, .top = 99, .width = 74, .height = 16},
    .octave =       {.left = 719, .top = 65, .width = 53, .height = 13},
    .volume =       {.left = 805, .top = 21, .width = 30, .height = 82},
    .sustain =      {.left = 718, .top = 6, .width = 53, .height = 20},
};
// clang-format on

QLabel *valueLabel(QWidget *parent, const WidgetPlace &at, const QString &help)
{
    // The text is a placeholder: the constructor writes the octave label and showLabels() the
    // other two.
    auto *label = new QLabel(QStringLiteral("Ch"), parent);
    Place(*label, at);
    QFont f = label->font();
    f.setPixelSize(12);
    label->setFont(f);
    label->setStyleSheet(QStringLiteral("color: #A6A6FF"));
    label->setToolTip(help);
    return label;
}

int channel()
{
    // Zero-based, so it can be added straight to a status byte: channel index 2 turns 0xB0 into
    // 0xB2. Texts for the user add 1.
    return int(Key_Piano_Module::MIDI_CH);
}

QString chordName()
{
    return ChordClass::ChordName(ChordClass::Player().ChordNo);
}

}  // namespace

VPianoWindow::VPianoWindow()
    : QWidget(
        nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("VPiano"));
    setWindowTitle(QStringLiteral("Piano"));
    resize(841, 120);
    setMinimumSize(200, 120);
    // Minimum and maximum height are both 120, so the user can change the width alone.
    setMaximumSize(1480, 120);
    // Everything below reaches for widgets, and the registered view and the notifications use them
    // too, so they must exist first.
    build();
    // Opening: the keyboard starts at octave 3.
    Transp = 36;
    // 36 / 12 gives " Oct + 3". The text is written directly because the slider has not been given
    // the octave yet.
    labOct_->setText(QStringLiteral(" Oct + ") + QString::number(Transp / 12));
    cTrans_->setVisible(MacModule::MACX);

    ViewRegistry::Register<Key_Piano_Module::SustainButtonView>(*this);
    // Passing this as the context object makes Qt drop the connection with the window, so the
    // lambda cannot run on a destroyed one.
    connect(&NOTIFY(), &Notify::virtualPianoKey, this,
        [this](int key, bool down) { down ? NoteON(key) : NoteOFF(key); });
    // Wheel 0 is the modulation strip; every other number goes to the pitch strip.
    connect(&NOTIFY(), &Notify::virtualPianoWheel, this,
        [this](int wheel, int value) { (wheel == 0 ? slidMd_ : slidWh_)->SetValue(value); });
}

void VPianoWindow::SetSustainButton(bool on)
{
    // Shows the state without touching SUS_ON; switching and sending belong to SusBut_Click.
    susBut_->SetValue(on);
}

VPianoWindow::~VPianoWindow()
{
    // Withdrawn here so that the registry does not keep a pointer to a destroyed window.
    ViewRegistry::Withdraw<Key_Piano_Module::SustainButtonView>(*this);
    SingleWindows::MarkClosed(this);
}

void VPianoWindow::build()
{
    grandP_ = new GrandPiano_Class(this);
    Place(*grandP_, kPlaces.keyboard);
    grandP_->DragMe = true;
    connect(grandP_, &GrandPiano_Class::Key_ON, this, &VPianoWindow::GrandP_Key_ON);
    connect(grandP_, &GrandPiano_Class::Key_OFF, this, &VPianoWindow::GrandP_Key_OFF);

    slidMd_ = new ParameterP(ParameterP::kModulation, 0, 127, this);
    slidMd_->setObjectName(QStringLiteral("SlidMd"));
    slidMd_->move(37, 10);
    connect(slidMd_, &ParameterP::ValueChanged, this, &VPianoWindow::SlidMd_ValueChanged);
    slidWh_ = new ParameterP(ParameterP::kPitch, 0, 127, this);
    slidWh_->setObjectName(QStringLiteral("SlidWh"));
    slidWh_->move(10, 10);
    connect(slidWh_, &ParameterP::ValueChanged, this, &VPianoWindow::SlidWh_ValueChanged);
    // Pitch alone listens for the mouse-up, because it springs back to the centre; modulation
    // stays where it was left.
    connect(slidWh_, &ParameterP::MouseUp, this, &VPianoWindow::SlidWh_MouseUp);

    midiBox_ = valueLabel(this, kPlaces.channel, QStringLiteral("MIDI Channel"));
    labVol_ = valueLabel(this, kPlaces.velocity, QStringLiteral("Piano Note Velocity"));

    cTrans_ = new QWidget(this);
    Place(*cTrans_, kPlaces.transparency);
    cTrans_->setToolTip(QStringLiteral("Window Transparency"));

    labChor1_ = new QLabel(QStringLiteral("Play Chord:"), this);
    Place(*labChor1_, kPlaces.chordCaption);
    QFont small = labChor1_->font();
    small.setPixelSize(11);
    labChor1_->setFont(small);
    labChor1_->setStyleSheet(QStringLiteral("color: #C0C0C0"));

    labChord_ = new LabelClass(this);
    Place(*labChord_, kPlaces.chord);
    labChord_->TextColor = QColor(0xFF, 0xFF, 0xFF);
    labChord_->BackColor = QColor(0, 0, 0);
    labChord_->FontSize = 10;
    labChord_->Centered = true;
    labChord_->setCaption(QStringLiteral("NONE"));
    connect(labChord_, &LabelClass::Click, this, &VPianoWindow::LabChord_Click);

    labOct_ = valueLabel(this, kPlaces.octave, QString());

    slid_ = new QSlider(Qt::Vertical, this);
    Place(*slid_, kPlaces.volume);
    slid_->hide();
    slid_->setRange(0, 100);
    slid_->setValue(0);
    slid_->setSingleStep(1);
    slid_->setPageStep(20);
    // With tracking on, the target follows the handle during the drag and not just at its end.
    slid_->setTracking(true);
    slid_->setTickPosition(QSlider::NoTicks);
    // Connected after the range and start value are set, so that setup does not reach
    // Slid_ValueChanged.
    connect(slid_, &QSlider::valueChanged, this, &VPianoWindow::Slid_ValueChanged);

    susBut_ = new Button_Class(this);
    Place(*susBut_, kPlaces.sustain);
    susBut_->Caption = QStringLiteral("SUSTAIN");
    susBut_->TextColor = QColor(0xE5, 0xE5, 0xE5);
    susBut_->FontSize = 9;
    susBut_->RC = 21;
    susBut_->GC = 32;
    susBut_->BC = 33;
    susBut_->Style = 100;
    connect(susBut_, &Button_Class::Click, this, &VPianoWindow::SusBut_Click);

    // The labels are watched for clicks, the channel label also for the wheel, the transparency
    // spot for presses and the slider for the pointer leaving it.
    for (QWidget *w : { static_cast<QWidget *>(midiBox_), static_cast<QWidget *>(labVol_),
             static_cast<QWidget *>(labOct_), cTrans_, static_cast<QWidget *>(slid_) })
        w->installEventFilter(this);
}

void VPianoWindow::ResizeMe()
{
    // The keyboard takes all but 146 pixels of the width, and the rest is placed from its new
    // right edge, so it must be resized first. At width 841 it becomes 695 wide, r is 70 + 695 =
    // 765, the labels go to x 771 and the slider to 819.
    grandP_->resize(width() - 146, grandP_->height());
    const int r = grandP_->x() + grandP_->width();
    cTrans_->move(r + 50, cTrans_->y());
    for (QWidget *w : { static_cast<QWidget *>(midiBox_), static_cast<QWidget *>(labOct_),
             static_cast<QWidget *>(labVol_) })
        w->move(r + 6, w->y());
    slid_->move(r + 54, slid_->y());
    for (QWidget *w : { static_cast<QWidget *>(labChor1_), static_cast<QWidget *>(labChord_),
             static_cast<QWidget *>(susBut_) })
        w->move(r + 6, w->y());
}

void VPianoWindow::NoteON(qint64 note)
{
    // Reverses the offset of GrandP_Key_ON: with Transp 36, note 60 is drawn on key 24.
    grandP_->Paint_KeyDN(note - Transp);
}

void VPianoWindow::NoteOFF(qint64 note)
{
    grandP_->Paint_KeyUP(note - Transp);
}

void VPianoWindow::GrandP_Key_ON(int k)
{
    const qint64 note = k + Transp;
    // The key goes along with the note so that the release can be found by key alone, even if
    // Transp has moved by then.
    VPianoNotes::Press(k, note);
    grandP_->SetParamerStat(QStringLiteral("Play Chn: %1 Key: %2 Vel: %3")
                                .arg(channel() + 1)
                                .arg(Key_Piano_Module::KEYLIST(note))
                                .arg(Declaration_Module::MIDIVolume));
}

void VPianoWindow::GrandP_Key_OFF(int k)
{
    // The release ends what the press sent, whatever changed in between.
    VPianoNotes::Release(k);
}

void VPianoWindow::SlidMd_ValueChanged()
{
    grandP_->SetParamerStat(QStringLiteral("Modulation: ") + QString::number(slidMd_->Value));
    // Controller 1 is the modulation wheel.
    MIDI_Module::Send_CC(false, 0xB0 + channel(), 0x01, int(slidMd_->Value));
}

void VPianoWindow::SlidWh_ValueChanged()
{
    grandP_->SetParamerStat(QStringLiteral("Pitch: ") + QString::number(slidWh_->Value));
    // A pitch bend message carries its low seven bits first. They stay 0 and the strip gives the
    // high seven, so 64 means 64 * 128 = 8192, the centre.
    MIDI_Module::Send_CC(false, 0xE0 + channel(), 0x00, int(slidWh_->Value));
}

void VPianoWindow::SlidWh_MouseUp()
{
    slidWh_->SetValue(64);
    // Sent explicitly, so the return to the centre does not depend on SetValue raising
    // ValueChanged.
    MIDI_Module::Send_CC(false, 0xE0 + channel(), 0x00, 0x40);
}

void VPianoWindow::OpenValueSlider(int adj)
{
    // Cleared first, so the re-ranging below writes into no target.
    Adj = 0;
    slid_->setMinimum(0);
    // Lowering the maximum can clamp the old value and emit it: after velocity 100, opening the
    // octave range gives 6, which with Adj still 2 would become the velocity. Channels run 0 to 15
    // and octaves 0 to 6.
    slid_->setMaximum(adj == 1 ? 15 : adj == 2 ? 127 : 6);
    slid_->setValue(int(adj == 1 ? Key_Piano_Module::MIDI_CH
            : adj == 2           ? Declaration_Module::MIDIVolume
                                 : Transp / 12));
    // Set after the current value is in place, so that opening the slider does not count as a
    // change.
    Adj = adj;
    slid_->setVisible(true);
}

void VPianoWindow::Slid_ValueChanged(int value)
{
    switch (Adj) {
    case 1:
        Key_Piano_Module::MIDI_CH = value;
        midiBox_->setText(QStringLiteral("Chn. ") + QString::number(value + 1));
        break;
    case 2:
        Declaration_Module::MIDIVolume = value;
        labVol_->setText(QStringLiteral("Vel.") + QString::number(value));
        break;
    case 3:
        // Whole octaves in semitones: 4 becomes 48. Keys pressed from now on use the new offset.
        Transp = qint64(value) * 12;
        labOct_->setText(QStringLiteral(" Oct + ") + QString::number(value));
        break;
    default:
        break;
    }
}

void VPianoWindow::MIDIbox_MouseWheel(int dy)
{
    const qint64 c = Key_Piano_Module::MIDI_CH + ControlInput::WheelStepDown(dy);
    // A step past either end is dropped, not wrapped: from 15 a step up would give 16, and the
    // channel stays.
    if (c == Key_Piano_Module::MIDI_CH || c < 0 || c > 15)
        return;
    Key_Piano_Module::MIDI_CH = c;
    midiBox_->setText(QStringLiteral("Chn. ") + QString::number(c + 1));
}

void VPianoWindow::LabChord_Click()
{
    // The menu opens at the lower left corner of the chord label, in screen coordinates.
    const QPoint at = mapToGlobal(QPoint(labChord_->x(), labChord_->y() + labChord_->height()));
    if (PerformanceMenus::PopMe(ChordClass::Player(), at.x(), at.y()) == PerformanceMenus::kNoChoice)
        return;
    labChord_->setCaption(chordName());
}

void VPianoWindow::SusBut_Click()
{
    // Flipped first, because the message and the button both take the new state. Controller 0x40
    // is the sustain pedal, with 0x7F for down and 0 for up.
    Key_Piano_Module::SUS_ON = !Key_Piano_Module::SUS_ON;
    MIDI_Module::Send_CC(false, 0xB0 + channel(), 0x40, Key_Piano_Module::SUS_ON ? 0x7F : 0x00);
    susBut_->SetValue(Key_Piano_Module::SUS_ON);
}

void VPianoWindow::CTrans_MouseDown()
{
    TransWin::Instance().ShowMe(this, kTransparencySlot);
}

bool VPianoWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The same numbers as Adj; 0 stands for a widget that opens no value slider.
    const int adj = watched == midiBox_ ? 1 : watched == labVol_ ? 2 : watched == labOct_ ? 3 : 0;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (watched == cTrans_) {
            CTrans_MouseDown();
            return false;
        }
        // Taken, so that the label receives the mouse-up.
        return adj > 0;
    case QEvent::MouseButtonRelease:
        if (adj > 0) {
            OpenValueSlider(adj);
            return true;
        }
        break;
    case QEvent::Wheel:
        if (watched == midiBox_) {
            // The framework counted scrolling down as a positive delta.
            MIDIbox_MouseWheel(-static_cast<QWheelEvent *>(event)->angleDelta().y());
            return false;
        }
        break;
    case QEvent::Leave:
        if (watched == slid_) {
            slid_->hide();
            // Hands the focus back from the slider, so that typed keys reach keyPressEvent again.
            setFocus();
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void VPianoWindow::showLabels()
{
    // These values are shared and may have changed while the window was in the background. The
    // octave text is written wherever this code sets Transp, so it is left out.
    labVol_->setText(QStringLiteral("Vel.") + QString::number(Declaration_Module::MIDIVolume));
    midiBox_->setText(QStringLiteral("Chn. ") + QString::number(channel() + 1));
    labChord_->setCaption(chordName());
}

void VPianoWindow::Event_Activate()
{
    // One opening can come through here twice, from showEvent and from changeEvent.
    showLabels();
    SingleWindows::MarkOpen(this);
    setFocus();
}

void VPianoWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Qt sends this event for losing activation as well, hence the second test.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

void VPianoWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Shown is as good as activated: the labels are fresh and incoming notes light the keys.
    Event_Activate();
}

void VPianoWindow::hideEvent(QHideEvent *event)
{
    // Minimised (the window system hides it), the piano is still open: incoming notes light its
    // keys and the computer keyboard's sustain shows on its button. Hidden by the editor (closed,
    // Escape), it is closed until shown again.
    if (!event->spontaneous())
        SingleWindows::MarkClosed(this);
    QWidget::hideEvent(event);
}

void VPianoWindow::closeEvent(QCloseEvent *event)
{
    // While the application quits the close must be accepted; an ignored one would count as a
    // refusal.
    if (AppView::current().Quitting()) {
        event->accept();
        return;
    }
    // Closing only hides: the octave, the strips and the chord stay for the next showing.
    hide();
    event->ignore();
}

void VPianoWindow::keyPressEvent(QKeyEvent *event)
{
    const QByteArray key = event->text().toLatin1();
    // Without uchar, a Latin-1 letter such as 0xE9 would be -23 where char is signed, and be
    // dropped below as a control character. Keys without text give 0.
    const int c = key.isEmpty() ? 0 : uchar(key.front());
    if (c == 27) {
        // Goes through closeEvent, so Escape hides the window just as its close button does.
        close();
        return;
    }
    if (c < 32) {
        event->ignore();
        return;
    }
    Key_Piano_Module::PlayNoteON(key);
}

void VPianoWindow::resizeEvent(QResizeEvent *event)
{
    // The first resize event carries an invalid old size, which is how the opening is told apart
    // below.
    QWidget::resizeEvent(event);
    // The window opens with its designed layout; the rule applies to the user's resizing.
    if (event->oldSize().isValid() && event->oldSize() != event->size())
        ResizeMe();
}

void VPianoWindow::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), kBack);
}
