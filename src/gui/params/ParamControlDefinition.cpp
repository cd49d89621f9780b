/*
 * Turns a definition row and a placement row into the set-up calls of a QmSVirPRGCont. Define runs
 * Bounds, Params and Look in turn; Bounds and Look both go through lookOf, so the back style and
 * the rest of the appearance come from the same ParamLook.
 */
#include "ParamControlDefinition.h"

#include "QmSVirPRGCont.h"
#include "params/ParamDomain.h"
#include "params/ParamRows.h"

namespace ParamControlDefinition {

namespace {
// The placement's look replaces the definition's as a whole: nothing is merged, so a placement
// with a kind of its own must also fill in the label width, caption and knob type.
const ParamLook &lookOf(const ParamDef &def, const ParamPlace &place)
{
    return place.look.kind == ParamLook::kFromDefinition ? def.look : place.look;
}
}  // namespace

void Params(QmSVirPRGCont &c, int domain, const ParamDef &def)
{
    const ParamDomain *core = ParamDomain::Find(domain);
    // A code that ParamDomain does not know takes the InitParams form as well.
    if (core && core->RowsCarryAddress()) {
        c.SetCont(def.number, def.caption, def.min, def.max, domain, def.group,
            def.address.isSet() ? def.address.seg : 0, def.address.ins, def.address.pag, def.text);
    } else {
        c.InitParams(
            def.number, def.caption, domain, def.min, def.max, def.text, 5555, 0, def.param, def.group, 1111);
    }
    // What the spoken list says of a switch.
    c.HelpTag = def.caption;
}

void Bounds(QmSVirPRGCont &c, const ParamDef &def, const ParamPlace &place)
{
    // Either row can hide the control; it shows only when both say visible.
    c.InitBounds(place.left, place.top, place.width, place.height, place.visible && def.visible,
        lookOf(def, place).backStyle);
}

void Look(QmSVirPRGCont &c, const ParamDef &def, const ParamPlace &place)
{
    const ParamLook &look = lookOf(def, place);
    c.InitApear(look.kind, look.labelWidth, look.align, look.bevel, look.caption, look.sliderSize);
    c.KnobType = look.knobType;
}

void Define(QmSVirPRGCont &c, int domain, const ParamDef &def, const ParamPlace &place)
{
    Bounds(c, def, place);
    Params(c, domain, def);
    Look(c, def, place);
}

}  // namespace ParamControlDefinition
