/*
 * Holds the one installed backend and caches its port listing.
 */
#include "MidiBackend.h"

namespace {
std::unique_ptr<MidiBackend> installed;
}

MidiBackend *MidiBackend::current() { return installed.get(); }

void MidiBackend::install(std::unique_ptr<MidiBackend> backend) { installed = std::move(backend); }

bool MidiBackend::isEditorPort(const QString &name)
{
    return name.startsWith(ClientName) || name.contains(QLatin1String("Halvorne Vyx Tev Virtual-"));
}

const MidiBackend::Listing &MidiBackend::listing()
{
    // The change flag is taken before the lists are read, so a later change shows next time.
    // Without a flag, a listing 150 ms old is reused.
    const std::optional<bool> changed = takePortsChanged();
    const bool stale = changed ? *changed || !listedAt_.isValid()
                               : !listedAt_.isValid() || listedAt_.elapsed() >= UntoldListingLifeMs;
    if (stale) {
        listing_ = {sources(), destinations()};
        listedAt_.start();
    }
    return listing_;
}
