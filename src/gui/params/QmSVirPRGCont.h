#pragma once
#include <QByteArray>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <QtGlobal>
#include <memory>
#include <optional>
#include <utility>

#include "controls/DrawnControlLayout.h"
#include "params/ParamShowing.h"

// The drawn parameter control: one instrument parameter on one editor page, shown as a value
// field, LED, slider, knob, draggable value label, organ drawbar, routing button or FX modulation
// badge. It paints itself into its own picture (ImageQ); a host shows that picture at (Left, Top)
// and forwards pointer, wheel and key events with two context numbers that reach the page handler
// of the control's domain unchanged (see ParamDomainHandler). The control never sends a value.
class QmSVirPRGCont : public DrawnControlLayout
{
public:
    QmSVirPRGCont() = default;
    // A control that goes takes the keyboard target (New_ProgramModule::QMSACT) with it.
    virtual ~QmSVirPRGCont();
    QmSVirPRGCont(const QmSVirPRGCont &) = delete;
    QmSVirPRGCont &operator=(const QmSVirPRGCont &) = delete;

    // --- public operations, in their declared order. The pointer, wheel, focus and key handlers
    // are virtual for the looks a page draws its own way (LookPage).
    void SetMinMax(qint64 min, qint64 max);
    void PutValue(qint64 c1, qint64 c2, qint64 value);
    virtual void SetCaption(const QByteArray &text);
    virtual bool EH_MouseDown(qint64 c1, qint64 c2, qint64 x, qint64 y, bool contextual = false);
    virtual void EH_MouseUp(qint64 c1, qint64 c2, qint64 x, qint64 y);
    virtual void EH_MouseDrag(qint64 c1, qint64 c2, qint64 x, qint64 y);
    virtual void EH_GotFocus(qint64 c1, qint64 c2);
    virtual bool EH_MouseWheel(qint64 c1, qint64 c2, qint64 x, qint64 y, qint64 delta);
    virtual void EH_LostFocus(qint64 c1, qint64 c2);
    void InitBounds(qint64 left, qint64 top, qint64 width, qint64 height, bool visible, qint64 backStyle);
    void InitParams(qint64 parameter, const QByteArray &caption, qint64 domainType, qint64 min, qint64 max,
                    qint64 domain, qint64 ignored, qint64 parameterType, qint64 param, qint64 group, qint64 hpn);
    void InitApear(qint64 type, qint64 labelWidth, qint64 align, bool bevel, bool hasCaption, qint64 sliderSize);
    void CEXE_Show_Menu(qint64 c1, qint64 c2, qint64 parameter, qint64 value, qint64 dx, qint64 dy);
    virtual bool EH_KeyDown(qint64 c1, qint64 c2, const QByteArray &key);
    void PROPERT() {}
    const QImage &ImageX(qint64 c1, qint64 c2);
    virtual void EH_MouseMove(qint64 c1, qint64 c2, qint64 x, qint64 y);
    void Show_Menu(qint64 c1, qint64 c2, qint64 x, qint64 y);
    void SetFXMOD(bool modulated);
    void SetParamFXC(qint64 fxId, qint64 index);
    void InitializeFX(qint64 fxId, qint64 index);
    void SetValueFXR();
    void InitFXR(qint64 box, qint64 slot, qint64 width, qint64 height);
    void MFX_SetParam(qint64 fxId, qint64 index);
    void MFX_SetParamD(qint64 fxId, qint64 index);
    void CEXE_VIM(qint64 c1, qint64 c2);
    void SetCont(qint64 parameter, const QByteArray &caption, qint64 min, qint64 max, qint64 domainType,
                 qint64 group, qint64 nrpnS, qint64 nrpnI, qint64 nrpnP, qint64 param);
    QByteArray ValueText(qint64 c1, qint64 c2);
    void PaintDrawBar();
    QImage AddShadow(qint64 w, qint64 h, qint64 startLevel, qint64 steps, qint64 step) const;

    // --- properties beyond the shared value and layout (DrawnControlLayout)
    QByteArray ValueLabel;
    qint64 MixP = 0;
    qint64 Domain = 0;
    quint32 LayParCaptionColor = 0;
    quint32 LayParCntColor = 0;
    quint32 LayParLabColor = 0;
    QByteArray caption;
    qint64 xIndex = 0;
    QImage ImageQ;
    // Its host lays the whole picture's backdrop (its page's glass) before the control is first
    // drawn: until then the picture is made but not painted, nor its caption drawn on it.
    bool BackdropLaidLater = false;
    // The rows at the foot of a vertical slider or drawbar that hold its value caption: a press
    // there drags nothing, and a release there opens the value menu. 0 where the host shows the
    // caption elsewhere and the whole control is track.
    qint64 CaptionFoot = 14;
    qint64 width = 0, Height = 0;
    qint64 Left = 0, Top = 0;
    QByteArray HelpTag;
    bool Visible = false;
    qint64 Group = 0;
    qint64 DomainType = 0;
    bool FXMoD = false;
    qint64 FXnoIndex = 0;
    qint64 mcntTypex = 0;
    qint64 FXPmIndex = 0;
    qint64 Unit_type = 0;
    qint64 Display_Type = 0;
    qint64 BoxNo = 0;
    qint64 NRPN_s = 0, NRPN_i = 0, NRPN_p = 0;
    bool DragON = false;
    // The knob drag mode a page fixes for its knobs (0 vertical, 1 circular); -1 follows the
    // user's preference.
    qint64 KnobDragMode = -1;
    // The pixel size a value field last drew its value with: 11, or smaller where the value would
    // run under the field's arrow, so no value is hidden by it.
    qint64 ValueLabSize = 11;
    // Where that value ended, from the box's left edge.
    double ValueLabEnd = 0;
    // The width a value field's value may take: the box, less the arrow where there is one.
    double ValueRoom() const;

    // Redraws the whole control from its current state (also after the focus frame).
    void Repaint();
    // Expires when the control is destroyed: a picker that outlives the page it was opened from
    // checks it before it hands a value back.
    std::weak_ptr<const int> Alive() const { return alive_; }
    // The widget that shows the control and hands it its input, told by the host as it does; the
    // control's value picker belongs to that widget's window.
    QPointer<QWidget> Host;

private:
    // layout
    void InitLayout(bool withArrow);
    // value setting and dispatch
    void SetValue(qint64 c1, qint64 c2, qint64 value);
    void CEXE_ValueChanged(qint64 c1, qint64 c2, qint64 parameter, qint64 value);
    // How the control's domain shows its values; none for a domain the core does not keep.
    std::optional<ParamShowing> Showing() const;
    bool BeginShow(bool belowRange = false);
    bool PaintByType(const ParamShowing &showing);
    void MonoPortamentoRule();
    QByteArray DomainLabel(qint64 c1, qint64 c2, qint64 value) const;
    QByteArray FindLabel(qint64 value) const;
    void FindNext(qint64 c1, qint64 c2, qint64 step);
    // input
    qint64 knobDragMode() const;
    void Increment(qint64 c1, qint64 c2, qint64 step);
    void InFocus();
    void Outfocus();
    // menus
    void CEXE_PopCnt(qint64 c1, qint64 c2);
    void CEXE_MouseUp(qint64 c1, qint64 c2, qint64 parameter, qint64 value);
    void CEXE_RightClick(qint64 c1, qint64 c2, qint64 parameter);
    // painting
    void PaintLed();
    void PaintKnob();
    void DrawBevel(qint64 w, qint64 h);
    void PaintSlidV();
    void PaintSlidH();
    void PicDn();
    void PicUp();
    // Draws the routing button's face in a state ("dn" or "up"); the face, null when there is none.
    const char *drawFace(const char *state);
    // value labels
    void ValueLab(const QByteArray &text);
    void ValueLabForm(bool layerForm, bool drawbarText);
    void ValueLabFXR();
    // text drawing on ImageQ, keeping the bold setting as a drawing context does
    void DrawText(double x, double y, const QByteArray &text, qint64 size, quint32 colour);
    double TextWidth(const QByteArray &text, qint64 size) const;
    // The value's width and the width it is centred in, its size set (ValueLabSize) to fit the box.
    std::pair<double, double> fitValue(double box);
    // The largest pixel size, from `size` down, at which the text fits the room.
    qint64 FittingSize(const QByteArray &text, qint64 size, double room) const;
    bool bold_ = false;
    bool arrow_ = false;  // a value field drawn with its arrow
    QImage unfocused_;  // the picture without the focus frame, while the frame is drawn
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
    // What Showing worked out last, and from what: asked at every value the control takes.
    struct ShowingAsked
    {
        unsigned registrations = 0;
        qint64 domainType = -1, textKind = 0, group = 0, param = 0;
        std::optional<ParamShowing> showing;
    };
    mutable ShowingAsked showing_;
};
