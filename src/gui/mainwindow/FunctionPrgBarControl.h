#pragma once
#include <QWidget>
#include <array>

class Button_Class;

// The program browser's row of EDIT, Channel, File, MIDI, Write and INFO. Each button acts by its
// function code.
class FunctionPrgBarControl : public QWidget
{
    Q_OBJECT
public:
    explicit FunctionPrgBarControl(QWidget *parent = nullptr);

    std::array<Button_Class *, 6> ButFun {};

    void ButFun_Click(Button_Class &button);
    void SetEnable(bool enabled);
};
