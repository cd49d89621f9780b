/*
 * Gives the model the diagram that Alg_Fun_Module holds, read afresh on each call, and forwards
 * layer configuration there; it keeps no state itself.
 */
#include "DiagramShown.h"

#include "AlgControl.h"
#include "Alg_Fun_Module.h"

DiagramShown &DiagramShown::Instance()
{
    static DiagramShown diagram;
    return diagram;
}

ModelHooks::AlgDiagram DiagramShown::CurrentDiagram()
{
    ModelHooks::AlgDiagram d;
    const AlgControl &alg = Alg_Fun_Module::AlgCnt();
    d.NoIns = alg.NoIns;
    d.NoOuts = alg.NoOuts;
    d.ConnectIN = alg.ConnectIN;
    d.AlgTypeNo = alg.AlgTypeNo;
    return d;
}

void DiagramShown::ConfigureLayer(qint64 layer)
{
    Alg_Fun_Module::ConfigureLayer(layer);
}
