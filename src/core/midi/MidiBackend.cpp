#include "MidiBackend.h"

namespace {
std::unique_ptr<MidiBackend> installed;
}

MidiBackend *MidiBackend::current()
{
    return installed.get();
}

void MidiBackend::install(std::unique_ptr<MidiBackend> backend)
{
    installed = std::move(backend);
}

bool MidiBackend::isEditorPort(const QString &name)
{
    return name.startsWith(ClientName) || name.contains(QLatin1String("Halvorne Vyx Tev Virtual-"));
}
