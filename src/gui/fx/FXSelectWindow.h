#pragma once
#include <QList>
#include <QString>

#include "objects/ObjectChooserWindow.h"

class Button_Class;
class FX_UsageCont;
class FX_Xat_selector;
class FxbButtonClass;
class LCDClass;
class ParamPageCanvas;
class QmsGridControl;

// "FX Chain Select": the modal chooser of the FX chain of one place (a layer's insert, a program's
// Insert, Aux 1 or Aux 2, a setup or master aux override). A click on a chain of the list assigns
// it at once through FX_Module::SelectChain; "OK", a double click or closing only ends the
// dialogue. Beside the list: the chosen chain's number and name, its boxes, the category buttons
// or the programs that use it, the send knob of a program aux, "EDIT" (the FX chain editor on the
// place) and "MANAGER" (the FX chain library over the window).
class FXSelectWindow : public ObjectChooserWindow
{
    Q_OBJECT
public:
    FXSelectWindow();
    ~FXSelectWindow() override;

    static constexpr int kKind = 156;
    static constexpr int kBoxes = 16;

    qint64 C_Layer = 0;
    qint64 GridMode = 0;
    bool Usage = false;

    void ShowMe(qint64 context, qint64 channel, qint64 layer, qint64 id);
    void SelectObject(qint64 id);
    void GridShowType(qint64 code);
    void FXCatSel_Action(qint64 index, const QString &name);
    void DisplayBoxes(qint64 id);
    void SetUsage(bool on);
    void ShowLib(bool show);
    void ResizeMe() override;

    QmsGridControl *FXGrid() const { return grid_; }
    LCDClass *LCDfxc() const { return lcd_; }
    Button_Class *ButEDIT() const { return edit_; }
    Button_Class *ButUSE() const { return use_; }
    Button_Class *ExitC() const { return exit_; }
    ParamPageCanvas *DbCnt() const { return knob_; }
    FxbButtonClass *FXBX(int i) const { return boxes_.value(i); }
    FX_Xat_selector *FXCatSel() const { return categories_; }
    FX_UsageCont *FX_Usage() const { return usage_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FXGrid_ValueChanged(qint64 value);
    void FXGrid_Pop(qint64 value, qint64 x, qint64 y);
    void ButEDIT_Click();
    void showKnob(int parameter);
    void showLine(qint64 id);
    void hideBoxes();

    QmsGridControl *grid_;
    LCDClass *lcd_;
    Button_Class *edit_;
    Button_Class *use_;
    ParamPageCanvas *knob_ = nullptr;
    QList<FxbButtonClass *> boxes_;
    Button_Class *exit_;
    FX_UsageCont *usage_;
    FX_Xat_selector *categories_;
};

// The single FX chain selector, made on first use; closing it ends it.
FXSelectWindow &FXSelectW();
