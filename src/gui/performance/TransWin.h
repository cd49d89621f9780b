#pragma once
#include <QPointer>
#include <QWidget>

class QLabel;
class QSlider;

// The transparency pop-up: one slider, 10-100 %, sets another window's opacity and remembers the
// value per window number for the rest of the run (GuiState::TransPar). Created once,
// hidden whenever it loses the focus.
class TransWin : public QWidget
{
    Q_OBJECT
public:
    static TransWin &Instance();

    int PIndex = 0;
    QPointer<QWidget> FFF;

    // Points the pop-up at a window and its slot and shows it.
    void ShowMe(QWidget *window, int slot);
    QSlider *Slider1() const { return slider_; }
    QLabel *StaticT() const { return label_; }

protected:
    void changeEvent(QEvent *event) override;

private:
    TransWin();
    void Slider1_ValueChanged(int value);

    QSlider *slider_ = nullptr;
    QLabel *label_ = nullptr;
};
