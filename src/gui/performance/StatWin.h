#pragma once
#include <QTimer>
#include <QWidget>

class QLabel;

// The computer-keyboard piano's one-line status strip: shows a line, closes itself 1000 ms after
// the latest one and is made anew for the next. While in front it takes the typed keys on to the
// shared key handling, so they keep playing.
class StatWin : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kCloseMs = 1000;

    // Made only through Instance(); shown with its timer running.
    StatWin();

    // The strip's single instance, made (centred, shown, timer running) when there is none.
    static StatWin &Instance();
    // Shows a line: its text, the timer started again, the strip shown.
    static void Show(const QString &text);

    QLabel *Stat() const { return stat_; }
    QTimer &Timer1() { return timer1_; }
    bool Closed() const { return closed_; }

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *stat_ = nullptr;
    QTimer timer1_;
    bool closed_ = false;
};
