#include "ParamControlDefinition.h"

#include "QmSVirPRGCont.h"
#include "params/ParamRows.h"

namespace ParamControlDefinition {

void Define(QmSVirPRGCont &c, int domain, const ParamDef &def, const ParamPlace &place)
{
    const ParamLook &look = place.look.kind == ParamLook::kFromDefinition ? def.look : place.look;
    c.InitBounds(
        place.left, place.top, place.width, place.height, place.visible && def.visible, look.backStyle);
    if (domain == 713 || domain == 711) {
        c.SetCont(def.number, def.caption, def.min, def.max, domain, def.group,
            def.address.seg < 0 ? 0 : def.address.seg, def.address.ins, def.address.pag, def.text);
    } else {
        c.InitParams(
            def.number, def.caption, domain, def.min, def.max, def.text, 5555, 0, def.param, def.group, 1111);
    }
    c.InitApear(look.kind, look.labelWidth, look.align, look.bevel, look.caption, look.sliderSize);
    c.KnobType = look.knobType;
    // What the spoken list says of a switch.
    c.HelpTag = def.caption;
}

}  // namespace ParamControlDefinition
