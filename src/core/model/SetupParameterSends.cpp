#include "SetupParameterSends.h"

#include "FXParameterBlock.h"
#include "ModelHooks.h"
#include "ModelSender.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "app/ViewRegistry.h"

namespace SetupParameterSends {

void Base(int key, qint64 value)
{
    struct Row
    {
        int from;
        int to;
        int seg;
        int ins;
        int pagBase;
    };
    // Page = key - pagBase within each range.
    static constexpr Row kRows[] = {
        { 3, 5, 1, 0, 3 },
        { 7, 9, 1, 1, 7 },
        { 11, 13, 1, 2, 11 },
        { 15, 15, 0, 0, 13 },
        { 16, 21, 0, 0, 13 },
        { 22, 22, 0, 0, 13 },
        { 24, 24, 0, 0, 14 },
    };
    for (const Row &r : kRows)
        if (key >= r.from && key <= r.to)
            return SENDER().Send_NRPN_SetB(r.seg, r.ins, key - r.pagBase, value);
    // Segment 0, page 0 is a real base parameter: an unknown key must not land there.
    Diagnostics::log(QStringLiteral("setup base key %1 has no parameter message: not sent").arg(key));
}

bool GoesWithTheBlock(int index)
{
    return (index >= 189 && index <= 279) || (index >= 282 && index <= 284);
}

bool FX(int index, qint64 value)
{
    if (GoesWithTheBlock(index)) {
        // The EQ and compressor go out as the whole FX block of the edit buffer, sent by the
        // setup's EQ sender.
        if (auto *pages = ViewRegistry::Require<ModelHooks::SetupPages>("the setup EQ sender"))
            pages->SetupEQSender();
        emit NOTIFY().setupEQChanged();
        return false;
    }
    const auto a = FXParameterBlock::AddressOf(index);
    if (!a) {
        Diagnostics::log(
            QStringLiteral("setup FX byte %1 has no parameter message: kept, not sent").arg(index));
        return false;
    }
    SENDER().Send_NRPN_SetFX(a->seg, a->ins, a->pag, value);
    return true;
}

}  // namespace SetupParameterSends
