#pragma once
#include <QString>
#include <QtGlobal>

// What the layer handlers need of the layer window and of the organ window. Each window registers
// itself with the ViewRegistry while it exists; with none registered there is nothing to redraw.
class LayerWindowView
{
public:
    virtual ~LayerWindowView() = default;

    // Redraws the control of a layer parameter, with the stored value of the current channel and
    // layer, on the page of its group.
    virtual void Par_SetValueL(qint64 parameter) = 0;
    // Shows or hides the control of a layer parameter on its page.
    virtual void Par_SetVisibleL(qint64 parameter, bool visible) = 0;
    // Redraws a program-common control the window shows in place of a layer control.
    virtual void Par_SetValueC(qint64 parameter) = 0;
    // Lists the program-global (true) or the layer's own (false) ASR 2, LFO 2, FUN 2 and FUN 4
    // controls on their pages, marks the global state and titles the FUN 2 and FUN 4 rows.
    virtual void ShowProgramGlobals(bool global, const QString &fun2, const QString &fun4, quint32 rgb) = 0;
    // Moves a point of an envelope graph (0 amplitude, 1 envelope 2, 2 envelope 3): its time
    // (x) or its level (y), and repaints the graph.
    virtual void SetEnvelopePoint(int graph, int point, bool level, qint64 value) = 0;
};

class OrganWindowView
{
public:
    virtual ~OrganWindowView() = default;
    // What the organ window shows besides its panels of a layer value the panels took themselves
    // (an ASR graph point, the function sliders).
    virtual void Par_SetValueL(qint64 parameter) = 0;
    // The same for a program-common value.
    virtual void Par_SetValueC(qint64 parameter) { Q_UNUSED(parameter) }
    // Marks the ASR, LFO and function panels as program-global (true) or the layer's own, and
    // titles the FUN 2 and FUN 4 rows.
    virtual void ShowProgramGlobals(bool global, const QString &fun2, const QString &fun4, quint32 rgb)
    {
        Q_UNUSED(global)
        Q_UNUSED(fun2)
        Q_UNUSED(fun4)
        Q_UNUSED(rgb)
    }
};
