#pragma once
#include <QObject>
#include <QTimer>
#include <QtGlobal>

// The hidden owner of the editor's one-shot timers: a caller arms a timer (start()), which runs its
// action once after its period; stop() switches it off without running it. Arming an armed timer
// restarts its countdown, so a burst of arms gives one run.
//
// TimerRR repeats an object open request that the instrument left unanswered; the others defer a
// send or a request of the editor pages, or end the double-click window of the grid lists.
class ClockWinClass : public QObject
{
public:
    ClockWinClass();

    QTimer &PrgCOMM_snd() { return prgCommSnd_; }
    QTimer &A_ALG() { return aAlg_; }
    QTimer &A_CPL() { return aCpl_; }
    QTimer &A_CSZ() { return aCsz_; }
    QTimer &TW_Cancel_DnlCick() { return cancelDoubleClick_; }
    QTimer &TimerRR() { return timerRR_; }

    // Object of the last retry (0, 0 until the first).
    qint64 nOb_ID = 0;
    qint64 nOb_Type = 0;

    // How long an object request waits for its reply before TimerRR repeats it. Tests shorten it;
    // the editor keeps one second.
    static inline int TimerRR_Period_ms = 1000;
    // A line that drops a message now and then must not need the user: an unanswered request is
    // repeated this many times by itself before the user is asked whether to go on.
    static constexpr int kSilentRepeats = 3;
    // A layer (zone) ask has been made and no deferred ask has run since.
    bool A_CPL_ON = false;
    bool A_CSZ_ON = false;

    void PrgCOMM_snd_Action();
    void A_ALG_Action();
    void A_CPL_Action();
    void A_CSZ_Action();
    void TW_Cancel_DnlCick_Action();
    void TimerRR_Action();

    // Arms A_ALG for the algorithm of a layer that was just edited: when it fires it asks for that
    // channel's layer, not the one current then.
    void AskAlgorithm(qint64 channel, qint64 layer);
    // The layer A_ALG asks for; -1 while it asks for the current one.
    qint64 A_ALG_Channel = -1;
    qint64 A_ALG_Layer = -1;

    // A layer became current: the first selection asks at once, later ones within a burst defer.
    void AskLayer();
    // The same for a setup zone.
    void AskZone();

    // Puts the single instance back to its state after creation (tests).
    static void reset();

private:
    void arm(QTimer &timer, int period_ms, void (ClockWinClass::*action)());

    QTimer prgCommSnd_, aAlg_, aCpl_, aCsz_, cancelDoubleClick_, timerRR_;
};

// The single instance, made on first use.
ClockWinClass &ClockWin();
