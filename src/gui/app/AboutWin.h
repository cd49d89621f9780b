#pragma once
#include <QImage>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class QLabel;

// The About window: the splash picture, the version line and credits that scroll up without end
// inside a fixed rectangle. It closes at a press, at Escape, and shortly after it stops being the
// active window.
class AboutWinWindow : public QWidget
{
    Q_OBJECT
public:
    AboutWinWindow();

    QStringList NSS;  // the credit lines; entry 0 is blank
    qint64 g3 = 0;  // scroll offset in pixels
    QImage PIC;  // the credits rectangle as last drawn

    QWidget *Credlab() const { return credlab_; }
    QLabel *Regfff() const { return regfff_; }
    QLabel *VerLab() const { return verLab_; }
    QTimer *Timer2() { return &timer2_; }
    QTimer *TimerClose() { return &timerClose_; }

    void Timer2_Action();
    // Closed and about to be deleted: the accessor then makes a new one.
    bool Closed() const { return closed_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *credlab_;
    QLabel *regfff_;
    QLabel *verLab_;
    QTimer timer2_;
    QTimer timerClose_;
    bool closed_ = false;
};

// The About window; a second About while it is open brings the same one forward.
AboutWinWindow &AboutWin();
