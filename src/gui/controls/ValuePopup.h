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
// ends, giving nothing, when the window it stands over closes or goes.
// While it is open the keys are the entry's: one that lands in the window it stands over (the
// window system left the keyboard there) goes into the entry all the same. A value the owner
// refuses while the entry is open, and any message the editor gives meanwhile, are told once the
// entry has ended and its window is back in front, in one message over that window (a refusal
// only if no later value of the entry was taken): a box in the middle of the typing would take
// the keys that follow and be answered unseen. What an entry leaves untold when the next opens at
// once is told when that one ends, and what it leaves when its window closes, right after.
// Two live for the whole run: CntCnt for the canvas controls, Cnt_POP for the drawn controls.
class ValuePopup : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kReturnDelayMs = 100;

    explicit ValuePopup(QWidget *parent = nullptr);

    ~ValuePopup() override;

    static ValuePopup &CntCnt();
    static ValuePopup &Cnt_POP();

    // A message the editor gives while an entry is open waits for its end: true when an entry took
    // it to tell.
    static bool Holds(const QString &text);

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
    static QRect canvasControlPlace(
        qint64 cntType, qint64 valueLabWidth, qint64 hostLeft, qint64 hostTop, qint64 left, qint64 top);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void done();
    // Ends the entry when the window it stands over closes or goes.
    void standOver(QWidget *window);
    // Hides the entry with no value given and no window brought back.
    void dismiss();
    // A key meant for the entry that landed in the window it stands over: it goes into the entry.
    bool takeKey(QObject *watched, QEvent *event);
    // The entry has ended: what it has to tell is told once its window is the active one again (or
    // has gone, or a second has passed).
    void tellOnceBack();
    // Everything left to tell, taken out.
    QStringList untold();

    ValueCombo *combo_;
    QTimer timer_;
    QTimer back_;  // waits for the window brought back to be the active one
    int backWaits_ = 0;
    QPointer<QWidget> opener_;
    QPointer<QWidget> standsOver_;
    // From the opening until all is told: messages wait for it.
    bool entryOpen_ = false;
    // What the owner said of the last value the entry gave it, when it refused it.
    QStringList refused_;
    // Refusals an earlier entry left untold when this one opened.
    QStringList carried_;
    // Messages the editor gave while the entry was open.
    QStringList waiting_;
};
