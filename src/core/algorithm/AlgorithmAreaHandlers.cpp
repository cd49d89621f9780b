#include "AlgorithmAreaHandlers.h"

#include "ALg_DSPModule.h"
#include "AlgControl.h"
#include "Alg_Fun_Module.h"
#include "app/Notify.h"
#include "app/ViewRegistry.h"
#include "model/LayerIntClass.h"
#include "params/ParamDomain.h"
#include "protocol/ReplyHandlers.h"

namespace AlgorithmAreaHandlers {

namespace {

void fillFrom(const LayerIntClass &l)
{
    // Every algorithm that arrives starts the diagram afresh.
    AlgControl &shown = Alg_Fun_Module::NewAlgCnt();
    for (int i = 0; i < 4; ++i) {
        shown.NoIns[i] = l.NoIns[i];
        shown.NoOuts[i] = l.NoOuts[i];
        shown.ConnectIN[i] = l.ConnectIN[i];
    }
    shown.NoIns[4] = l.NoIns[4];
    shown.ConnectIN[4] = l.ConnectIN[4];
    shown.AlgTypeNo = l.AlgType;
}

void showReceived(int layer, const LayerIntClass &l)
{
    fillFrom(l);
    // The blocks take the functions the layer holds for them.
    Alg_Fun_Module::ConfigureLayer(layer);
}

class ReceivedAlgorithm final : public ReplyHandlers::Algorithms
{
public:
    void AlgorithmArrived(const LayerIntClass &unpacked) override { fillFrom(unpacked); }
    void ConfigureArrived(int layer) override { Alg_Fun_Module::ConfigureLayer(layer); }
};

}  // namespace

void ShowLayerAlgorithm(int layer, const LayerIntClass &l)
{
    showReceived(layer, l);
}

void Install()
{
    static ReceivedAlgorithm received;
    ViewRegistry::Install<ReplyHandlers::Algorithms>(received);
    // Start-up may install the handlers more than once: an edit is stored and sent once.
    static bool taken = false;
    if (!taken) {
        taken = true;
        QObject::connect(&NOTIFY(), &Notify::layerBlockControlEdited, &NOTIFY(), &Alg_Fun_Module::LAY_Mod_Parameter);
    }
}

}  // namespace AlgorithmAreaHandlers
