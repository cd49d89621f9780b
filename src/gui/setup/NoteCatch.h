#pragma once
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "setup/SetupRangeLearning.h"

class KeyZoneClass;
class ZoneVelClass;

// The key-range learning window: the notes played on the instrument while it is open make the
// range (two notes a range, whichever first; the riff root note one note), the key strip can be
// dragged too, and only "OK" stores the range in the target the opener named. "Cancel", Escape
// or another window taking the focus (200 ms later) close it without a change.
class NoteCatchWindow : public QWidget
{
    Q_OBJECT
public:
    NoteCatchWindow();
    ~NoteCatchWindow() override;

    // context names the target ("Szone", "LZone", "S432", "S466", "S468", "S463"); channel and
    // index locate it; low and high are its current range.
    void ShowMe(const QString &context, qint64 channel, qint64 index, qint64 low, qint64 high);
    void SetValue(qint64 note);
    void CloseMe();

    const SetupRangeLearning::KeyCatch &State() const { return state_; }
    QLabel *StatUse() const { return statUse_; }
    KeyZoneClass *KeyZone() const { return keyZone_; }
    QPushButton *BevelButton1() const { return ok_; }
    QPushButton *BevelButton2() const { return cancel_; }
    QTimer *Timer1() { return &timer_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void activated();
    SetupRangeLearning::KeyCatch state_;
    QLabel *statUse_;
    KeyZoneClass *keyZone_;
    QPushButton *cancel_;
    QPushButton *ok_;
    QTimer timer_;
};

// The velocity-range learning window: the first velocity played is the low one, the second the
// high one; "OK" stores them as the zone's velocity range.
class VeloCatchWindow : public QWidget
{
    Q_OBJECT
public:
    VeloCatchWindow();
    ~VeloCatchWindow() override;

    void ShowMe(const QString &context, qint64 channel, qint64 index, qint64 low, qint64 high);
    void SetValue(qint64 velocity);
    void CloseMe();

    const SetupRangeLearning::VelocityCatch &State() const { return state_; }
    QLabel *StatUse() const { return statUse_; }
    QLabel *StatV() const { return statV_; }
    ZoneVelClass *VelZone() const { return velZone_; }
    QPushButton *BevelButton1() const { return ok_; }
    QPushButton *BevelButton2() const { return cancel_; }
    QTimer *Timer1() { return &timer_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void activated();
    QString typeX_;
    qint64 cIndex_ = 0;
    qint64 lIndex_ = 0;
    SetupRangeLearning::VelocityCatch state_;
    ZoneVelClass *velZone_;
    QLabel *statUse_;
    QLabel *statV_;
    QPushButton *cancel_;
    QPushButton *ok_;
    QTimer timer_;
};

// The single learning windows, created on first use; closing one ends it.
NoteCatchWindow &NoteCatch();
VeloCatchWindow &VeloCatch();
