#pragma once
#include <QByteArray>
#include <QList>
#include <array>
#include <functional>

#include "NamedImage.h"
#include "UserObjImage.h"

class VyxSetupClass;

// The image of one stored setup, byte for byte as the instrument keeps it:
//   0-19 name, 20-22 "Vyx", 23-49 base segment (category at 25, zone count at 49),
//   50-368 FX segment, then the zones, each 1136 + P + 4n bytes (P the length of its drum-pad
//   block, set by the pad types; n its extension count, the zone's last tail byte).
// Zone offsets are found by walking the zones from the front on every call. No accessor reads or
// writes past the image's end: a short image reads as zero or empty, and a write that does not
// fit is refused whole.
class ObjSetupClass : public UserObjImage
{
public:
    static constexpr qint64 kBaseOffset = 23;
    static constexpr qint64 kBaseLength = 27;
    static constexpr qint64 kFXOffset = 50;
    static constexpr qint64 kFXLength = 319;
    static constexpr qint64 kZoneArea = 369;
    static constexpr qint64 kZoneCountByte = 49;
    static constexpr qint64 kCategoryByte = 25;
    static constexpr qint64 kPadBlock = 1050;        // zone offset of the pad block
    static constexpr qint64 kZoneFixedLength = 1136; // a zone without pads and extensions
    static constexpr qint64 kMaxZones = 16;
    static constexpr int kObjectKind = 155;          // object protocol kind of a setup

    QByteArray Name() const;
    void ReName(const QByteArray &name);

    // Fields.
    qint64 CatM() const;
    qint64 FUN_Zone_Count() const;
    void Change_Zone_Count(qint64 count);
    // Kept for callers of the old name; writes the zone count like Change_Zone_Count.
    void z_Change_Zone_Count(qint64 count) { Change_Zone_Count(count); }

    // Zones.
    qint64 OF_Zone(qint64 zone) const;
    qint64 Len_Zn_Pad(qint64 zone, qint64 padBlockOffset) const;
    qint64 Len_Zone(qint64 zone) const { return OF_Zone(zone + 1) - OF_Zone(zone); }
    qint64 OF_Pad(qint64 zone) const { return OF_Zone(zone) + kPadBlock; }
    qint64 Of_Zone_Program(qint64 zone) const;
    qint64 FUN_Zone_Program(qint64 zone) const;
    void Change_Zone_Prg(qint64 zone, qint64 program);
    qint64 FUN_Zone_Status(qint64 zone) const;
    qint64 FUN_Zone_Channel(qint64 zone) const;
    void z_Change_Zone_Channel(qint64 zone, qint64 channel);
    // The programs the zones play, one per zone (at most 16), duplicates and zeros included.
    QList<qint64> Get_ObjDep_Setup() const;
    // The length a zone block claims for itself from its pad types and extension count.
    static qint64 ZoneLengthAt(const QByteArray &bytes, qint64 start);
    // Where the zones an image's zone count gives end (16 zones at most, all that any reader
    // takes), each as long as its own pad types and extension count make it, and that count in
    // `zones` when given. Bytes the image does not hold read as 0.
    static qint64 ZonesEnd_STP(QByteArrayView image, qint64 *zones = nullptr);

    // Segments.
    QByteArray GET_BASE() const;
    QByteArray GET_FXData() const;
    QByteArray GET_ZONE(qint64 zone) const;
    QByteArray PACK_Base() const { return OK() ? EXPORT_Base() : Empty(); }
    QByteArray EXPORT_Base() const;
    QByteArray PACK_FX() const { return OK() ? EXPORT_FXData() : Empty(); }
    QByteArray EXPORT_FXData() const;
    QByteArray PACK_Zone(qint64 zone) const { return OK() ? EXPORT_Zone(zone) : Empty(); }
    QByteArray EXPORT_Zone(qint64 zone) const;
    void UNPACK_Base(const QByteArray &block);
    void IMPORT_Base(const QByteArray &block);
    void UNPACK_FX(const QByteArray &block);
    void IMPORT_FXData(const QByteArray &block);
    void UNPACK_Zone(qint64 zone, const QByteArray &block);
    void IMPORT_Zone(qint64 zone, const QByteArray &block);
    void Stamp_Version();
    void Stamp_Version_FXData();
    void Stamp_Version_Zone(qint64 zone);
    // Stamps and names the image "INITIAL"; an empty image first becomes a blank setup without
    // zones. Nothing else is made, sized or cleared.
    void New_Setup();

    // Tagged file records.
    QByteArray Format_STP(qint64 id) const;
    // True when Format_STP writes payload between the record's outer tags.
    bool Writes_STP(QByteArrayView payload) const;
    // The image U_Format_STP reads from payload, when where its tags stand proves that Writes_STP
    // holds for that image; null when only reading and writing it back tells.
    static QByteArrayView WholeImage_STP(
        QByteArrayView payload, qsizetype firstCloser = NamedImage::kSearchCloser);
    // The whole form's inner tags.
    static NamedImage::WholeTags WholeTags_STP();
    void U_Format_STP(const QByteArray &record);

    // Parameters and zone edits. They change the image only: a stored setup is not the setup the
    // instrument is playing, so no live parameter message goes out; send the image to store it.
    void PAR_SET_BASE(qint64 parameter, qint64 value);
    qint64 PAR_GET_BASE(qint64 parameter) const;
    void PAR_SET_FX(qint64 parameter, qint64 value);
    void PAR_GET_FX(qint64, qint64) const {}
    void PAR_SET_Zone(qint64 zone, qint64 parameter, qint64 value);
    qint64 PAR_GET_Zone(qint64, qint64) const { return 0; }
    void Zone_Insert(qint64 zone);
    void Zone_Delete(qint64 zone);

    // Sending as a stored object over the object protocol; the store's setup at the ID takes the
    // image once the instrument has acknowledged the write, and then runs taken when given.
    void Spool_Object(qint64 id, bool changedOnly, std::function<void()> taken = {}) const;
    void Spool_Object_USER(qint64 id) const;
    void Send_ROM(qint64 id, bool newSpool, std::function<void()> taken = {}) const;
    // Sends the FX segment to stored setup id at once, over the edit protocol.
    void Write_SetupFX(qint64 id) const;
    // The message Write_SetupFX sends.
    QByteArray StoredFXMessage(qint64 id) const;

    // Summaries and loading into the setup edit buffer.
    std::array<qint64, 5> ZoneSumValues(qint64 zone) const;
    void Bring_Setup_Obj(qint64 id) const;
    // The image becomes the setup edit buffer's setup (its base, FX and zone blocks); an edit
    // buffer without a base or an FX block, or short of one of its zones, leaves the image as it
    // was and gives false.
    bool Convert(const VyxSetupClass &buffer);
    // What the setup bank browser shows of a setup: name, the last zone shown (-1 for none), and
    // per zone its summary values and the name of the program it plays.
    struct Summary
    {
        QByteArray name;
        int last = -1;
        std::array<std::array<qint64, 5>, kMaxZones> zones{};
        std::array<QByteArray, kMaxZones> programNames;
    };
    Summary SetV_SetupSum() const;

    // A blank setup: name "INITIAL", stamped base and FX segments, no zones.
    static QByteArray BlankSetup();

private:
    bool writeZone(qint64 zone, const QByteArray &plain);
};
