#pragma once
#include <QWidget>

class QLabel;

// "Receiving": the one-line status window of an FX box transfer (copy, exchange, re-read, paste)
// while the editor waits for the instrument. The operation itself is RecFX_Module's: the window
// shows its status line, and a click on it or Escape abandons the operation. Modal, but it does
// not hold its opener: the instrument's replies carry the operation on and end it.
class RecFX : public QWidget
{
    Q_OBJECT
public:
    RecFX();

    // Starts an operation (RecFX_Module::ShowMe) and shows the window; false when refused.
    static bool ShowMe(qint64 mode, qint64 a, qint64 b);
    // The open window, or null.
    static RecFX *Open();
    // Installs the window behind RecFX_Module.
    static void Install();

    QLabel *Stat() const { return stat_; }
    bool Closed() const { return closed_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QLabel *stat_;
    bool closed_ = false;
};
