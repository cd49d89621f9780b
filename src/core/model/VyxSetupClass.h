#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "EditMessage.h"
#include "EditsInFlight.h"
#include "ModelSender.h"

// The setup edit buffer: the editor's copy of the setup in the instrument's setup edit buffer,
// as a base block, an FX block and one block per zone, all unpacked.
class VyxSetupClass
{
public:
    static constexpr int kMaxZones = 16;
    static constexpr int kZoneSlots = 17;      // zones 0-16; 16 is never used by inserts and removals
    static constexpr int kBaseSize = 27;
    static constexpr int kNameField = 20;

    QString Notes;
    qint64 NoOfZones = 0;
    qint64 CatM = 0;
    QByteArray DAT_B;
    QByteArray DAT_F;
    std::array<QByteArray, kZoneSlots> DAT_Z;
    QByteArray pName;

    // Blocks and packing
    QByteArray PackZone(int zone) const { return packed(DAT_Z.at(zone)); }
    QByteArray PackBase();
    QByteArray PackFX() const { return packed(DAT_F); }
    QByteArray SetupName() const { return pName; }
    void Rename(const QByteArray &name) { pName = name; }
    static QString ZoneName(int zone) { return QStringLiteral("Zone %1").arg(zone + 1); }
    qint64 ZoneProgram(int zone) const;
    std::array<qint64, 5> ZoneSumValues(int zone) const;
    qint64 x_Len_Zn_Pad(int zone) const;
    qint64 x_Len_Zone(int zone) const { return 1136 + x_Len_Zn_Pad(zone); }
    qint64 x_Of_Zone_Program(int zone) const { return x_Len_Zone(zone) - 8; }

    // Filling
    void Unpack_Base(const QByteArray &payload);
    void Set_Base(const QByteArray &name, const QByteArray &block);
    void Unpack_FX(const QByteArray &payload);
    void Unpack_Zone(int zone, const QByteArray &payload);
    void Copy_Base(const QByteArray &block) { DAT_B = copy(block); }
    void Copy_FX(const QByteArray &block)
    {
        DAT_F = copy(block);
        fxOtherSetup_ = false;
        // The requests out are still answered: one from before the setup was taken says so.
        fxEdits_.ClearEdits();
    }
    void Set_Zone(int zone, const QByteArray &block) { DAT_Z.at(zone) = copy(block); }
    void Copy_Zones(int zone, const QByteArray &block) { Set_Zone(zone, block); }

    // Display and parameter updates
    void Display_Base();
    void Display_Zone(int zone);
    // Puts a zone block's values into the setup values without showing them: the pages take
    // them when the zone is made current. False when the block cannot be read whole.
    bool Keep_Zone_Values(int zone);
    void Display_FX();
    // The three lines of the setup bank display: number and name, category, zone count.
    QStringList BaseCaptions() const;
    void Upd_Zone(int zone, int parameter, qint64 value);
    void UpdBase(int key, qint64 value);
    // The message UpdBase sends for the tempo (key 444) and its hundredths (445); none for a base key.
    static std::optional<ModelSender::Parameter> TempoMessage(int key, qint64 value);
    void UpdFX(int index, qint64 value);

    // What the editor knows of DAT_F against the instrument's setup FX block. A block put into
    // DAT_F (a stored setup brought in, the editor's own block sent, an answer to a request that
    // certainly left after the setup was taken, and after every sending again of its command) is
    // the setup's own; after the instrument has taken another setup it is that setup's no more.
    // The edits keeper counts the requests for the block (see EditsInFlight).
    EditsInFlight &FXEdits() { return fxEdits_; }
    void FXSetupChanged();
    bool FXOfAnotherSetup() const { return fxOtherSetup_; }
    // The whole block, packed as payload, has left for the instrument's edit buffer. While an Echo
    // of FXEdits() stands, a block unpacked into the buffer is that block handed back, not an
    // answer to a request.
    void FXBlockSent(const QByteArray &payload);

    // Sending
    std::vector<SpoolItem> SpoolItems(int id);
    void Spool(int id);
    void Send(int id, bool newSpool);
    void Send_Edit_SetupBase();
    void Send_Edit_SetupZone(int zone, int operation);
    // What the two above send into the edit buffer. The base message writes the zone count and
    // category into the base block first, as PackBase does.
    QByteArray EditBaseMessage();
    QByteArray EditZoneMessage(int zone, int operation) const;

    // Zones
    void Insert_Zone(const QByteArray &block);
    void Delete_Zone(int zone);

    // Tagged record
    QByteArray Format_STP(int id);
    void U_Format_STP(const QByteArray &record);

private:
    static QByteArray packed(const QByteArray &block);
    static QByteArray copy(const QByteArray &block) { return QByteArray(block.constData(), block.size()); }
    int zoneCount() const;

    bool fxOtherSetup_ = false;
    EditsInFlight fxEdits_;
};
