#include "Paste_Module_Layer.h"

#include <array>

#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/UserInterface.h"
#include "app/WindowRequests.h"
#include "model/LayerIntClass.h"
#include "model/ObjProgramClass.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/VyxProgClass.h"
#include "model/VyxSetupClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "protocol/Sent_Module.h"

namespace Paste_Module_Layer {

namespace {

constexpr qint64 kAltInput = 301;  // "Alg Alt Input": a layer of the program, 127 none
constexpr qint64 kFXMode = 280;  // "Layer FX Mode": 2 uses another layer's FX
constexpr qint64 kFXFromLayer = 281;  // "Use FX From Layer", 127 none
constexpr qint64 kNone = 127;
constexpr qint64 kUseAnotherLayer = 2;
constexpr qint64 kLayerSpecific = 1;

VyxProgClass *editBuffer(qint64 channel)
{
    if (channel < 0 || channel > 15)
        return nullptr;
    return Program_Banks_Module::VyxEDIT[size_t(channel)].get();
}

}  // namespace

void Paste_Layer_Fun_One(qint64 channel, qint64 layer, qint64 op, const QByteArray &data)
{
    if (data.size() < kMinLayerData || layer < 0 || layer >= VyxProgClass::kLayerSlots)
        return;
    // Sending the layer refreshes the layer strip and the layer editor through the echo.
    Sent_Module::Send_Edit_Layer(channel, layer, data, op);
}

void Insert_Layer(qint64 channel, const QByteArray &data)
{
    VyxProgClass *b = editBuffer(channel);
    if (!b)
        return;
    const qint64 count = b->ProgramLayerNo;
    if (count > kMaxLayers - 1) {
        UI().message(QStringLiteral("Cannot insert more layers!"));
        return;
    }
    // No data, no layer: a raised count would tell the instrument of a layer it never gets.
    if (data.size() < kMinLayerData)
        return;
    b->ProgramLayerNo = count + 1;
    Sent_Module::Send_Edit_ProgCom(channel, QByteArray(), 1, true);
    Paste_Layer_Fun_One(channel, count, 1, data);
    Sent_Module::Send_Edit_ProgCom(channel, QByteArray(), 1, true);
}

void Remove_Layer(qint64 channel, qint64 layer)
{
    VyxProgClass *b = editBuffer(channel);
    if (!b)
        return;
    if (b->ProgramLayerNo == 1) {
        UI().message(QStringLiteral("Layer %1 cannot be removed!").arg(layer + 1));
        return;
    }
    WINDOWS().M_BAR_PN_ShowRecR(340, 205, channel, layer, 0);
}

void Remove_Zone(qint64 zone)
{
    if (!Program_Banks_Module::VyxSET)
        return;
    if (Program_Banks_Module::VyxSET->NoOfZones == 1) {
        UI().message(QStringLiteral("Zone %1 cannot be removed!").arg(zone + 1));
        return;
    }
    // The setup window must not ask for the zones while they are being rearranged, also when it
    // opens only later.
    Declaration_Module::SetupWin_NoDump = true;
    WINDOWS().M_BAR_PN_ShowRecR(341, 10, 0, zone, 0);
}

QByteArray Initial_Layer()
{
    if (!Vyx_Program_Setup_Module::VyxOBJ())
        return {};
    ObjProgramClass image;
    image.CopyFrom(Vyx_Program_Setup_Module::VyxOBJ()->Program(ObjProgramClass::kTemplateProgram).DATA);
    if (!image.OK() || image.FUN_Layer_Count() < 1)
        return {};
    image.NEW_Program();
    // The template's second layer is the default; a template of one layer (the shipped one) gives
    // that layer, so a new layer always has something to start from.
    return image.GET_Layer(image.FUN_Layer_Count() >= 2 ? 1 : 0);
}

QByteArray ImportedLayer(const QByteArray &image, qint64 layer)
{
    if (image.size() < kMinLayerData || layer < 0 || layer >= VyxProgClass::kLayerSlots)
        return image;
    LayerIntClass l;
    l.SETLayer(int(layer), image);
    bool changed = false;
    if (l.Value(kAltInput) != kNone) {
        l.SetValue(kAltInput, kNone);
        changed = true;
    }
    if (l.Value(kFXMode) == kUseAnotherLayer) {
        l.SetValue(kFXMode, kLayerSpecific);
        l.SetValue(kFXFromLayer, 0);
        changed = true;
    }
    return changed ? l.Collect_Layer(int(layer)) : image;
}

void DeleteLayer(VyxProgClass &buffer, qint64 channel, qint64 layer)
{
    if (buffer.Qrnon)
        return;
    const qint64 n = buffer.ProgramLayerNo;
    if (layer > n - 1) {
        UI().message(QStringLiteral("Layer %1 does not exist!").arg(layer + 1));
        return;
    }
    if (n - 1 <= 0) {
        UI().message(QStringLiteral("Layer %1 cannot be removed!").arg(layer + 1));
        return;
    }
    if (layer < 0)
        return;
    // A program holds 32 layers at most: a count beyond that (a common block taken as it came)
    // ends the deletion before anything changes, so the buffer and the instrument keep the
    // program as it was.
    if (n > kMaxLayers) {
        Diagnostics::log(
            QStringLiteral("layer %1 not deleted: the program counts %2 layers").arg(layer + 1).arg(n));
        return;
    }

    std::array<LayerIntClass, kMaxLayers> copy;
    std::array<bool, kMaxLayers> changed {};
    for (int i = 0; i < n; ++i)
        copy[size_t(i)].SETLayer(i, buffer.LAY_X[size_t(i)].MLbL);

    for (int i = 0; i < n; ++i) {
        LayerIntClass &l = copy[size_t(i)];
        const qint64 v = l.Value(kAltInput);
        if (v == kNone)
            continue;
        if (v == layer) {
            // The layer it listened to is gone: it listens to the first layer instead.
            l.SetValue(kAltInput, 0);
            changed[size_t(i)] = true;
        } else if (v > layer && v <= 31) {
            l.SetValue(kAltInput, v - 1);
            changed[size_t(i)] = true;
        }
    }
    for (int i = 0; i < n; ++i) {
        LayerIntClass &l = copy[size_t(i)];
        if (l.Value(kFXMode) != kUseAnotherLayer)
            continue;
        const qint64 s = l.Value(kFXFromLayer);
        if (s == layer) {
            l.SetValue(kFXMode, kLayerSpecific);
            l.SetValue(kFXFromLayer, 0);
        } else if (s != kNone && s > layer) {
            l.SetValue(kFXFromLayer, s - 1);
        }
        changed[size_t(i)] = true;
    }
    for (int i = 0; i < n; ++i)
        if (changed[size_t(i)])
            buffer.Set_Layer(i, copy[size_t(i)].Collect_Layer(i));
    for (qint64 k = layer; k < n - 1; ++k)
        buffer.Set_Layer(int(k), buffer.LAY_X[size_t(k + 1)].MLbL);

    buffer.ProgramLayerNo = n - 1;
    buffer.CollectCommon();
    buffer.Send(int(channel), 0, true);
}

}  // namespace Paste_Module_Layer
