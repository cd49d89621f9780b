#pragma once
#include <QString>
#include <initializer_list>

class EnvASRClass;
class FunWinCon;
class LayerPageCanvas;
class QWidget;

// What a program's Globals switch changes on the ASR, LFO 2 and FUNCTIONS pages of a window (the
// layer window's, the organ window's): ASR 2 in its program-global colours, the "GLB:" and
// "GLOBAL" captions in place of "ASR 2", the pages listing the program's controls or the layer's,
// and the FUN 2 and FUN 4 rows titled and bound for it.
struct ProgramGlobalsPages
{
    EnvASRClass *asr2;
    QWidget *glASR, *glLFO, *asrCap2;
    std::initializer_list<LayerPageCanvas *> pages;
    FunWinCon *fun;

    void Show(bool global, const QString &fun2, const QString &fun4, quint32 rgb) const;
};
