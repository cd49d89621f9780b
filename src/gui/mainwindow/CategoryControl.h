#pragma once
#include <array>
#include <functional>

#include "BarButtons.h"

class Button_Class;

// "Category:": one button per main program category 0-20; a click lists the stored programs of
// that category in the host's grid (program browser, host kind 0, or program select window, 1).
class CategoryControl : public TitledBar
{
    Q_OBJECT
public:
    explicit CategoryControl(QWidget *parent = nullptr);

    std::function<qint64()> OpenMe;
    qint64 LocationType = 0;
    std::array<Button_Class *, 21> BCat {};

    void SetEnable(bool enabled);
    void CategoryClicked(qint64 category);

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool opened_ = false;
};
