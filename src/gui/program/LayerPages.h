#pragma once
#include <QWidget>

#include "params/ParamPageCanvas.h"

// The drawn pages of the layer window, by the names the window knows them under. The window makes
// each page with MakeLayerPage and talks to it through the page canvas's own interface
// (SetContext, Control, RefreshParameter, Refresh).
enum class LayerPageId {
    Com,  // LAYER
    Key,  // KEYMAP
    Out,  // OUTPUT
    ALGP,  // ALGORITHM
    ENV1P,  // AMP ENVELOPE
    ENV2P,  // ENVELOPE 2
    ENV3P,  // ENVELOPE 3
    ECNT,  // ENVELOPE CONTROLS
    LFO1,  // LFO 1
    LFO2,  // LFO 2
    FX,  // LAYER FX
    ASRP,  // ASR
    BAR,  // the header bar
};

using LRC_LayerCom = ParamPageCanvas;
using LRC_KeyMap = ParamPageCanvas;
using LRC_OutPutCon = ParamPageCanvas;
using LRC_ALGPCon = ParamPageCanvas;
using LRC_ENV1P = ParamPageCanvas;
using LRC_ENV2P = ParamPageCanvas;
using LRC_ENV3P = ParamPageCanvas;
using LRC_ENVCNTcon = ParamPageCanvas;
using LRC_LFO1P = ParamPageCanvas;
using LRC_LFO2P = ParamPageCanvas;
using LRC_FXcon = ParamPageCanvas;
using LRC_ASRPCon = ParamPageCanvas;
using LRC_BARcon = ParamPageCanvas;

// A new page of the layer domain (709) showing that page's controls.
ParamPageCanvas *MakeLayerPage(LayerPageId id, QWidget *parent);
