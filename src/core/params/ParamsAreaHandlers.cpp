/*
 * Installs a handler that, when run, asks for a refill of each of the first five layer mixer
 * columns whose parameter is listed here.
 */
#include "ParamsAreaHandlers.h"

#include "GEN_StrLayer_Module.h"
#include "app/Notify.h"
#include "app/OpenViews.h"
#include "app/ViewRegistry.h"
#include "protocol/M_REC_SM_Module.h"

namespace ParamsAreaHandlers {

namespace {

// The layer's effect and output parameters: a column showing one of them is refilled.
constexpr qint64 kMixParameters[] = { 275, 277, 278, 279, 281, 282, 283, 290, 291, 292, 293, 323, 325, 326 };

class LayerMixColumns : public M_REC_SM_Module::LMixAction
{
public:
    void Run(const M_REC_SM_Module::Request &) override
    {
        if (!VIEWS().IsOpen(OpenViews::LayMix))
            return;
        // Bounded by the table's own size as well as by five, so a shorter table is not overrun.
        for (int i = 0; i < int(GEN_StrLayer_Module::PARAMLAY.size()) && i < 5; ++i)
            for (qint64 p : kMixParameters)
                if (GEN_StrLayer_Module::PARAMLAY[i] == p)
                    emit NOTIFY().layerMixerColumnChosen(i, int(GEN_StrLayer_Module::PARAMLAY[i]));
    }
};

}  // namespace

void Install()
{
    // Static, so the object outlives this call and a repeated call passes the same one.
    static LayerMixColumns columns;
    ViewRegistry::Install<M_REC_SM_Module::LMixAction>(columns);
}

}  // namespace ParamsAreaHandlers
