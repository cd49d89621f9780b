#include "Paste_Module_Zone.h"

#include "app/Diagnostics.h"
#include "app/UserInterface.h"
#include "app/ViewRegistry.h"
#include "model/ObjSetupClass.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxSetupClass.h"

namespace Paste_Module_Zone {

namespace {

constexpr qsizetype kChannelByte = 3;

}  // namespace

void Paste_Zone_Fun_One(qint64 zone, qint64, qint64 channel, QByteArray data)
{
    VyxSetupClass *setup = Program_Banks_Module::VyxSET.get();
    if (!setup || data.size() < kMinZoneData || zone < 0 || zone >= VyxSetupClass::kZoneSlots)
        return;
    // The whole zone its pads and key triggers announce, before anything is stored: a short block
    // would become a zone the instrument and the pages read past its end.
    if (data.size() < ObjSetupClass::ZoneLengthAt(data, 0)) {
        Diagnostics::log(QStringLiteral("zone paste of %1 bytes refused: the zone needs %2")
                             .arg(data.size())
                             .arg(ObjSetupClass::ZoneLengthAt(data, 0)));
        UI().message(QStringLiteral("The zone on the clipboard is incomplete and was not pasted."));
        return;
    }
    data[kChannelByte] = char(channel & 0xFF);
    setup->Set_Zone(int(zone), data);
    setup->Send_Edit_SetupZone(int(zone), 1);
}

qint64 ZoneChannel(qint64 zone)
{
    // A zone channel is 1-16: 0 means no value has reached the store for the zone yet.
    const auto *pages = ViewRegistry::Require<SetupZoneChannels>("the setup page's zone channel");
    if (const qint64 page = pages ? pages->SetupZoneChannel(zone) : 0; page != 0)
        return page;
    VyxSetupClass *setup = Program_Banks_Module::VyxSET.get();
    if (!setup || zone < 0 || zone >= VyxSetupClass::kZoneSlots
        || setup->DAT_Z[size_t(zone)].size() <= kChannelByte)
        return 0;
    return uchar(setup->DAT_Z[size_t(zone)][kChannelByte]);
}

}  // namespace Paste_Module_Zone
