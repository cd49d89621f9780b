#pragma once
#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "FlaggedWindow.h"

#include "setup/SetupRangeLearning.h"

class KeyZoneClass;
class ZoneVelClass;

// What the two range learning windows share: a small borderless window centred on the screen
// that takes the played notes while it counts as open (from its activation to its close), with
// "Cancel" and "OK" (OK stores, then closes). Escape, Command-W or another window taking the focus
// (200 ms later) close it without a change; other keys play notes.
class LearningWindow : public FlaggedWindow
{
    Q_OBJECT
public:
    QLabel *StatUse() const { return statUse_; }
    QPushButton *BevelButton1() const { return ok_; }
    QPushButton *BevelButton2() const { return cancel_; }
    QTimer *Timer1() { return &timer_; }

    // Stores the learnt range in its target.
    virtual void CloseMe() = 0;

protected:
    LearningWindow(const char *name, const QSize &size, const QColor &background);
    // The window's buttons at their places.
    void placeButtons(const QRect &cancel, const QRect &ok);
    QLabel *label(const QString &text, const QRect &place, const char *colour = "#FFFFFF");
    void present();

    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

    QLabel *statUse_ = nullptr;

private:
    QPushButton *cancel_ = nullptr;
    QPushButton *ok_ = nullptr;
    QTimer timer_;
};

// The key-range learning window: the notes played on the instrument while it is open make the
// range (two notes a range, whichever first; the riff root note one note), the key strip can be
// dragged too, and only "OK" stores the range in the target the opener named.
class NoteCatchWindow : public LearningWindow
{
    Q_OBJECT
public:
    NoteCatchWindow();
    // Installs the layer window's way to it (LAYRWindow::LearnKeyRange).
    static void Install();

    // context names the target ("Szone", "LZone", "S432", "S466", "S468", "S463"); channel and
    // index locate it; low and high are its current range.
    void ShowMe(const QString &context, qint64 channel, qint64 index, qint64 low, qint64 high);
    void SetValue(qint64 note);
    void CloseMe() override;

    const SetupRangeLearning::KeyCatch &State() const { return state_; }
    KeyZoneClass *KeyZone() const { return keyZone_; }

private:
    SetupRangeLearning::KeyCatch state_;
    KeyZoneClass *keyZone_;
};

// The velocity-range learning window: the first velocity played is the low one, the second the
// high one; "OK" stores them as the zone's velocity range.
class VeloCatchWindow : public LearningWindow
{
    Q_OBJECT
public:
    VeloCatchWindow();

    void ShowMe(const QString &context, qint64 channel, qint64 index, qint64 low, qint64 high);
    void SetValue(qint64 velocity);
    void CloseMe() override;

    const SetupRangeLearning::VelocityCatch &State() const { return state_; }
    QLabel *StatV() const { return statV_; }
    ZoneVelClass *VelZone() const { return velZone_; }

private:
    QString typeX_;
    qint64 cIndex_ = 0;
    qint64 lIndex_ = 0;
    SetupRangeLearning::VelocityCatch state_;
    ZoneVelClass *velZone_;
    QLabel *statV_;
};

// The single learning windows, created on first use; closing one ends it.
NoteCatchWindow &NoteCatch();
VeloCatchWindow &VeloCatch();
