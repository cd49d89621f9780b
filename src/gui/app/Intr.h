#pragma once
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

// The splash window: shows the picture and the version, loads the data folder on its first
// timer tick and opens the main window on its seventh, then closes itself.
class IntrWindow : public QWidget
{
    Q_OBJECT
public:
    IntrWindow();

    QLabel *VerLab() const { return verLab_; }
    QTimer *Timer3() { return &timer3_; }
    qint64 g3 = 0;   // ticks so far

    // The start picture "Splash_new.png" of the resources folder, read on first use and kept for
    // the run; a null picture when it cannot be read.
    static const QPixmap &Splash_new();

    void Timer3_Action();
    // Closed and about to be deleted: the accessor then makes a new one.
    bool Closed() const { return closed_; }

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QLabel *verLab_;
    QTimer timer3_;
    bool opened_ = false;
    bool closed_ = false;
};

// The splash window; a new one once the previous one has closed.
IntrWindow &Intr();
