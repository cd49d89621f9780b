// The FX side of the drawn parameter control: rack controls defined from FX parameter records,
// the modulation badge, and the value text of the FX pages.
#include "QmSVirPRGCont.h"

#include <QPainter>
#include <cmath>

#include "ParamArtwork.h"
#include "ParamDomainHandler.h"
#include "app/MacModule.h"
#include "model/FX_Module.h"
#include "params/FXParRecord.h"
#include "params/ParamControlMaths.h"

namespace M = ParamControlMaths;

namespace {
constexpr quint32 kFXCaptionColour = 0xE1AC48;
const QImage &Panel100() { return ParamArtwork::Picture(QStringLiteral("MVPanelM_100")); }
}  // namespace

// Sets the size, slot and colours but makes no picture. InitializeFX builds that from width and
// Height, so this has to run first.
void QmSVirPRGCont::InitFXR(qint64 box, qint64 slot, qint64 w, qint64 h)
{
    Visible = false;
    width = w;
    Height = h;
    BoxNo = box;
    xIndex = slot;
    Group = 1;
    DomainType = 705;
    LayParCntColor = 0xE8E8E8;
    LayParLabColor = 0xBBF3FD;
    LayParCaptionColor = 0xCBCBCB;
    LayParCntFontSize = MacModule::MACX ? 10 : 11;
}

// Remembers both ids so that SetFXMOD can rebuild the control later. The caption goes straight
// onto the present picture, by the CntType and CapLeft held on entry.
void QmSVirPRGCont::SetParamFXC(qint64 fxId, qint64 index)
{
    FXnoIndex = fxId;
    FXPmIndex = index;
    const FXParRecord r = FXParRecord::Read(FX_Module::GETFXPAR(int(fxId), int(index)));
    caption = r.name;
    if (!ImageQ.isNull()) {
        switch (CntType) {
        // Panel rows 0 to 14 cover the old caption. The braces end this painter before DrawText
        // opens its own, since a picture takes one active painter at a time.
        case M::kKnob: {
            QPainter p(&ImageQ);
            p.drawImage(QPoint(0, 0), Panel100(), QRect(0, 0, int(width), 15));
        }
            [[fallthrough]];
        case M::kValueField:
        case M::kLed:
        case M::kDragLabel:
        case M::kFXModulated:
            DrawText(double(CapLeft), 8, caption, 11, kFXCaptionColour);
            break;
        default:
            break;
        }
    }
    // Stored without SetMinMax, so Offset, Range and SliderZone keep their old values until a
    // caller recomputes them, as InitializeFX does for a knob.
    Min = r.min;
    Max = r.max;
    Display_Type = r.displayType;
    Unit_type = r.unitType;
}

void QmSVirPRGCont::InitializeFX(qint64 fxId, qint64 index)
{
    // A negative size is raised to 0, which gives a null picture; painting on it is skipped, but
    // the range and layout are still set.
    ImageQ = QImage(int(qMax<qint64>(width, 0)), int(qMax<qint64>(Height, 0)), QImage::Format_ARGB32_Premultiplied);
    if (!ImageQ.isNull()) {
        ImageQ.fill(Qt::transparent);
        QPainter p(&ImageQ);
        p.drawImage(QPoint(0, 0), Panel100(), QRect(0, 0, int(width), int(Height)));
    }
    bold_ = false;
    SetParamFXC(fxId, index);
    if (FXMoD) {
        CntType = M::kFXModulated;
    } else {
        // A range of 0 to 2 gives a drag label; 0 to 3 gives a knob, and so does -1 to 1 because
        // its minimum is negative. The choice is kept in mcntTypex while the badge replaces it.
        CntType = Max < 3 && Min >= 0 ? M::kDragLabel : M::kKnob;
        mcntTypex = CntType;
    }
    nValue = -999;
    const qint64 n = M::TextBytes(caption);
    // Allows 5.5 pixels per counted byte: width 60 and n 5 leave 32.5, cut to 32, so the caption
    // starts at 16. A caption wider than the control gets a negative start.
    const qint64 labelCapLeft = qint64(qint32(std::trunc(double(width) - 5.5 * double(n)))) / 2;
    switch (CntType) {
    case M::kKnob:
        SetMinMax(Min, Max);
        KnLeft = (width - 50) / 2;
        CapLeft = (width - 5 * n) / 2;
        break;
    case M::kDragLabel:
        ValueLabWidth = width;
        DrawBevel(width, 14);
        KnLeft = 0;
        CapLeft = labelCapLeft;
        KnTop = 13;
        break;
    case M::kFXModulated:
        CapLeft = labelCapLeft;
        break;
    default:
        break;
    }
}

void QmSVirPRGCont::SetFXMOD(bool modulated)
{
    // Only a change of state rebuilds the picture and shows the control; repeating the current
    // state leaves even Visible alone.
    if (modulated && !FXMoD) {
        FXMoD = true;
        InitializeFX(FXnoIndex, FXPmIndex);
        Visible = true;
    } else if (!modulated && FXMoD) {
        FXMoD = false;
        // Restored before the rebuild because SetParamFXC picks its caption drawing by CntType,
        // before InitializeFX chooses the type again.
        CntType = mcntTypex;
        InitializeFX(FXnoIndex, FXPmIndex);
        Visible = true;
    }
}

// Changes the range and units only: the picture, caption and remembered ids stay, so a later
// SetFXMOD rebuild returns to the parameter last given to SetParamFXC.
void QmSVirPRGCont::MFX_SetParam(qint64 fxId, qint64 index)
{
    const FXParRecord r = FXParRecord::Read(FX_Module::GETFXPAR(int(fxId), int(index)));
    Min = r.min;
    Max = r.max;
    Display_Type = r.displayType;
    Unit_type = r.unitType;
}

void QmSVirPRGCont::MFX_SetParamD(qint64 fxId, qint64 index)
{
    const FXParRecord r = FXParRecord::Read(FX_Module::GETFXPAR(int(fxId), int(index)));
    Display_Type = r.modDisplayType;
    Unit_type = r.modUnitType;
    // Unlike MFX_SetParam, this goes through SetMinMax, so the geometry follows the modulation
    // range.
    SetMinMax(r.modMin, r.modMax);
}

void QmSVirPRGCont::SetValueFXR()
{
    if (!BeginShow())
        return;
    if (FXMoD) {
        if (!ImageQ.isNull()) {
            QPainter p(&ImageQ);
            p.drawImage(15, 27, ParamArtwork::Picture(QStringLiteral("FXModup")));
        }
        // The badge shows no value text, so the label step is left out.
        return;
    }
    if (CntType == M::kKnob)
        PaintKnob();
    ValueLab(DomainLabel(0, 0, mValue));
}

void QmSVirPRGCont::ValueLabFXR()
{
    if (ImageQ.isNull())
        return;
    if (CntType == M::kKnob) {
        {
            QPainter p(&ImageQ);
            // Source and target are the same rows, 63 to 77, so the old text goes and the panel
            // pattern still lines up.
            p.drawImage(QPoint(0, 63), Panel100(), QRect(0, 63, int(width), 15));
        }
        DrawText(double(M::CentredTextX(Offset, ValueLabWidth, M::TextBytes(ValueLabel))), 74, ValueLabel,
                 LayParCntFontSize, LayParCntColor);
    } else if (CntType == M::kDragLabel) {
        if (!LabP.isNull()) {
            QPainter p(&ImageQ);
            p.drawImage(int(KnLeft), int(KnTop + 2), LabP);
        }
        // Centres by measured width, cut to a whole pixel: a label 60 wide with text 25 wide
        // starts 17 from KnLeft.
        const double w = TextWidth(ValueLabel, LayParCntFontSize);
        DrawText(double(KnLeft) + std::trunc((double(ValueLabWidth) - w) / 2), double(KnTop + 13), ValueLabel,
                 LayParCntFontSize, LayParCntColor);
    }
}
