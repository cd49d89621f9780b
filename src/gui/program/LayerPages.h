#pragma once
#include <QImage>

#include "params/ParamPageCanvas.h"
#include "program/LayerPageSlots.h"

using LayerPageId = New_ProgramModule::LayerPageId;

// A drawn page of the layer window: its skinned frame and caption, the layer's controls of its
// slot list (program-common ones in their place while the program's generators are global), a
// strict hit test, the wheel at the last pointer move. Values come from the current channel and
// layer at every event and paint; the window's routing redraws single controls through
// Par_SetValueL and Par_SetValueC and shows or hides them through Par_SetVisibleL. What one page
// does differently from another is data (New_ProgramModule::kLayerPageSpecs).
class LayerPageCanvas : public ParamPageCanvas
{
    Q_OBJECT
public:
    LayerPageCanvas(LayerPageId id, QWidget *parent = nullptr);

    const New_ProgramModule::LayerPageSpec &Spec() const { return spec_; }

    // Puts the page where another window's layout has it. A page not yet framed is framed at that
    // size, not at its size in the layer window.
    void OpenAt(const QRect &place);

    // Redraws the layer control of a number (302 is the output page's level), when the page shows
    // it; a number the page has no control for changes nothing.
    void Par_SetValueL(qint64 entry);
    // Shows or hides a layer control. Pages that never hide a control only redraw it.
    void Par_SetVisibleL(qint64 entry, bool visible);
    // Redraws a program-common control the page shows while the generators are global.
    void Par_SetValueC(qint64 parameter);
    // Lists the layer's own controls (L) or the program's global ones (C). The page also follows
    // the program's Globals switch by itself, whichever window hosts it.
    void InitializeL() { showGlobals(false); }
    void InitializeC() { showGlobals(true); }
    bool GlobalsShown() const { return globals_; }

    // The control number under a point, or -1.
    qint64 FindControl(qint64 x, qint64 y) const;
    // The control number under the last press, -1 when it hit none.
    qint64 Cur_Cnt = 0;
    // The frame, caption and backdrops the controls are drawn over.
    const QImage &Background() const;

protected:
    // The current channel and layer, and the program's Globals switch.
    void Follow() override;
    void PaintBackdrop(QPainter &p) override;
    // The frame lays its panel tiles over its whole picture and fills its corners before it
    // rounds them: with opaque tiles nothing under the page shows through.
    bool BackdropOpaque() const override;
    // The glass is cut from the frame the page opens at for every control that lies within it.
    bool LaysBackdrop(const ParamPlace &place) const override;
    // With the current channel's values: a common control's in its program, a layer control's in
    // the current layer.
    void PaintFace(QPainter &p, QmSVirPRGCont &control) override;
    void Pressed(int index, bool pressed) override;
    bool Hittable(const QmSVirPRGCont &control) const override;
    bool Drawn(const QmSVirPRGCont &control) const override { return Hittable(control); }
    void ControlsMade() override
    {
        applyForm();
        followLayoutRanges();
    }
    void Prepare() override;

private:
    // While the organ layout stands, "Key Map 1" takes its narrower range; the normal layout gives
    // the start-up range back.
    void followLayoutRanges();
    void showGlobals(bool globals);
    void applyForm();
    bool inGlobalForm(const QmSVirPRGCont &control) const;
    // Whether a control belongs to the slot list of the form shown now.
    bool inShownForm(const QmSVirPRGCont &control) const;
    // Paints the frame, the controls' backdrops, the caption and the headings at a size.
    void Punch(QSize size);
    // Whether the frame is laid straight on the page rather than kept as a picture of it.
    bool framesInPlace() const;
    // The caption and headings, those that meet an area.
    void captionIn(QPainter &g, QRect area) const;
    void drawControl(QmSVirPRGCont &control);

    const New_ProgramModule::LayerPageSpec &spec_;
    bool globals_ = false;
    mutable QImage Pic;  // the page's frame picture; null while the frame is laid in place
    QSize built_;  // the size Pic was made for; the page draws nothing beyond it
    QSize openSize_;  // the size of the page's first frame
};

// The page of one row of the table, under the name the window knows it by.
template <LayerPageId Id> class LayerPageOf : public LayerPageCanvas
{
public:
    explicit LayerPageOf(QWidget *parent = nullptr)
        : LayerPageCanvas(Id, parent)
    {
    }
};

class LRC_LayerCom : public LayerPageOf<LayerPageId::Com>
{
public:
    using LayerPageOf::LayerPageOf;
};
class LRC_KeyMap : public LayerPageOf<LayerPageId::Key>
{
public:
    using LayerPageOf::LayerPageOf;
};
class LRC_OutPutCon : public LayerPageOf<LayerPageId::Out>
{
public:
    using LayerPageOf::LayerPageOf;
};
class LRC_ENV1P : public LayerPageOf<LayerPageId::ENV1P>
{
public:
    using LayerPageOf::LayerPageOf;
};
class LRC_ENV2P : public LayerPageOf<LayerPageId::ENV2P>
{
public:
    using LayerPageOf::LayerPageOf;
};
class LRC_ENV3P : public LayerPageOf<LayerPageId::ENV3P>
{
public:
    using LayerPageOf::LayerPageOf;
};
class LRC_ENVCNTcon : public LayerPageOf<LayerPageId::ECNT>
{
public:
    using LayerPageOf::LayerPageOf;
};
class LRC_LFO1P : public LayerPageOf<LayerPageId::LFO1>
{
public:
    using LayerPageOf::LayerPageOf;
};
class LRC_LFO2P : public LayerPageOf<LayerPageId::LFO2>
{
public:
    using LayerPageOf::LayerPageOf;
};
class LRC_ASRPCon : public LayerPageOf<LayerPageId::ASRP>
{
public:
    using LayerPageOf::LayerPageOf;
};
class LRC_BARcon : public LayerPageOf<LayerPageId::BAR>
{
public:
    using LayerPageOf::LayerPageOf;
};
// The window puts its algorithm view under the two controls.
class LRC_ALGPCon : public LayerPageOf<LayerPageId::ALGP>
{
public:
    using LayerPageOf::LayerPageOf;
};
class LRC_FXcon : public LayerPageOf<LayerPageId::FX>
{
public:
    using LayerPageOf::LayerPageOf;
    void Par_SetVisibleLFX(qint64 entry, bool visible) { Par_SetVisibleL(entry, visible); }
};

// A new page of the layer window, of the class its id names.
ParamPageCanvas *MakeLayerPage(LayerPageId id, QWidget *parent);
