#include "PattShiftControl.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include "PatGridClass.h"
#include "SlidButClass.h"
#include "SlidLabClass.h"
#include "SliderGroupClass.h"
#include "app/Notify.h"
#include "controls/Button_Class.h"
#include "controls/TextLength.h"
#include "controls/WidgetPlacement.h"
#include "objects/PattShiftPlaces.h"
#include "params/SMSlidVClass.h"

namespace {

constexpr const PattShiftPlaces::ShiftEditor &kPlaces = PattShiftPlaces::kShiftEditor;

QLabel *label(QWidget *parent, const QString &text, const WidgetPlace &at, const char *family, int points,
    const char *colour, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *l = new QLabel(text, parent);
    Place(*l, at);
    QFont f = family ? QFont(QString::fromLatin1(family)) : parent->font();
    // The layout counts a point as one pixel, as on the screens it was drawn for.
    f.setPixelSize(points);
    l->setFont(f);
    l->setAlignment(align);
    l->setStyleSheet(QStringLiteral("color: #%1; background: transparent;").arg(QLatin1String(colour)));
    return l;
}

QSlider *stepSlider(QWidget *parent, const WidgetPlace &at, int value)
{
    auto *s = new QSlider(Qt::Horizontal, parent);
    Place(*s, at);
    s->setRange(1, PatternSteps::kMaxSteps);
    s->setValue(value);
    s->setSingleStep(1);
    s->setPageStep(1);
    s->setTracking(true);
    s->setTickPosition(QSlider::NoTicks);
    return s;
}

}  // namespace

PattShiftControl::PattShiftControl(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PattShiftControl"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    resize(1041, 386);
    build();
    // Keys played on the instrument set the step under the pointer, in the shift editor's keys mode.
    connect(&NOTIFY(), &Notify::shiftPatternKey, this, [this](int key) {
        if (AcceptArpKey && PatType == 163)
            SetByKey(key);
    });
    PatLen = PatternSteps::kMaxSteps;
}

PattShiftControl::~PattShiftControl() = default;

void PattShiftControl::build()
{
    patSlid_ = new SliderGroupClass(this);
    patSlid_->setObjectName(QStringLiteral("PatSlid"));
    Place(*patSlid_, kPlaces.sliders);
    patSlid_->Initialize();
    connect(patSlid_, &SliderGroupClass::ValueChanged, this, [this](int step, qint64 value) {
        SetValue(step, value);
        CapStep(step);
    });
    connect(patSlid_, &SliderGroupClass::MouseMoveAct, this, [this](int step) {
        CurrentStep = step;
        CapStep(step);
    });

    patLab_ = new SlidLabClass(this);
    patLab_->setObjectName(QStringLiteral("PatLab"));
    Place(*patLab_, kPlaces.stepCaptions);

    patLed_ = new PatGridClass(this);
    patLed_->setObjectName(QStringLiteral("PatLed"));
    Place(*patLed_, kPlaces.stepLeds);
    connect(patLed_, &PatGridClass::Click, this, [this](int, int step) {
        SetValue(step, patSlid_->Min - 1);
        CapStep(step);
    });

    labStep_ = label(this, QStringLiteral("Step No."), kPlaces.stepCaption, "Arial", 11, "DADADA",
        Qt::AlignRight | Qt::AlignVCenter);
    stepNC_ = label(this, QStringLiteral("-"), kPlaces.stepNumber, "Arial", 11, "DADADA");

    butDn_ = new SlidButClass(this);
    butDn_->setObjectName(QStringLiteral("ButDn"));
    butDn_->Orient = 1;
    Place(*butDn_, kPlaces.arrowDown);
    butUp_ = new SlidButClass(this);
    butUp_->setObjectName(QStringLiteral("ButUp"));
    Place(*butUp_, kPlaces.arrowUp);
    connect(butUp_, &SlidButClass::Click, this, [this](int step) { arrowPress(step, true); });
    connect(butDn_, &SlidButClass::Click, this, [this](int step) { arrowPress(step, false); });
    connect(butUp_, &SlidButClass::MouseUpAct, this, [this] { timer1_->stop(); });
    connect(butDn_, &SlidButClass::MouseUpAct, this, [this] { timer1_->stop(); });

    timer1_ = new QTimer(this);
    timer1_->setInterval(300);
    connect(timer1_, &QTimer::timeout, this, &PattShiftControl::repeatTick);

    buildHeader();
}

void PattShiftControl::buildHeader()
{
    stepVC_ = label(this, QStringLiteral("-"), kPlaces.stepValue, "Arial", 11, "DADADA");
    labLen_ = label(this, QStringLiteral("Length:"), kPlaces.lengthCaption, "Arial", 11, "DADADA");
    stepsNum_ = label(this, QStringLiteral("1"), kPlaces.length, "Arial", 11, "F4F4F4");
    stepsNum_->installEventFilter(this);

    editLen_ = new QLineEdit(this);
    editLen_->setObjectName(QStringLiteral("EditLEN"));
    Place(*editLen_, kPlaces.lengthEdit);
    TakeAnyLength(*editLen_);
    editLen_->setFrame(false);
    editLen_->setAttribute(Qt::WA_MacShowFocusRect, false);
    editLen_->setStyleSheet(QStringLiteral("color: #DADADA; background: #000000; font-size: 11px;"));
    editLen_->installEventFilter(this);
    connect(editLen_, &QLineEdit::textChanged, this, &PattShiftControl::editLenChanged);

    auto *arrows = new QWidget(this);
    arrows->setObjectName(QStringLiteral("LittleArrows1"));
    Place(*arrows, kPlaces.octaveArrows);
    // The arrows paint their own face whole, the row between the two buttons too.
    arrows->setBackgroundRole(QPalette::Button);
    arrows->setAutoFillBackground(true);
    arrowUp_ = new QToolButton(arrows);
    arrowUp_->setArrowType(Qt::UpArrow);
    Place(*arrowUp_, kPlaces.octaveUp);
    arrowDown_ = new QToolButton(arrows);
    arrowDown_->setArrowType(Qt::DownArrow);
    Place(*arrowDown_, kPlaces.octaveDown);
    for (QToolButton *b : { arrowUp_, arrowDown_ })
        b->setFocusPolicy(Qt::NoFocus);
    connect(arrowUp_, &QToolButton::clicked, this, [this] { ApplyFunction(PatternSteps::kOctaveUp); });
    connect(arrowDown_, &QToolButton::clicked, this, [this] { ApplyFunction(PatternSteps::kOctaveDown); });

    sFrom_ = stepSlider(this, kPlaces.fromSlider, 1);
    sTo_ = stepSlider(this, kPlaces.toSlider, PatternSteps::kMaxSteps);
    staticText3_ = label(this, QStringLiteral("From Step"), kPlaces.fromCaption, nullptr, 11, "C0C0C0");
    labToStep_ = label(this, QStringLiteral("To Step"), kPlaces.toCaption, nullptr, 11, "C0C0C0");
    labFrom_ = label(this, QStringLiteral("1"), kPlaces.fromValue, nullptr, 10, "E0E0E0", Qt::AlignCenter);
    labTo_ = label(this, QStringLiteral("48"), kPlaces.toValue, nullptr, 10, "E0E0E0", Qt::AlignCenter);
    connect(sFrom_, &QSlider::valueChanged, this, &PattShiftControl::rangeChanged);
    connect(sTo_, &QSlider::valueChanged, this, &PattShiftControl::rangeChanged);

    static const char *const kCaptions[] = { " Mode", "Chords", "Functions", "File", "Write", "Keys" };
    for (int i = 0; i < 6; ++i) {
        Button_Class *b = Button_Class::Make(
            this, QString::fromLatin1(kCaptions[i]), RectOf(kPlaces.modeButtons[i]), 0, 10, Qt::white);
        b->setFocusPolicy(Qt::NoFocus);
        b->setVisible(i != 3);
        connect(b, &Button_Class::Click, this, [this, i] { butFClick(i); });
        butF_[size_t(i)] = b;
    }

    statN_ = label(this, QStringLiteral("Mouse over a step and press keys on the Vyx."), kPlaces.keysStatus,
        nullptr, 11, "E5E5E5");
    statN_->hide();
    timer2_ = new QTimer(this);
    timer2_->setInterval(3000);
    timer2_->setSingleShot(true);
    connect(timer2_, &QTimer::timeout, this, [this] {
        showHeaderLabels(true);
        statN_->hide();
    });

    scrollL_ = new SMSlidVClass(this);
    scrollL_->setObjectName(QStringLiteral("ScrollL"));
    scrollL_->CntType = 1;
    Place(*scrollL_, kPlaces.lengthScroll);
    scrollL_->SetMinMax(1, 24);
    scrollL_->setValue(1);
    connect(scrollL_, &SMSlidVClass::Change, this, [this](qint64 v) { SetPatLen(int(v)); });

    scrollV_ = new SMSlidVClass(this);
    scrollV_->setObjectName(QStringLiteral("ScrollV"));
    Place(*scrollV_, kPlaces.scaleScroll);
    scrollV_->SetMinMax(1, 11);
    scrollV_->setValue(11);
    connect(scrollV_, &SMSlidVClass::Change, this, &PattShiftControl::scaleChanged);
}

void PattShiftControl::SetPattern(qint64 id, const QByteArray &body, const QByteArray &name)
{
    // An empty ID, or a body the steps cannot hold, changes nothing: the steps, the name and the
    // ID a write offers stay those of the pattern loaded before.
    PatternSteps::Body read;
    if (PatternSteps::ReadBody(body, read) != PatternSteps::BodyRead::Ok)
        return;
    PNX = id;
    NameX = name;
    SetPatLen(read.count);
    for (int i = 0; i < read.count; ++i)
        SetValue(i, read.values[size_t(i)]);
}

QByteArray PattShiftControl::RenderPattern()
{
    return PatternSteps::WriteImage(NameX, StepVal, PatLen);
}

void PattShiftControl::SetValue(int step, qint64 value)
{
    if (step < 0 || step >= PatternSteps::kMaxSteps)
        return;
    StepVal[size_t(step)] = value;
    if (value >= patSlid_->Min) {
        if (patLed_->xValue[0][size_t(step)] == 0)
            patLed_->SetValue(0, step, 1);
    } else {
        patLed_->SetValue(0, step, 0);
    }
    patLab_->SetCaption(step, PatternSteps::LabelText(value, patSlid_->Min));
    patSlid_->SetValue(step, value);
}

void PattShiftControl::CapStep(int step)
{
    if (step < 0 || step >= PatternSteps::kMaxSteps)
        return;
    stepNC_->setText(QString::number(step + 1));
    stepVC_->setText(PatternSteps::ValueCaption(StepVal[size_t(step)], patSlid_->Min));
}

void PattShiftControl::SetPatLen(int count)
{
    count = std::clamp(count, 1, PatternSteps::kMaxSteps);
    PatLen = count;
    patSlid_->ChangeCols(count);
    patLed_->ChangeCols(count);
    butDn_->ChangeCols(count);
    butUp_->ChangeCols(count);
    patLab_->ChangeCols(count);
    stepsNum_->setText(QString::number(count));
    {
        const QSignalBlocker quietFrom(sFrom_), quietTo(sTo_);
        sFrom_->setMaximum(count);
        sTo_->setMaximum(count);
        sFrom_->setValue(1);
        sTo_->setValue(count);
    }
    rangeChanged();
    if (!editLen_->isHidden()) {
        const QSignalBlocker quiet(editLen_);
        editLen_->setText(stepsNum_->text());
    }
}

void PattShiftControl::SetPatType(qint64 kind)
{
    PatType = kind;
    if (kind == 164) {
        butF_[1]->hide();
        butF_[5]->hide();
        butF_[4]->move(butF_[1]->x(), butF_[4]->y());
    }
}

void PattShiftControl::SetByKey(int key)
{
    SetValue(CurrentStep, PatternSteps::KeyValue(key));
    stepVC_->setText(QString::number(StepVal[size_t(CurrentStep)]));
}

PatternSteps::Range PattShiftControl::range() const
{
    return { patSlid_->X_From, patSlid_->X_To, patSlid_->Min, patSlid_->Max };
}

void PattShiftControl::arrowPress(int step, bool up)
{
    if (step >= 0 && step < PatternSteps::kMaxSteps) {
        const qint64 v = StepVal[size_t(step)];
        if (up && v < patSlid_->Max)
            SetValue(step, v + 1);
        else if (!up && patSlid_->Min < v)
            SetValue(step, v - 1);
    }
    Ort = up ? 0 : 1;
    StepCur = step;
    CapStep(step);
    timer1_->start();
}

void PattShiftControl::repeatTick()
{
    if (StepCur < 0 || StepCur >= PatternSteps::kMaxSteps)
        return;
    const qint64 v = StepVal[size_t(StepCur)];
    if (Ort == 0 && v < patSlid_->Max)
        SetValue(StepCur, v + 1);
    else if (Ort != 0 && patSlid_->Min < v)
        SetValue(StepCur, v - 1);
    CapStep(StepCur);
}

void PattShiftControl::editLenChanged()
{
    const PatternSteps::LengthEntry entry = PatternSteps::ReadLength(editLen_->text());
    if (entry.corrected) {
        const QSignalBlocker quiet(editLen_);
        editLen_->setText(*entry.corrected);
    }
    if (entry.length)
        SetPatLen(*entry.length);
}

void PattShiftControl::rangeChanged()
{
    labFrom_->setText(QString::number(sFrom_->value()));
    labTo_->setText(QString::number(sTo_->value()));
    patSlid_->SetToFrom(sFrom_->value() - 1, sTo_->value() - 1);
}

void PattShiftControl::scaleChanged()
{
    const qint64 a = PatternSteps::ScaleBound(scrollV_->Value());
    patSlid_->Min = -a;
    patSlid_->Max = a;
    patSlid_->Initialize();
    patSlid_->PaintMe();
}

void PattShiftControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The resize Qt sends as the editor is first shown (no earlier size) is none: the sliders
    // keep the form's height until the editor is resized.
    if (!event->oldSize().isValid())
        return;
    patSlid_->resize(patSlid_->width(), std::max(height() - 101, 1));
    patSlid_->Resized();
    patSlid_->PaintMe();
    butDn_->move(butDn_->x(), patSlid_->y() + patSlid_->height() + 1);
    patLab_->move(patLab_->x(), butDn_->y() + 10);
}

bool PattShiftControl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == stepsNum_) {
        if (event->type() == QEvent::MouseButtonPress)
            return true;
        if (event->type() == QEvent::MouseButtonRelease) {
            editLen_->move(stepsNum_->pos());
            // A field left behind by a length set another way takes the count again as its
            // handler does when typed, so the range and the length follow what the field shows.
            editLen_->setText(stepsNum_->text());
            // Made after the count, the field lies in front of it, and behind the controls made
            // after it (the key-entry hint among them).
            editLen_->show();
            return true;
        }
    } else if (watched == editLen_ && event->type() == QEvent::FocusOut) {
        editLen_->hide();
    }
    return QWidget::eventFilter(watched, event);
}
