#pragma once
#include <QWidget>

class Button_Class;
class OrganPanel;

// "Percussion and Key Click": the percussion panel of the current channel's organ program in a
// small window of its own, opened from the organ window's "Perc / KeyC" tab. An organ edit of a
// percussion parameter redraws its control while the window is open. It counts as open
// (WindowOpen) while it exists.
class PercWinWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PercWinWindow(QWidget *parent = nullptr);
    ~PercWinWindow() override;

    OrganPanel *QrnC_Perc() const { return perc_; }
    Button_Class *ExitC() const { return exitC_; }

    // Redraws one organ parameter when the panel shows it.
    void Par_SetValueK(qint64 parameter);
    // Redraws every percussion parameter.
    void DisplayMe();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    OrganPanel *perc_ = nullptr;
    Button_Class *exitC_ = nullptr;
};

// The single instance, created hidden on first use.
PercWinWindow &PercWin();
// The open window, or none.
PercWinWindow *PercWinOpen();
