#pragma once
#include <QWidget>

class Button_Class;
class DrumPadCont;
class QLabel;

// " Drum Pads": the drum-pad panel with its warning label and "OK" button. Reached only from the
// program-common window's hidden "Pads" button; destroyed when closed.
class DrumPadWindow : public QWidget
{
    Q_OBJECT
public:
    DrumPadWindow();

    DrumPadCont *DrumPadCont1() const { return panel_; }
    QLabel *StaticText1() const { return label_; }
    Button_Class *ExitC() const { return exitC_; }
    bool Closed() const { return closed_; }

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    DrumPadCont *panel_ = nullptr;
    QLabel *label_ = nullptr;
    Button_Class *exitC_ = nullptr;
    bool closed_ = false;
};
