#pragma once
#include <QWidget>
#include <array>

class Button_Class;

// The setup browser's row of EDIT, File, Write and MIDI. Each button acts by its function code.
class FunctionStpBarControl : public QWidget
{
    Q_OBJECT
public:
    explicit FunctionStpBarControl(QWidget *parent = nullptr);

    std::array<Button_Class *, 4> ButFun {};

    void ButFun_Click(Button_Class &button);
};
