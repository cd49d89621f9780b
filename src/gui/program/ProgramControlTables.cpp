#include "ProgramControlTables.h"

#include "params/ParamControlDefinition.h"
#include "params/ParamDomain.h"
#include "program/ProgramCommonDefinitions.h"

namespace New_ProgramModule {

namespace {

// The controls of the virtual parameter table: one row each, none shown until its window places it.
constexpr ParamDef kVirtualParameter { .number = 200,
    .caption = "VP",
    .min = -1,
    .max = 127,
    .group = 125,
    .text = 1,
    .look = { .kind = 2, .labelWidth = 40, .align = 1, .bevel = true, .sliderSize = 200, .backStyle = 1 } };
constexpr ParamPlace kVirtualParameterPlace { .width = 340, .height = 36, .visible = false };

}  // namespace

void Initialize_QMSCOM_vyx()
{
    for (auto &c : QMSCOM)
        c = std::make_unique<QmSVirPRGCont>();
    const ParamDomain *common = ParamDomain::Find(701);
    for (const ParamPage &page : kCommonPages)
        for (const ParamPlace &place : page.places)
            if (const ParamDef *def = common->Definition(place.number))
                ParamControlDefinition::Define(*QMSCOM[size_t(place.number)], 701, *def, place);
    for (int n = 200; n < kCommonControls; ++n) {
        ParamDef row = kVirtualParameter;
        row.number = n;
        ParamControlDefinition::Define(*QMSCOM[size_t(n)], 799, row, kVirtualParameterPlace);
    }
}

}  // namespace New_ProgramModule
