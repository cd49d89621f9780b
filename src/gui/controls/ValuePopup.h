#pragma once
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "ValueCombo.h"
#include "params/ValueListBuilders.h"

// The small borderless window of a value picker: one ValueCombo filling it. It opens with the
// list built for one control, hides on Return, Enter, Escape or when it stops being the active
// window, and 100 ms after it closed brings the window it was opened for back to the front. It
// ends, giving nothing, when the window it stands over closes or goes. A value the owner refuses
// while the entry is open is told once the window is back, if no later value of the entry was
// taken: a message in the middle of the typing would take the keys that follow.
// Two live for the whole run: CntCnt for the canvas controls, Cnt_POP for the drawn controls.
class ValuePopup : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kReturnDelayMs = 100;

    explicit ValuePopup(QWidget *parent = nullptr);

    static ValuePopup &CntCnt();
    static ValuePopup &Cnt_POP();

    ValueCombo *Combo() { return combo_; }
    QTimer *Timer1() { return &timer_; }

    // Shows the list at the given screen rectangle with the combo focused and empty. `putValue` is
    // the owner's setter; `opener` comes back to the front after the picker closed; the picker
    // stands over `over`'s window (the opener's when none is given). An empty-handed opening (the
    // owner had no list) shows nothing and leaves the window in place.
    bool open(bool built, const ValueList &list, std::function<void(qint64)> putValue, const QRect &place,
        QWidget *opener, QWidget *over = nullptr);

    // Opens the picker of a drawn editor-page control (Cnt_POP) with its top-left corner at the
    // mouse pointer: the list its domain type chooses, the width its kind gives. An LED opens none.
    bool Show_Me(qint64 domainType, const ValueListBuilders::Owner &owner, qint64 chan, qint64 cntType,
                 qint64 valueLabWidth, const QPoint &pointer, std::function<void(qint64)> putValue, QWidget *opener);

    // The width of the picker a drawn control of the given kind opens (0 for an LED: none).
    static int drawnControlWidth(qint64 cntType, qint64 valueLabWidth);
    // The screen rectangle of the picker a canvas control opens: the host window at (hostLeft,
    // hostTop), the control at (left, top) in it. Empty for an LED.
    static QRect canvasControlPlace(qint64 cntType, qint64 valueLabWidth, qint64 hostLeft, qint64 hostTop,
                                    qint64 left, qint64 top);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void done();
    // Ends the entry when the window it stands over closes or goes.
    void standOver(QWidget *window);
    // Hides the entry with no value given and no window brought back.
    void dismiss();

    ValueCombo *combo_;
    QTimer timer_;
    QPointer<QWidget> opener_;
    QPointer<QWidget> standsOver_;
    // What the owner said of the last value the entry gave it, when it refused it.
    QStringList refused_;
};
