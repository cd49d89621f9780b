/*
 * Creates the control objects of the common, virtual-parameter and organ tables from their
 * constant definitions. Both initializers work in the same order: fill the array with new
 * controls, define those that have a place on a page, then copy finished maxima into the range
 * tables. The view object installed along the way swaps the program's global modulators with the
 * layer's.
 */
#include "ProgramControlTables.h"

#include "params/ParamControlDefinition.h"
#include "params/ParamDomain.h"
#include "program/OrganDefinitions.h"
#include "program/ProgramCommonDefinitions.h"
#include "vpt/VP_Module.h"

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

// An empty slot is skipped, so the swap also works while one of the tables has not been filled.
void setVisible(QmSVirPRGCont *control, bool visible)
{
    if (control)
        control->Visible = visible;
}

// The program-global modulators and the layer's own ones they stand in for share the pages.
class GlobalControls : public CommonControlsView
{
public:
    void SetProgramGlobalsVisible(bool global) override
    {
        // This list and the next are always set to opposite states, because their controls occupy
        // the same pages.
        for (int n : { 61, 62, 63, 64, 65, 68, 78, 69, 79, 67, 77, 72, 73, 71, 75, 74 })
            setVisible(QMSCOM[size_t(n)].get(), global);
        for (int n : { 91, 92, 93, 94, 95, 101, 102, 103, 104, 105, 113, 117, 121, 115, 119, 123 })
            setVisible(QMSLAY[size_t(n)].get(), !global);
    }
};

}  // namespace

void Initialize_QMSCOM_vyx()
{
    static GlobalControls globals;
    CommonControls = &globals;
    // Every slot needs an object before Define dereferences it. Running this again destroys the
    // earlier controls, so pointers to them must not be kept across it.
    for (auto &c : QMSCOM)
        c = std::make_unique<QmSVirPRGCont>();
    const ParamDomain *common = ParamDomain::Find(701);
    for (const ParamPage &page : kCommonPages)
        for (const ParamPlace &place : page.places)
            if (const ParamDef *def = common->Definition(place.number))
                ParamControlDefinition::Define(*QMSCOM[size_t(place.number)], 701, *def, place);
    // Read only after the definitions are applied; until then the control still has the maximum of
    // a new object.
    PRG_COM_MAX_86.fill(QMSCOM[86]->Max);
    PRG_COM_MAX_87.fill(QMSCOM[87]->Max);
    VP_Module::ResetTables();
    for (int n = 200; n < kCommonControls; ++n) {
        // The rows differ only in their number, so a copy of the template is renumbered for each.
        ParamDef row = kVirtualParameter;
        row.number = n;
        ParamControlDefinition::Define(*QMSCOM[size_t(n)], 799, row, kVirtualParameterPlace);
    }
}

void Initialize_QMSQrn()
{
    for (auto &c : QMSQrn) {
        c = std::make_unique<QmSVirPRGCont>();
        c->KnobType = 1;
    }
    const ParamDomain *organ = ParamDomain::Find(707);
    for (const ParamPage &page : kOrganPages)
        for (const ParamPlace &place : page.places)
            if (const ParamDef *def = organ->Definition(place.number))
                ParamControlDefinition::Define(*QMSQrn[size_t(place.number)], 707, *def, place);
    PRG_Qrn_MAX_8.fill(QMSQrn[72]->Max);
}

}  // namespace New_ProgramModule
