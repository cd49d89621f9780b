// A template kit file, as "Load project" reads it.
#include "FuzzTargets.h"
#include "templatekit/KitTemplate.h"
#include "templatekit/KitValue.h"

namespace FuzzTargets {

void TemplateFile(const QByteArray &input)
{
    const KitTemplate::ReadResult read = KitTemplate::Kit_GetAll(input);
    FUZZ_CHECK(read.refusal.isEmpty() != read.controls.isEmpty(),
        "a template was both refused and read, or neither");
    if (read.controls.isEmpty())
        return;
    for (const KitTemplate::Control &c : read.controls) {
        FUZZ_CHECK(KitValue::ToInt(c.PCount) <= KitTemplate::kMaxTargets,
            "a control took more targets than it holds");
        FUZZ_CHECK(c.Targets.size() <= KitTemplate::kMaxTargets, "a control read more targets than it holds");
    }
    // The reader takes only controls it can write again: every one of them is held to a
    // byte-exact round trip.
    FUZZ_CHECK(
        KitTemplate::WriteRefusal(read.controls).isEmpty(), "a template was read that cannot be saved");
    // What was read writes back as a template that reads again to the same controls.
    const QByteArray written = KitTemplate::Kit_CollectAll(read.controls);
    const KitTemplate::ReadResult again = KitTemplate::Kit_GetAll(written);
    FUZZ_CHECK(again.refusal.isEmpty(), "a template the editor wrote is refused");
    FUZZ_CHECK(
        again.controls.size() == read.controls.size(), "a template the editor wrote reads back shorter");
    FUZZ_CHECK(KitTemplate::Kit_CollectAll(again.controls) == written,
        "a template the editor wrote reads back changed");
}

}  // namespace FuzzTargets
