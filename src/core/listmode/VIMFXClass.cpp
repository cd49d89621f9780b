#include "VIMFXClass.h"

#include "ListBox.h"
#include "VIMFXHandlers.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "app/ViewRegistry.h"
#include "model/FXChainClass.h"
#include "model/FX_Module.h"
#include "model/ObjectModuleState.h"

namespace {

struct Place
{
    qint64 context;
    const char *title;  // after the channel or layer number, or the whole title
    enum { Channel, Layer, Fixed } number;
};

constexpr Place kPlaces[] = {
    { 501, "  Select FX Chain for Aux 1", Place::Channel },
    { 502, "  Select FX Chain for Aux 2", Place::Channel },
    { 503, "  Select FX Chain for Insert", Place::Channel },
    { 504, "  Select FX Chain for Insert", Place::Layer },
    { 601, "Setup AUX 1 Override", Place::Fixed },
    { 602, "Setup AUX 2 Override", Place::Fixed },
    { 701, "Master AUX 1 Override", Place::Fixed },
    { 702, "Master AUX 2 Override", Place::Fixed },
};

}  // namespace

VIMFXClass::VIMFXClass()
{
    base_ = QObject::connect(
        &NOTIFY(), &Notify::fxChainBaseChanged, [this](int, int boxes) { OrganizeChain(boxes); });
    box_ = QObject::connect(
        &NOTIFY(), &Notify::fxChainBoxChanged, [this](int, int box) { ChainMapSetCaption(box); });
}

VIMFXClass::~VIMFXClass()
{
    QObject::disconnect(base_);
    QObject::disconnect(box_);
}

QString VIMFXClass::Title(qint64 context, qint64 channel, qint64 layer)
{
    for (const Place &p : kPlaces) {
        if (p.context != context)
            continue;
        switch (p.number) {
        case Place::Channel:
            return QStringLiteral("Program Chn: ") + QString::number(channel + 1) + QLatin1String(p.title);
        case Place::Layer:
            return QStringLiteral("Layer: ") + QString::number(layer + 1) + QLatin1String(p.title);
        case Place::Fixed:
            return QLatin1String(p.title);
        }
    }
    return {};
}

void VIMFXClass::ShowFXSelect(qint64 context, qint64 channel, qint64 layer, qint64 chainId)
{
    Declaration_Module::Cur_FXChain = chainId;
    Declaration_Module::Cur_FXChannel = channel;
    C_Layer = layer;
    Declaration_Module::Cur_LayerPlus = context;
    FXSelectTitle = Title(context, channel, layer);
}

void VIMFXClass::Edit_FXChain()
{
    if (auto *view = ViewRegistry::Require<VIMFXHandlers::PickerView>("list mode: edit FX chain"))
        view->EditFXChain(Declaration_Module::Cur_LayerPlus, C_Layer);
}

void VIMFXClass::OrganizeChain(int n)
{
    auto *view = ViewRegistry::Require<VIMFXHandlers::PickerView>("list mode: FX chain editor");
    if (!view)
        return;
    n = qBound(0, n, kRacks);
    view->TakeChainEditor(n);
    const qint64 slot = ObjectModule::Cur_Chain;
    const FXChainClass *chain
        = slot >= 0 && slot < Declaration_Module::kChainBuffers ? Declaration_Module::VyxChain[size_t(slot)] : nullptr;
    for (int i = 0; i < kRacks; ++i) {
        view->SetRackExists(i, i < n);
        if (i < n)
            view->SelectRackBox(i, chain ? chain->FXID[size_t(i)] : 0);
        else
            view->HideRack(i);
    }
    ManageBoxes(0);
}

void VIMFXClass::ManageBoxes(qint64 top)
{
    auto *view = ViewRegistry::Require<VIMFXHandlers::PickerView>("list mode: FX chain editor");
    if (!view)
        return;
    top = qBound<qint64>(0, top, qint64(kRacks));
    const auto park = [view](int i) { view->PlaceRack(i, false, 100 * i - 2000); };
    for (int i = 0; i < top; ++i)
        park(i);
    int y = kFirstTop;
    for (qint64 i = top; i < top + kShown; ++i) {
        // Past the last rack the layout ends here, and the first rack placed is not recorded.
        if (i >= kRacks)
            return;
        if (view->RackExists(int(i))) {
            view->PlaceRack(int(i), true, y);
            y += kPitch;
        } else {
            park(int(i));
        }
    }
    for (qint64 i = top + kShown; i < kRacks; ++i)
        park(int(i));
    mTopone = top;
}

void VIMFXClass::DrawChain(int n)
{
    NoOfFX = n;
    if (!VChainMapBox)
        return;
    if (n <= 0) {
        VChainMapBox->Fill({});
        return;
    }
    QStringList rows;
    for (int i = 0; i < qMin(n, kRacks); ++i)
        rows << QString::fromLatin1(FX_Module::ChainMapCaption[size_t(i)]);
    Z_FILLLIST(*VChainMapBox, rows);
}

void VIMFXClass::ChainMapSetCaption(int n)
{
    if (!VChainMapBox || n < 0 || n >= kRacks)
        return;
    QStringList rows = VChainMapBox->Rows();
    if (rows.size() < n + 1) {
        while (rows.size() < n + 1)
            rows << QString();
        // Rows are added by refilling: the selection the user is on stays where it was.
        const int selected = VChainMapBox->Selected();
        const bool blocked = VChainMapBox->Blocked;
        VChainMapBox->Blocked = true;
        VChainMapBox->Fill(rows);
        if (selected >= 0)
            VChainMapBox->Select(selected);
        VChainMapBox->Blocked = blocked;
    }
    VChainMapBox->SetRow(n, QString::fromLatin1(FX_Module::ChainMapCaption[size_t(n)]));
}

void VIMFXClass::Z_FILLLIST(ListBox &list, const QStringList &rows)
{
    list.Fill(rows);
    list.SetVisible(true);
}
