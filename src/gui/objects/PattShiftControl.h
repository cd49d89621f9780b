#pragma once
#include <QByteArray>
#include <QWidget>
#include <array>
#include <functional>

#include "objects/PatternSteps.h"

class Button_Class;
class PatGridClass;
class QLabel;
class QLineEdit;
class QSlider;
class QTimer;
class QToolButton;
class SMSlidVClass;
class SliderGroupClass;
class SlidButClass;
class SlidLabClass;

// The step editor of the shift-pattern and velocity-pattern windows: 1 to 48 steps, each with a
// slider, a pair of arrows, a value label and a light; the pattern's length, the tools' step range,
// the value scale, chords, step functions, keys mode (played notes set the step under the pointer)
// and "Write", which stores the pattern through the write dialog. Nothing it changes reaches the
// instrument before "Write".
class PattShiftControl : public QWidget
{
    Q_OBJECT
public:
    explicit PattShiftControl(QWidget *parent = nullptr);
    ~PattShiftControl() override;

    static constexpr int kWriteAction = 4;
    static constexpr int kKeysButton = 5;

    qint64 PNX = 0;  // the ID of the pattern shown
    qint64 PatType = 0;  // 163 shift pattern, 164 velocity pattern, as the host window sets it
    QByteArray NameX;  // the pattern's name
    int PatLen = 48;
    PatternSteps::StepArray StepVal {};
    PatternSteps::StepArray CopyST {};
    int CurrentStep = 0;
    bool AcceptArpKey = false;
    int Ort = 0;
    int StepCur = 0;
    // What the host does once the write dialog has stored the pattern under an ID.
    std::function<void(qint64 id)> Written;

    void SetPattern(qint64 id, const QByteArray &body, const QByteArray &name);
    // The pattern as an object image: the name cut or NUL-padded to 20 bytes, then the body.
    QByteArray RenderPattern();
    void SetValue(int step, qint64 value);
    void CapStep(int step);
    void SetPatLen(int count);
    void SetPatType(qint64 kind);
    void SetByKey(int key);

    // The tools: the menu of a tool button at a screen position, and the two tool families.
    void BarAction(int kind, int x, int y);
    void BarAction(int kind) { BarAction(kind, 0, 0); }
    void ApplyChord(int chord);
    void ApplyFunction(int code);

    SliderGroupClass *PatSlid() const { return patSlid_; }
    SlidLabClass *PatLab() const { return patLab_; }
    PatGridClass *PatLed() const { return patLed_; }
    SlidButClass *ButUp() const { return butUp_; }
    SlidButClass *ButDn() const { return butDn_; }
    QLabel *StepNC() const { return stepNC_; }
    QLabel *StepVC() const { return stepVC_; }
    QLabel *StepsNum() const { return stepsNum_; }
    QLabel *Lab_Len() const { return labLen_; }
    QLabel *LabStep() const { return labStep_; }
    QLabel *Lab_toStep() const { return labToStep_; }
    QLabel *Lab_From() const { return labFrom_; }
    QLabel *Lab_To() const { return labTo_; }
    QLabel *StatN() const { return statN_; }
    QLineEdit *EditLEN() const { return editLen_; }
    QSlider *S_From() const { return sFrom_; }
    QSlider *S_To() const { return sTo_; }
    SMSlidVClass *ScrollL() const { return scrollL_; }
    SMSlidVClass *ScrollV() const { return scrollV_; }
    QToolButton *ArrowUp() const { return arrowUp_; }
    QToolButton *ArrowDown() const { return arrowDown_; }
    Button_Class *ButF(int i) const { return butF_[size_t(i)]; }
    QTimer *Timer1() const { return timer1_; }
    QTimer *Timer2() const { return timer2_; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void buildHeader();
    void arrowPress(int step, bool up);
    void repeatTick();
    void editLenChanged();
    void rangeChanged();
    void scaleChanged();
    void butFClick(int index);
    void showHeaderLabels(bool show);
    void writePattern();
    PatternSteps::Range range() const;

    SliderGroupClass *patSlid_ = nullptr;
    SlidLabClass *patLab_ = nullptr;
    PatGridClass *patLed_ = nullptr;
    QLabel *labStep_ = nullptr, *stepNC_ = nullptr;
    SlidButClass *butDn_ = nullptr, *butUp_ = nullptr;
    QTimer *timer1_ = nullptr;
    QLabel *stepVC_ = nullptr, *labLen_ = nullptr, *stepsNum_ = nullptr;
    QLineEdit *editLen_ = nullptr;
    QToolButton *arrowUp_ = nullptr, *arrowDown_ = nullptr;
    QSlider *sFrom_ = nullptr, *sTo_ = nullptr;
    QLabel *staticText3_ = nullptr, *labToStep_ = nullptr, *labFrom_ = nullptr, *labTo_ = nullptr;
    std::array<Button_Class *, 6> butF_ {};
    QLabel *statN_ = nullptr;
    QTimer *timer2_ = nullptr;
    SMSlidVClass *scrollL_ = nullptr, *scrollV_ = nullptr;
};
