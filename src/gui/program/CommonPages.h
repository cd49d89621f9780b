#pragma once
#include <QImage>
#include <vector>

#include "params/ParamPageCanvas.h"
#include "program/ControlVisibility.h"
#include "program/ProgramCommonDefinitions.h"

// The containers of the program-common window, the organ window and the "Controls" window:
// pages of program-common controls built from their placement tables
// (New_ProgramModule::kCommonPages), with the pointer rules of the editor's tight pages (the first
// control whose rectangle strictly holds the point, the wheel where the pointer last moved). Each
// gives its own backdrop and what it draws over the controls.
class CommonPageCanvas : public ParamPageCanvas
{
    Q_OBJECT
public:
    CommonPageCanvas(const ParamPage &page, QWidget *parent);

    // Draws a parameter's control again with the channel's current value; a hidden control and a
    // parameter the page does not show change nothing.
    void Par_SetValue(int parameter);

protected:
    // A taken press on an LED or a picture switch is drawn at once; the page draws no other press.
    void Pressed(int index, bool pressed) override;
};

// The common controls container: "Globals", the mono group, the output and the bend ranges. The
// mono group shows and hides itself by the channel's "Monophonic" and "Portamento".
class CMN_ComCon : public CommonPageCanvas
{
    Q_OBJECT
public:
    explicit CMN_ComCon(
        const ParamPage &page = New_ProgramModule::kCommonPages[0], QWidget *parent = nullptr);

    // Shows or hides one control at once.
    void Par_SetVisible(int parameter, bool visible);
    // The mono group as the current values of the page's channel want it.
    void ShowMonoGroup();

protected:
    // The page may have been moved to another channel since the group was last decided: the
    // group is decided again before the controls are drawn.
    void PaintBackdrop(QPainter &p) override;

private:
    std::vector<ControlVisibility> monoGroup() const;
};

// The FX sends container: insert, Aux 1 and Aux 2 under their captions. Plain on the
// program-common window, on the group skin on the organ window.
class CMN_FXCon : public CommonPageCanvas
{
    Q_OBJECT
public:
    explicit CMN_FXCon(const ParamPage &page = New_ProgramModule::kCommonPages[1], QWidget *parent = nullptr);

    // Chooses the look once, as the host opens the container.
    void Initialize(bool skinned);
    bool Skinned() const { return skinned_; }

    // The two sends, their units and their modulation sources are one set of controls for every
    // open FX sends container: the container made last lays them out, in its places and its look,
    // for all of them.
    void TakeSharedSends();

protected:
    void PaintBackdrop(QPainter &p) override;
    void PaintOverlay(QPainter &p) override;

private:
    bool skinned_ = false;
    QImage pic_;  // the skin of the skinned look, made once at its size then
    const ParamPage *sendsLayout_ = nullptr;  // whose layout the shared sends show here
};

// The common sliders of the "Controls" window: modulation wheel, breath, switch 2 and sliders A
// to I over the group skin, the letters A to I in a strip under the sliders.
class CMN_Sliders : public CommonPageCanvas
{
    Q_OBJECT
public:
    explicit CMN_Sliders(
        const ParamPage &page = New_ProgramModule::kCommonPages[2], QWidget *parent = nullptr);

    // Builds the background of that size: skin, letter strip; sliders A to I get one black value
    // label background.
    void Punch(int width, int height);
    const QImage &Pic() const { return pic_; }
    // Where the letter strip lies on the page.
    static constexpr QPoint kLetterStrip { 166, 198 };

protected:
    void PaintBackdrop(QPainter &p) override;
    // The hit test takes hidden sliders as well; only the drawing leaves them out.
    bool Hittable(const QmSVirPRGCont &) const override { return true; }

private:
    QImage pic_;
};
