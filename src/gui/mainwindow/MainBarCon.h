#pragma once
#include <QWidget>
#include <array>

class Button_Class;

// The mode bar across the top of the main window: program and setup mode, the master windows and
// the mixer. It shows no current mode.
class MainBarCon : public QWidget
{
    Q_OBJECT
public:
    explicit MainBarCon(QWidget *parent = nullptr);

    // Index 2 holds no button.
    std::array<Button_Class *, 7> ButM {};
    Button_Class *ButMix = nullptr;

    // The action of the button of that index: 0 setup mode, 1 program mode, 2 song mode, 3 master
    // table, 4 master MIDI, 5 master effects, 6 master EQ and compressor; others nothing.
    void SelectMode(qint64 index);
    void SetEnable(bool enabled);

protected:
    void paintEvent(QPaintEvent *event) override;
};
