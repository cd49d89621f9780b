#include "FXPresetSelectRules.h"

#include "app/Declaration_Module.h"
#include "fx/FX_Module.h"
#include "model/Loader_declar.h"
#include "model/ObjFXPresetClass.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "protocol/Master_Module.h"

namespace FXPresetSelectRules {

namespace {

constexpr GridView kViews[] = {
    { "Found:", "A...Z", 1, true, false },
    { "Sorted A...Z:", "All FX", 2, true, true },
    { "All Preset FX:", "Found", 0, false, false },
};

const ObjFXPresetClass *preset(qint64 id)
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    if (!store || id < 1 || id > AllPresets())
        return nullptr;
    const ObjFXPresetClass &p = store->FXpreset(int(id));
    return p.OK() ? &p : nullptr;
}

}  // namespace

std::optional<GridView> View(qint64 code)
{
    if (code < 0 || code >= qint64(std::size(kViews)))
        return std::nullopt;
    return kViews[code];
}

qint64 AllPresets()
{
    return Loader_declar::OBJrange_FXpreset;
}

bool Stored(qint64 id)
{
    return preset(id) != nullptr;
}

QString Name(qint64 id)
{
    const ObjFXPresetClass *p = preset(id);
    return p ? QString::fromLatin1(p->Name()) : QString();
}

QString AlgType(qint64 id)
{
    const ObjFXPresetClass *p = preset(id);
    return p ? QString::fromLatin1(p->AlgType()) : QString();
}

QString AlgName(qint64 id)
{
    const ObjFXPresetClass *p = preset(id);
    return p ? QString::fromLatin1(p->AlgName()) : QString();
}

QString SelectObject(qint64 context, qint64 box, qint64 id)
{
    FX_Module::FXCHANGED = true;
    Master_Module::COM_FXBOXChange(context, box, id);
    return AlgName(id);
}

}  // namespace FXPresetSelectRules
