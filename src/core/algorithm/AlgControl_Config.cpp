#include "AlgControl.h"

#include "Alg_Fun_Module.h"

void AlgControl::ALGTYPECONFIG(qint64 f0, qint64 f1, qint64 f2, qint64 f3)
{
    const qint64 ids[4] = { f0, f1, f2, f3 };
    // An unknown structure has no boxes to caption: captions, descriptor rows and ranges stay as
    // they were, and only the drawing is done again.
    if (AlgTypeNo < 0 || AlgTypeNo > 7) {
        SetAlg();
        return;
    }
    // Every known structure refills all four rows.
    Alg_Fun_Module::SetRows({ QString(), 0, 4, {} });
    for (int b = 0; b < 4; ++b) {
        const Alg_Fun_Module::DspDescriptor d = Alg_Fun_Module::Lookup(*this, b, ids[b]);
        Caption[size_t(b)] = d.name;
        Alg_Fun_Module::SetRows(d);
    }
    // The ranges of the layer page's DSP controls are the DSP page's to set, for the layer it
    // shows, when it shows the functions.
    SetAlg();
}
