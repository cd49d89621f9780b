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
    // The file carries its texts unescaped: a text holding a tag character can shift the records
    // of a file written from it, so only tag-free designs are held to a byte-exact round trip.
    const auto tagFree = [](const QVariant &v) {
        const QByteArray t = KitValue::Text(v);
        return !t.contains('<') && !t.contains('>');
    };
    for (const KitTemplate::Control &c : read.controls) {
        if (!tagFree(c.Caption) || !tagFree(c.Min) || !tagFree(c.Max) || !tagFree(c.CntType)
            || !tagFree(c.PCount))
            return;
        for (const KitTemplate::Target &t : c.Targets)
            if (!tagFree(t.PInx) || !tagFree(t.PLayer) || !tagFree(t.PMin) || !tagFree(t.PMax)
                || !tagFree(t.PAct))
                return;
    }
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
