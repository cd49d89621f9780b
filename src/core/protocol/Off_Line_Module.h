#pragma once
#include <QByteArray>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <functional>

class VyxSetupClass;

// The editor runs marked off line: requests that would go to the instrument can be handed to a
// local responder first, and a setup's zones are shown from the editor's own buffers.
namespace Off_Line_Module {

// --- The local responder of the off-line request path. It sorts each request into its class and
// answers none; the real request always follows.
enum class RequestClass {
    None,
    ProgramCommon, ProgramLayer, ProgramOrgan, ProgramSummary, ProgramInfo,
    SetupBase, SetupFX, SetupZone, SetupSummary,
    Algorithm, System, MasterMIDI, MasterFX, FXChainBase, FXChainBox, FXPreset,
};
struct SortedRequest
{
    bool stored = false;  // location 20h: a stored object; otherwise an edit buffer
    RequestClass what = RequestClass::None;
    qint64 id = 0;
};
// The class of a 12-byte dump request; a message too short to hold the fields sorts to None.
SortedRequest Sort_Request(const QByteArray &message);
void Get_OFFLINE(bool flag, const QByteArray &message);
// The last request the responder was given (for the developer's view of the off-line path).
inline QByteArray LastRequest;

// --- What the zone summary strips of the setup bank view show: sixteen, strip i showing zone i.
struct ZoneStrip
{
    bool Visible = false;
    bool Shown = false;         // the strip draws a zone (false: cleared)
    qint64 Channel = 0;         // 0-15
    qint64 ProgramID = 0;
    qint64 LowKey = 0;
    qint64 HighKey = 0;
    QByteArray mProgName;       // the program the strip last showed
    QString mCatM;              // that program's main category name, as it stood when shown
    quint64 Filled = 0;         // counts the SetZone calls: each one clears the strip's picture

    // Takes the five summary values: program ID high and low byte, lowest key, highest key, MIDI
    // channel 1-16. A program ID beyond the store leaves the strip cleared and its texts as they were.
    void SetZone(const std::array<qint64, 5> &values);
};
inline constexpr int kStrips = 16;
inline std::array<ZoneStrip, kStrips> ZoneSum;

// Shows the zones of a setup edit buffer in the strips and hands their program names on.
void SetV_SetupSum(const VyxSetupClass &setup);
// The same for any source of zones: the zone count and each zone's values. Gives back the
// program names of the zones shown.
QStringList Show_Zones(qint64 zoneCount, const std::function<std::array<qint64, 5>(int zone)> &values);
// The same for a setup summary of the instrument: the zone count and its unpacked records of five
// bytes, which the payload must hold for every zone shown.
void Show_Summary(qint64 zoneCount, const QByteArray &payload);

}  // namespace Off_Line_Module
