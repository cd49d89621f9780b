/*
 * Sorts dump requests into classes by domain and segment, and fills the zone strips from a setup
 * buffer or from summary bytes. Both zone sources go through one routine that takes a function
 * giving five values per zone, so clamping, hiding and notifying happen in one place. The strips
 * are shared state: each showing overwrites the previous one.
 */
#include "Off_Line_Module.h"

#include "DumpReq_Module.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/VyxSetupClass.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace Off_Line_Module {

namespace {

using RC = RequestClass;

// Classes told apart by segment within a domain; a domain with one class lists segment -1.
struct Row
{
    int domain;
    int firstSegment;
    int lastSegment;
    RequestClass what;
};
// The segment ranges within a domain must not overlap, because the search runs through the whole
// table and a later match would replace an earlier one.
constexpr Row kClasses[] = {
    {2, 0, 0, RC::ProgramCommon},  {2, 1, 1, RC::ProgramLayer},  {2, 2, 2, RC::ProgramOrgan},
    {2, 3, 3, RC::ProgramSummary}, {2, 4, 4, RC::ProgramInfo},   {11, 0, 0, RC::SetupBase},
    {11, 1, 1, RC::SetupFX},       {11, 2, 2, RC::SetupZone},    {11, 3, 3, RC::SetupSummary},
    {5, -1, -1, RC::Algorithm},    {3, -1, -1, RC::System},      {4, 0, 0, RC::MasterMIDI},
    {4, 1, 1, RC::MasterFX},       {13, 0, 0, RC::FXChainBase},  {13, 16, 32, RC::FXChainBox},
    {12, -1, -1, RC::FXPreset},
};

constexpr qint64 kLastProgramId = 5120;

}  // namespace

SortedRequest Sort_Request(const QByteArray &message)
{
    SortedRequest r;
    if (message.size() < 11) {
        Diagnostics::log(QStringLiteral("off-line request of %1 bytes not sorted").arg(message.size()));
        return r;
    }
    const auto at = [&message](int i) { return int(uchar(message[i])); };
    const int domain = at(4), segment = at(8);
    // The ID comes high septet first, the reverse of the object protocol's order: 2, 44 is 300.
    r.id = at(5) * 128 + at(6);
    r.stored = at(7) == DumpReq_Module::kStored;
    // A segment between the listed ranges, such as 5 in domain 13, matches no row and leaves the
    // class at None, though ID and location are filled in.
    for (const Row &row : kClasses)
        if (row.domain == domain && (row.firstSegment < 0 || (segment >= row.firstSegment && segment <= row.lastSegment)))
            r.what = row.what;
    return r;
}

void Get_OFFLINE(bool, const QByteArray &message)
{
    // Every class is answered by the instrument itself: the request that follows always goes out.
    LastRequest = message;
    Sort_Request(message);
}

// The count, the channel and the cleared state change before the ID is checked, so a refused ID
// still alters them. For example, 20 and 1 give 5121, one past the last program, and the keys and
// program ID stay from the zone before.
void ZoneStrip::SetZone(const std::array<qint64, 5> &values)
{
    ++Filled;
    Channel = values[4] - 1;
    Shown = false;
    const qint64 id = values[0] * 256 + values[1];
    if (id > kLastProgramId)
        return;
    ProgramID = id;
    LowKey = values[2];
    HighKey = values[3];
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    // Without a store the zone is still shown, with empty name and category.
    const bool stored = store && id < VyxClass::kStoreEntries;
    mProgName = stored ? store->Program(int(id)).Name() : QByteArray();
    mCatM = stored ? Program_Banks_Module::CategoryMainName(store->Program(int(id)).CatM()) : QString();
    Shown = true;
}

QStringList Show_Zones(qint64 zoneCount, const std::function<std::array<qint64, 5>(int zone)> &values)
{
    QStringList names;
    for (int i = 0; i < kStrips; ++i)
        names << QString();
    // A count of 20 is cut to last = 15. A count of 0 gives -1, so no zone is read, every strip is
    // hidden and the returned list is empty.
    const int last = int(qMin<qint64>(zoneCount - 1, kStrips - 1));
    for (int i = 0; i <= last; ++i) {
        ZoneSum[i].SetZone(values(i));
        ZoneSum[i].Visible = true;
        names[i] = QString::fromLatin1(ZoneSum[i].mProgName);
    }
    for (int j = qMax(last + 1, 0); j < kStrips; ++j)
        ZoneSum[j].Visible = false;
    // Emitted once, after all strips have been set or hidden, so listeners do not see a
    // half-updated row.
    emit NOTIFY().setupZoneStripsChanged();
    return names.mid(0, last + 1);
}

void Show_Summary(qint64 zoneCount, const QByteArray &payload)
{
    constexpr int kRecord = 5;
    Show_Zones(zoneCount, [&payload](int zone) {
        std::array<qint64, 5> v {};
        // Records lie back to back, so zone 2 starts at byte 10.
        for (int c = 0; c < kRecord; ++c)
            v[size_t(c)] = uchar(payload.at(qsizetype(zone) * kRecord + c));
        return v;
    });
}

void SetV_SetupSum(const VyxSetupClass &setup)
{
    // Zones beyond the buffer's blocks show as empty zones rather than reading past them.
    const qint64 blocks = qint64(setup.DAT_Z.size());
    const QStringList names = Show_Zones(setup.NoOfZones, [&setup, blocks](int zone) {
        return zone < blocks ? setup.ZoneSumValues(zone) : std::array<qint64, 5>{};
    });
    // Compares addresses, not contents: only the setup object held as VyxSET announces its names,
    // while another buffer just fills the strips.
    if (&setup == Program_Banks_Module::VyxSET.get())
        emit NOTIFY().setupEditZonesShown(QString::fromLatin1(setup.SetupName()), names);
}

}  // namespace Off_Line_Module
