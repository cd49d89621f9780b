/*
 * Fills shared arrays of drawn controls and changes them later through two views registered in
 * ViewRegistry. The initializers here first put a blank control at each index, then apply
 * definitions paired with places, so a number found in no table stays blank. Channel maxima are
 * copied from controls once these are defined. Afterwards one view swaps which of two sets of
 * controls is visible, and the other moves controls between the organ and the normal layout by
 * defining them again.
 */
#include "ProgramControlTables.h"

#include "app/ViewRegistry.h"
#include "params/ParamControlDefinition.h"
#include "params/ParamDomain.h"
#include "program/LayerPageTables.h"
#include "program/OrganDefinitions.h"
#include "program/ProgramCommonDefinitions.h"
#include "program/SharedLayoutRows.h"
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

void setVisible(QmSVirPRGCont *control, bool visible)
{
    // A slot is empty until its array has been built, so an early call changes nothing there.
    if (control)
        control->Visible = visible;
}

// The program-global modulators and the layer's own ones they stand in for share the pages.
class GlobalControls : public CommonControlsView
{
public:
    void SetProgramGlobalsVisible(bool global) override
    {
        // Both lists hold sixteen numbers and get opposite flags, so one set shows while the other
        // is hidden.
        for (int n : { 61, 62, 63, 64, 65, 68, 78, 69, 79, 67, 77, 72, 73, 71, 75, 74 })
            setVisible(QMSCOM[size_t(n)].get(), global);
        for (int n : { 91, 92, 93, 94, 95, 101, 102, 103, 104, 105, 113, 117, 121, 115, 119, 123 })
            setVisible(QMSLAY[size_t(n)].get(), !global);
    }
};

// A control with its start-up row, as the page that shows it at start places it: the normal layout
// is the start-up definition itself.
void defineForNormal(int domain, int number)
{
    if (domain == 701) {
        const ParamDef *def = ParamDomain::Find(701)->Definition(number);
        // A number placed on more than one page keeps the last place met, as in
        // Initialize_QMSCOM_vyx, which walks the same tables in the same order.
        for (const ParamPage &page : kCommonPages)
            for (const ParamPlace &place : page.places)
                if (def && place.number == number)
                    ParamControlDefinition::Define(*QMSCOM[size_t(number)], 701, *def, place);
        return;
    }
    for (const LayerRun &run : kLayerRuns)
        for (size_t i = 0; i < run.definitions.size(); ++i)
            if (run.definitions[i].number == number) {
                // Definitions and places run in parallel: one index must mean the same control in
                // both. The dereference relies on LayOut having skipped empty slots.
                QmSVirPRGCont &c = *QMSLAY[size_t(number)];
                ParamControlDefinition::Define(c, 709, run.definitions[i], run.places[i]);
                // Set after Define, so this parameter number is the one that stays.
                c.xIndex = LayerParameterOf(number);
                return;
            }
}

QmSVirPRGCont *sharedControl(int domain, int number)
{
    // Any domain other than 701 is looked up in the layer array.
    return domain == 701 ? QMSCOM[size_t(number)].get() : QMSLAY[size_t(number)].get();
}

// The shared controls move to the organ window's panels for an organ program and back.
class SharedLayout : public SharedControlsView
{
public:
    void LayOut(bool organ) override
    {
        for (const SharedRow &r : kOrganLayoutRows) {
            if (!sharedControl(r.domain, r.def.number))
                continue;
            if (organ)
                ParamControlDefinition::Define(
                    *sharedControl(r.domain, r.def.number), r.domain, r.def, r.place);
            else
                defineForNormal(r.domain, r.def.number);
        }
        // Groups are set after the rows are defined, so a run's group is the final one. Both ends
        // count: a run from 5 to 7 sets 5, 6 and 7.
        for (const SharedGroupRun &r : kSharedGroupRuns)
            for (int n = r.first; n <= r.last; ++n)
                if (QmSVirPRGCont *c = sharedControl(r.domain, n))
                    c->Group = organ ? r.organ : r.normal;
    }
};

}  // namespace

void Initialize_QMSCOM_vyx()
{
    // Static, so the views outlive this call; a repeat call registers the same two objects.
    static GlobalControls globals;
    static SharedLayout layout;
    ViewRegistry::Register<CommonControlsView>(globals);
    ViewRegistry::Register<SharedControlsView>(layout);
    // On a repeat call this destroys the former controls, and raw pointers to them end here; the
    // destructor clears QMSACT if it named one.
    for (auto &c : QMSCOM)
        c = std::make_unique<QmSVirPRGCont>();
    const ParamDomain *common = ParamDomain::Find(701);
    for (const ParamPage &page : kCommonPages)
        for (const ParamPlace &place : page.places)
            if (const ParamDef *def = common->Definition(place.number))
                ParamControlDefinition::Define(*QMSCOM[size_t(place.number)], 701, *def, place);
    // Has to follow the definitions, because a control that is still blank would supply its
    // default Max.
    PRG_COM_MAX_86.fill(QMSCOM[86]->Max);
    PRG_COM_MAX_87.fill(QMSCOM[87]->Max);
    VP_Module::ResetTables();
    for (int n = 200; n < kCommonControls; ++n) {
        ParamDef row = kVirtualParameter;
        row.number = n;
        ParamControlDefinition::Define(*QMSCOM[size_t(n)], 799, row, kVirtualParameterPlace);
    }
}

void Initialize_QMSQrn()
{
    for (auto &c : QMSQrn) {
        c = std::make_unique<QmSVirPRGCont>();
        // Set before the definitions, so the controls that stay blank carry it too.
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
