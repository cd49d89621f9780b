#pragma once
#include <QImage>
#include <QWidget>
#include <array>

class AlgLabel;
class HSlider;
class ParamPageCanvas;

// The FUNCTIONS page: four function generators, two inputs and a function each, with a slider
// under every input that sets it to a constant (133-251, shown -0.99..0.99). Bound to the current
// layer; in a program whose generators are global (GlobalsON) rows 2 and 4 edit the program's
// common parameters instead, wherever the page is hosted. The layer and organ windows host it as
// LRC_Fun and call Initialize on first display, InitializeL/InitializeC when the program's
// Globals switch changes, and Par_SetValueL/Par_SetValueC when a value changes. The FX function
// window sets FX_ON before Initialize: the page then edits the generators of the FX chain being
// edited (domain 703, 112-123) and is refreshed by Par_SetValueF.
class FunWinCon : public QWidget
{
    Q_OBJECT

public:
    explicit FunWinCon(QWidget *parent = nullptr);

    bool Initialized = false;
    // The background, made by Initialize at the page's width: the panel skin, or in the FX window
    // the editor background.
    QImage gG;
    // The FX chain's generators instead of the layer's; set by the FX function window, for good.
    bool FX_ON = false;

    // Binds the page by the current program's Globals switch and draws its background.
    void Initialize();
    // The layer's generators in every row.
    void InitializeL();
    // Rows 2 and 4 from the program's common parameters.
    void InitializeC();
    void Par_SetValueL(qint64 parameter);
    void Par_SetValueC(qint64 parameter);
    void Par_SetValueF(qint64 parameter);
    // Only the sliders that show a changed layer (common) value, for a host whose page took the
    // value itself from Notify.
    void PlaceSlidersL(qint64 parameter);
    void PlaceSlidersC(qint64 parameter);
    // The layer the page edits, when its host shows another one (the FX binding keeps its own).
    void SetContext(qint64 channel, qint64 layer);
    // Slider i (112-119) was moved to v.
    void SliD_Change(int i, qint64 v);

    bool GlobalsBound() const { return globals_; }
    ParamPageCanvas *Page() const { return page_; }
    AlgLabel *ST(int index) const { return st_.at(size_t(index)); }
    HSlider *SliD(int index) const { return sliders_.at(size_t(index - 112)); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void bind(bool globals);
    void placeSliders();
    void placeSlider(int i);
    static bool globalsOn();

    ParamPageCanvas *page_ = nullptr;
    bool globals_ = false;
    std::array<AlgLabel *, 7> st_ {};
    AlgLabel *caption_ = nullptr;
    std::array<HSlider *, 8> sliders_ {};
};
