#pragma once
#include <QDialog>

#include "controls/SortList.h"

class Button_Class;
class QLabel;
class QmsGridControl;

// "FX Preset Select": the modal chooser of the FX preset of one box of the chain being edited.
// Every preset chosen in the list goes to the instrument at once as a box change; "Close", a
// double click or Escape ends the choosing. One instance, gone once closed.
class FXSelectPstIDWindow : public QDialog
{
    Q_OBJECT
public:
    FXSelectPstIDWindow();

    qint64 LayerPlus = 0;
    qint64 Box_pos = 0;
    qint64 GridMode = 0;

    // Chooses for box `box` of chain context `context`; returns once the window has closed.
    void ShowMe(qint64 context, qint64 box);
    void SelectObject(qint64 id);
    void GridShowType(qint64 code);

    bool Closed() const { return closed_; }

    Button_Class *ButOK() const { return ok_; }
    Button_Class *ButC() const { return showAll_; }
    QmsGridControl *PFXGrid() const { return grid_; }
    Button_Class *ButF() const { return cycle_; }
    QLabel *ST() const { return st_; }
    Button_Class *ButFound() const { return found_; }
    Button_Class *ButAZ() const { return az_; }

protected:
    void done(int result) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QImage picture(qint64 id, bool pressed) const;

    QLabel *st_;
    QmsGridControl *grid_;
    Button_Class *found_;
    Button_Class *az_;
    Button_Class *ok_;
    Button_Class *cycle_;
    Button_Class *showAll_;
    SortList sortList_;
    bool closed_ = false;
};

// The single FX preset selector, made on first use.
FXSelectPstIDWindow &FXSelectPstID();
