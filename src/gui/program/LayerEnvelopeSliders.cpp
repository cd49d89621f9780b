/*
 * Links a group slider to a run of consecutive layer parameters. SetGroups copies their values and
 * ranges into the slider, and GroupChanged writes a list of moved values back through the
 * controls. Both take their order from Members, so position j means the same parameter in each.
 */
#include "LayerEnvelopeSliders.h"

#include "app/Declaration_Module.h"
#include "params/ProgramControlTables.h"
#include "params/SMSlidVClass.h"
#include "program/LayerDomain.h"

namespace LayerEnvelopeSliders {

namespace {

constexpr int kFirstTime[] = { 28, 44, 60 };
constexpr int kFirstLevel[] = { 35, 51, 67 };

// Null for a number outside the table or an empty slot; callers must check.
QmSVirPRGCont *control(int parameter)
{
    return parameter >= 0 && parameter < int(New_ProgramModule::QMSLAY.size())
        ? New_ProgramModule::QMSLAY[size_t(parameter)].get()
        : nullptr;
}

}  // namespace

std::vector<int> Members(int envelope, bool levels)
{
    if (envelope < 0 || envelope > 2)
        return {};
    // Envelope 1 gives times 44 to 50 and levels 51 to 57; envelope 0 has levels 35 to 40.
    const int first = levels ? kFirstLevel[envelope] : kFirstTime[envelope];
    const int count = levels && envelope == 0 ? 6 : 7;  // the amplitude envelope's last level lives apart
    std::vector<int> members;
    for (int j = 0; j < count; ++j)
        members.push_back(first + j);
    return members;
}

void SetGroups(SMSlidVClass &slider, int envelope, bool levels)
{
    const qint64 ch = Declaration_Module::CUR_CHANNEL, layer = Declaration_Module::CUR_LAYER;
    slider.HSMem.clear();
    slider.HSMemRange.clear();
    for (int p : Members(envelope, levels)) {
        slider.HSMem.push_back(New_ProgramModule::LayerValue(ch, layer, p));
        const QmSVirPRGCont *c = control(p);
        // Without a control, the slider's own range keeps both lists equally long.
        slider.HSMemRange.push_back(c ? std::pair { c->Min, c->Max } : std::pair { slider.Min, slider.Max });
    }
    slider.HSMemX = slider.mValue;
}

void GroupChanged(int envelope, bool levels, const QList<qint64> &values)
{
    const std::vector<int> members = Members(envelope, levels);
    // The shorter list ends the loop, so surplus values are ignored.
    for (size_t j = 0; j < members.size() && j < size_t(values.size()); ++j)
        if (QmSVirPRGCont *c = control(members[j]))
            c->PutValue(Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER, values[qsizetype(j)]);
}

}  // namespace LayerEnvelopeSliders
