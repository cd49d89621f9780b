#pragma once
#include <span>

#include "params/ParamPageCanvas.h"
#include "setup/SetupPageSkins.h"

// The frame of the drawn setup pages (zone, common, knobs, ...): one canvas of the page's setup
// controls, each at its place, over the page's own background. The pointer finds the first
// listed visible control strictly inside whose rectangle it is; the wheel acts on the control
// under the last pointer move; a move over no control ends keyboard stepping. Every control works
// on the page's zone (the second context number; the common page keeps zone 0).
class SetupPageCon : public ParamPageCanvas
{
    Q_OBJECT
public:
    static constexpr int kSetupDomain = 713;

    explicit SetupPageCon(const ParamPage &page, QWidget *parent = nullptr);
    SetupPageCon(int domain, std::span<const ParamPlace> places, QWidget *parent = nullptr);

    // The zone the setup window last wrote; no page operation reads it.
    qint64 ZIndex = 0;
    // The zone the controls work on.
    virtual qint64 Zone() const { return second(); }

    // The parameters a page redraws when asked (Par_SetValueS); every one it holds until set.
    void SetList(std::span<const int> listed) { listed_ = listed; }
    bool Lists(int parameter) const;
    // Whether Par_SetValueS redraws a control the page hides (true until set).
    void SetRedrawsHidden(bool redraws) { redrawsHidden_ = redraws; }
    // The frames and captions the page draws over its controls (PaintOverlay).
    void SetSkin(
        std::span<const New_SetupModule::SkinFrame> frames, std::span<const New_SetupModule::SkinText> texts)
    {
        frames_ = frames;
        texts_ = texts;
    }

    // The parameter number of the visible control under a page point, or -1.
    int FindControl(qint64 x, qint64 y) const;
    // Takes one parameter's value again and redraws it.
    void Par_SetValueS(int parameter);
    // Shows or hides one control of the page; a parameter the page does not list changes nothing.
    virtual void Par_SetVisibleS(int parameter, bool visible);
    // Asks for a repaint of a rectangle of the page.
    void reDrawRect(qint64 x, qint64 y, qint64 w, qint64 h, bool erase);

    // Where the setup window shows a page that it switches (common, knobs...), and where it parks
    // it; a page without a place (the zone page) keeps its own.
    void RestoreMe();
    void HideMe();

protected:
    // The page's place while shown; empty: the page is never moved.
    virtual QRect ShownPlace() const { return {}; }
    virtual QRect HiddenPlace() const { return {}; }
    // The page's background, under the controls.
    void PaintBackdrop(QPainter &g) override;
    // Over the controls: the page's frames and captions.
    void PaintOverlay(QPainter &g) override;

private:
    void applyRules();
    std::span<const int> listed_;
    bool redrawsHidden_ = true;
    std::span<const New_SetupModule::SkinFrame> frames_;
    std::span<const New_SetupModule::SkinText> texts_;
};
