// Showing a program edit buffer: the core side of the displays, as Notify signals.
#include "VyxProgClass.h"

#include "ModelHooks.h"
#include "ModelSender.h"
#include "Program_Banks_Module.h"
#include "VyxClass.h"
#include "Vyx_Program_Setup_Module.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "app/OpenViews.h"
#include "app/ViewRegistry.h"
#include "Loader_declar.h"

namespace {

ModelHooks::ProgramPages *programPages(const char *what)
{
    return ViewRegistry::Require<ModelHooks::ProgramPages>(what);
}

ModelHooks::ParameterTables *parameterTables(const char *what)
{
    return ViewRegistry::Require<ModelHooks::ParameterTables>(what);
}

}  // namespace

void VyxProgClass::Display_Common(int channel)
{
    // The list mode's name of the channel and the channel's button name the program as this
    // buffer now holds it (a rename echoed back shows at once).
    if (auto *texts = ViewRegistry::Require<ModelHooks::SpokenTexts>("the list-mode channel names"))
        texts->ChannelNameShown(channel, ChannelHeader(channel));
    emit NOTIFY().channelCaptionChanged(channel, ChannelButtonCaption(channel));
    Declaration_Module::Qrn_MODE.at(channel) = Qrnon;
    if (auto *pages = programPages("the program common pages"))
        pages->APL_PrgCom(channel, CMN_E);
    if (Qrnon) {
        // An organ program is not edited in the program-common and layer windows, whatever
        // channel they show. When the program-common window was editing this very program, the
        // organ window takes its place, so the musician lands in the right editor at once.
        const bool commonOpen = VIEWS().IsOpen(OpenViews::PrgCOMM);
        if (commonOpen)
            emit NOTIFY().windowCloseRequested(QStringLiteral("PrgCOMM"));
        if (VIEWS().IsOpen(OpenViews::LAYR))
            emit NOTIFY().windowCloseRequested(QStringLiteral("LAYR"));
        if (commonOpen && channel == Declaration_Module::CUR_CHANNEL)
            emit NOTIFY().organWindowRequested(channel);
    }
    emit NOTIFY().programCommonChanged(channel);
    // An organ program is edited in the organ window, which needs the organ block.
    if (Qrnon)
        SENDER().ASK_PROGRAM_Qrn(0, channel);
}

namespace {

// A category name, empty for numbers the tables do not cover.
QString categoryName(const Program_Banks_Module::CategoryNames &names, qint64 n)
{
    return n >= 0 && n < qint64(names.size()) ? names[size_t(n)] : QString();
}

}  // namespace

QStringList VyxProgClass::CommonCaptions(bool programWindow) const
{
    return {QString::fromLatin1(pName), Program_Banks_Module::CategoryMainName(ProgramCatM),
            Program_Banks_Module::CategorySubName(ProgramCatM, ProgramCatS),
            programWindow && !Qrnon ? QStringLiteral("Layers:%1").arg(ProgramLayerNo) : QString(), QString()};
}

QStringList VyxProgClass::LayerCaptions(int layer) const
{
    return {QStringLiteral("%1   %2").arg(layer + 1, 2, 10, QLatin1Char('0')).arg(QString::fromLatin1(LAY_X.at(layer).Layer_Name)),
            categoryName(Program_Banks_Module::CategoryPrg_L, LayerCatM.at(layer)), QString()};
}

QString VyxProgClass::ChannelHeader(int channel) const
{
    return Vyx_Program_Setup_Module::BANKNOPROGNO(Declaration_Module::CUR_Prg.at(channel)) + QString::fromLatin1(pName);
}

QString VyxProgClass::ChannelButtonCaption(int channel) const
{
    return QStringLiteral("%1:  %2").arg(channel + 1, 2, 10, QLatin1Char('0')).arg(ChannelHeader(channel));
}

void VyxProgClass::Bring_Program(int channel)
{
    if (DAT_C.size() < 10)
        return;
    Display_Common(channel);
    if (Qrnon) {
        Display_Qrn(channel);
        Display_Layer(channel, 0);
        return;
    }
    for (int n = 0; n < UsedLayers(); ++n)
        Display_Layer(channel, n);
}

void VyxProgClass::Display_Layer(int channel, int layer)
{
    if (auto *pages = programPages("the layer pages"))
        pages->APL_StdLayer(channel, layer);
    if (Qrnon) {
        emit NOTIFY().layerChanged(channel, layer);
        if (channel == Declaration_Module::CUR_CHANNEL)
            SENDER().ASK_PROGRAM_VPT(0, channel);
        return;
    }
    Set_Summary(channel, layer);
    // The diagram's blocks take this layer's functions before the windows draw it again.
    if (auto *diagram = ViewRegistry::Require<ModelHooks::DiagramSource>("the algorithm diagram"))
        diagram->ConfigureLayer(layer);
    emit NOTIFY().layerChanged(channel, layer);
}

void VyxProgClass::Set_Summary(int channel, int layer)
{
    if (channel != Declaration_Module::CUR_CHANNEL || Qrnon)
        return;
    LAY_X.at(layer);
    emit NOTIFY().layerSummaryChanged(channel, layer);
}

VyxProgClass::LayerSummary VyxProgClass::Summary(int layer) const
{
    const LayerIntClass &slot = LAY_X.at(layer);
    const auto P = [&slot](int n) { return slot.Value(n); };
    LayerSummary s;
    s.name = slot.Layer_Name;
    s.keyMap1 = P(0);
    s.keyMap2 = P(6) > 0 ? P(1) : 0;
    s.gain = QStringLiteral("%1 dB").arg(P(76));
    s.lowKey = P(106);
    s.highKey = P(107);
    s.asr = {P(88), P(89), P(90), P(93), P(94), P(95)};
    return s;
}

void VyxProgClass::Display_Qrn(int channel)
{
    if (auto *pages = programPages("the organ pages"))
        pages->APL_QrnLayer(channel, DAT_K);
    emit NOTIFY().organBlockChanged(channel);
    if (channel == Declaration_Module::CUR_CHANNEL)
        SENDER().ASK_PROGRAM_LAYER(0, channel, 0);
}

void VyxProgClass::Display_Info(int channel)
{
    if (auto *tables = parameterTables("the virtual parameter info pages"))
        tables->Decode_IP(channel, DAT_I);
}

void VyxProgClass::Display_VPT(int channel)
{
    if (auto *tables = parameterTables("the virtual parameter tables"))
        tables->Decode_VP(channel, DAT_VPS);
    if (!Qrnon)
        return;
    if (auto *pages = programPages("the organ virtual parameter pages"))
        pages->APL_QrnLayer_VP(channel, DAT_K);
    emit NOTIFY().organVirtualParametersChanged(channel);
}

void VyxProgClass::GetProgramProperty(QStringList &list)
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    // A chain number outside the store ends the listing at that line; a chain the store has no
    // data for is listed with its empty name.
    const auto chainName = [store](qint64 v, QString *name) {
        if (!store || v < 0 || v > Loader_declar::OBJrange_Fxc)
            return false;
        *name = QString::fromLatin1(store->FXXChain(int(v)).Name());
        return true;
    };
    struct Line { const char *caption; int index; };
    static constexpr Line kChains[] = {{"FX Insert: ", 84}, {"Aux 1: ", 96}, {"Aux 2: ", 108}};
    for (const Line &l : kChains) {
        const qint64 v = CMN_E[l.index];
        QString name;
        if (v == 0)
            list << QString::fromLatin1(l.caption) + QStringLiteral("NONE");
        else if (chainName(v, &name))
            list << QStringLiteral("%1%2 %3").arg(QString::fromLatin1(l.caption)).arg(v).arg(name);
        else
            return;
    }
    if (Qrnon) {
        list << QStringLiteral("Layers: Qrn");
        return;
    }
    list << QStringLiteral("Layers: %1").arg(ProgramLayerNo);
    for (int i = 0; i < UsedLayers(); ++i) {
        const int k = i + 1;
        LayerIntClass &slot = LAY_X[i];
        if (slot.MLbL.isEmpty()) {
            list << QStringLiteral("Layer %1 NO DATA!").arg(k) << QString::fromLatin1(Declaration_Module::NL);
            continue;
        }
        slot.SETLayer(i, QByteArray(slot.MLbL));
        const auto P = [&slot](int n) { return slot.Value(n); };
        switch (P(280)) {
        case 0:
            list << QStringLiteral("Layer %1 FX: PROGRAM").arg(k);
            break;
        case 1: {
            const qint64 w = P(277);
            QString name;
            if (w == 0)
                list << QStringLiteral("Layer %1 FX: NONE").arg(k);
            else if (chainName(w, &name))
                list << QStringLiteral("Layer %1 FX: %2 %3").arg(k).arg(w).arg(name);
            else
                return;
            break;
        }
        case 2:
            if (P(281) == 0)
                list << QStringLiteral("Layer %1 FX: NONE").arg(k);
            else
                list << QStringLiteral("Layer %1 FX: -> Layer FX %2").arg(k).arg(P(281));
            break;
        default:
            break;
        }
        if (P(300) == 0)
            list << QStringLiteral("Layer %1 ALG: NONE").arg(k);
        else
            list << QStringLiteral("Layer %1 ALG: %2").arg(k).arg(P(300));
    }
}
