/*
 * Reads and edits a program image in place: its name, categories, segments and the fields of its
 * layers. Segment positions follow from the layer count and the lengths found on the way, so the
 * getters work them out anew and share no cached offsets. Layer fields are reached through
 * OF_Layer plus an offset within the layer.
 */
#include "ObjProgramClass.h"

#include <algorithm>

#include "ImageBytes.h"
#include "ProgramSegmentRules.h"
#include "VyxClass.h"
#include "Vyx_Program_Setup_Module.h"
#include "app/Declaration_Module.h"

using namespace ImageBytes;

namespace {

// Layer field offsets.
constexpr qint64 kLayerCategory = 16;
constexpr qint64 kLayerKeyMap = 142;
constexpr qint64 kLayerFXMode = 280;
constexpr qint64 kLayerFXRoute = 281;
constexpr qint64 kLayerName = 290;

// Takes the whole 20-byte field: the default text in upper or lower case, or nothing but spaces.
bool isPlaceholderName(const QByteArray &field)
{
    return field.compare(QByteArrayLiteral("LayerNameHere0123456"), Qt::CaseInsensitive) == 0
        || field == QByteArray(20, ' ');
}

}  // namespace

QByteArray ObjProgramClass::Name() const { return nameOf(DATA, 0); }

void ObjProgramClass::ReName(const QByteArray &name)
{
    // An image too short for the name field is not a program; refusing keeps it as it was.
    overwrite(DATA, 0, nameField(name), 20);
}

qint64 ObjProgramClass::CatM() const { return at(DATA, 30); }
qint64 ObjProgramClass::CatS() const { return at(DATA, 31); }

void ObjProgramClass::ReCatM(qint64 value)
{
    if (OK())
        put(DATA, 30, value);
}

void ObjProgramClass::ReCatS(qint64 value)
{
    if (OK())
        put(DATA, 31, value);
}

bool ObjProgramClass::Qrnon() const { return holds(DATA, kQrnOffset) && at(DATA, kQrnOffset) == kQrnMarker; }

qint64 ObjProgramClass::FUN_Layer_Count() const { return at(DATA, kLayerCountByte); }

int ObjProgramClass::WholeLayers() const
{
    int n = 0;
    // The claimed count is only an upper bound. An image of 900 bytes claiming 3 layers has 2
    // whole ones: the second ends at 249 + 2 * 318 = 885, the third would need 1203.
    const int claimed = int(std::clamp<qint64>(FUN_Layer_Count(), 0, kMaxLayers));
    while (n < claimed && DATA.size() >= OF_Layer(n) + kLayerLength)
        ++n;
    return n;
}

qint64 ObjProgramClass::LayersEnd_PRG(QByteArrayView image, qint64 *layers)
{
    // fromRawData wraps the view without copying its bytes. The end is computed from the count
    // alone, so for a short image it can lie beyond the last byte.
    const qint64 n
        = qMin<qint64>(at(QByteArray::fromRawData(image.data(), image.size()), kLayerCountByte), kMaxLayers);
    if (layers)
        *layers = n;
    return OF_Layer(n);
}

void ObjProgramClass::Change_Layer_Count(qint64 value)
{
    if (OK())
        put(DATA, kLayerCountByte, value);
}

QByteArray ObjProgramClass::GET_Common() const { return OK() ? cut(DATA, kCommonOffset, kCommonLength) : Empty(); }
QByteArray ObjProgramClass::GET_Qrn() const { return OK() ? cut(DATA, kQrnOffset, kQrnLength) : Empty(); }

QByteArray ObjProgramClass::GET_Layer(qint64 n) const
{
    if (!OK() || n < 0)
        return Empty();
    QByteArray layer = cut(DATA, OF_Layer(n), kLayerLength);
    // A layer cut off before the end of its name field, at byte 310, is returned as it is, since
    // the name could not be replaced in it.
    if (layer.size() < kLayerName + 20)
        return layer;
    // A layer that was never named shows the name of its key map instead; only the copy gets it.
    if (isPlaceholderName(layer.mid(kLayerName, 20)) && Vyx_Program_Setup_Module::VyxOBJ()) {
        const qint64 keyMap = word(layer, kLayerKeyMap);
        // A key map number beyond the store's last entry leaves the placeholder name standing.
        if (keyMap <= VyxClass::kStoreEntries - 1) {
            const QByteArray &map = Vyx_Program_Setup_Module::VyxOBJ()->KeyMap(int(keyMap)).DATA;
            layer.replace(kLayerName, 20, nameField(nameOf(map, 0)));
        }
    }
    return layer;
}

qint64 ObjProgramClass::Len_Info() const { return ProgramSegmentRules::infoLength(DATA, OF_Info()); }

QByteArray ObjProgramClass::GET_Info() const { return OK() ? cut(DATA, OF_Info(), Len_Info()) : Empty(); }

qint64 ObjProgramClass::Len_VPS() const { return ProgramSegmentRules::tableLength(DATA, OF_VPS()); }

QByteArray ObjProgramClass::GET_VPS() const { return OK() ? cut(DATA, OF_VPS(), Len_VPS()) : Empty(); }
QByteArray ObjProgramClass::GET_ARP() const { return OK() ? cut(DATA, OF_ARP(), Len_ARP()) : Empty(); }
QByteArray ObjProgramClass::GET_PAD() const { return OK() ? cut(DATA, OF_PAD(), Len_PAD()) : Empty(); }

qint64 ObjProgramClass::layerByte(qint64 n, qint64 offset) const
{
    // A negative index would land in an earlier segment: layer -1 with offset 158 gives 249 - 318
    // + 158 = 89, inside the common segment.
    return n < 0 ? 0 : at(DATA, OF_Layer(n) + offset);
}

QByteArray ObjProgramClass::Name_Layer(qint64 n) const { return nameOf(GET_Layer(n), kLayerName); }

void ObjProgramClass::ReName_Layer(qint64 n, const QByteArray &name)
{
    // The same holds for writing: layer -1 would put the name at byte 221, in the organ segment.
    if (OK() && n >= 0)
        overwrite(DATA, OF_Layer(n) + kLayerName, nameField(name), 20);
}

qint64 ObjProgramClass::CatM_Layer(qint64 n) const { return layerByte(n, kLayerCategory); }

qint64 ObjProgramClass::FUN_Alg_Layer_ID(qint64 n) const
{
    // The low byte lies behind the high one, so if it is present both are; a cut-off layer gives 0
    // and not half an id.
    if (n < 0 || !holds(DATA, OF_Layer(n) + kLayerAlgLow))
        return 0;
    // The two bytes are not adjacent, so they are joined by hand: high 2 and low 5 give 517.
    return layerByte(n, kLayerAlgHigh) * 256 + layerByte(n, kLayerAlgLow);
}

qint64 ObjProgramClass::FUN_FX_Layer_ID(qint64 n) const
{
    return n < 0 ? 0 : word(DATA, OF_Layer(n) + kLayerFXChain);
}

qint64 ObjProgramClass::FUN_FX_Layer_Type(qint64 n) const { return layerByte(n, kLayerFXMode); }
qint64 ObjProgramClass::FUN_FX_Layer_Route(qint64 n) const { return layerByte(n, kLayerFXRoute); }
