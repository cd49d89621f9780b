// Deleting, copying and pasting macro controls of the design canvas.
#include "TKitCon.h"

void TKitCon::CarbonOne(const ParameterKIT &source, ParameterKIT &destination)
{
    static_cast<const KitSettings &>(source).CopyOnto(destination);
}

void TKitCon::DelControl(qint64 i)
{
    // The design keeps at least one control, and a number outside it names nothing to delete.
    if (CntCount <= 1 || i < 0 || i >= CntCount)
        return;
    for (qint64 a = i; a <= CntCount - 2; ++a) {
        ParameterKIT &c = *ParK(a);
        c.hide();
        CarbonOne(*ParK(a + 1), c);
        c.Init();
        c.show();
    }
    ParK(CntCount - 1)->hide();
    --CntCount;
}

void TKitCon::CopyControl(qint64 i)
{
    const ParameterKIT *source = ParK(i);
    if (!source)
        return;
    CopyKit = std::make_unique<ParameterKIT>();
    CarbonOne(*source, *CopyKit);
}

void TKitCon::PasteControl()
{
    if (!CopyKit)
        return;
    AddControl(false);
    ParameterKIT &c = *ParK(CntCount - 1);
    CarbonOne(*CopyKit, c);
    c.Init();
    c.reDraw(false);
}
