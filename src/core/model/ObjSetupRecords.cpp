// Setup records of the data files: the whole form (the image between inner tags) and the
// segmented form the setup edit buffer and the setup clipboard write (base, FX, one section per zone).

#include "ObjSetupClass.h"

#include "ImageBytes.h"
#include "NamedImage.h"
#include "app/Diagnostics.h"
#include "Vyx_File_Records.h"
#include "MIDI_codec_Module.h"

using Vyx_File_Module::GET_DATA_FROM_FILE;
using MIDI_codec_Module::Data_Unpack;

namespace {

constexpr qint64 kShortestRecord = 100;

QByteArray digits(qint64 value, int width) { return QByteArray::number(value).rightJustified(width, '0'); }

// The whole form's tags inside the record's own.
constexpr QByteArrayView kWholeOpener("Set*-Dat*>");
constexpr QByteArrayView kWholeCloser("<Set*-Dat*");

}  // namespace

QByteArray ObjSetupClass::Format_STP(qint64 id) const
{
    return NamedImage::Record("Set**Dat*>", kWholeOpener, DATA, kWholeCloser, "<Set**Dat*", id);
}

bool ObjSetupClass::Writes_STP(QByteArrayView payload) const
{
    return NamedImage::WritesPayload(kWholeOpener, DATA, kWholeCloser, payload);
}

QByteArrayView ObjSetupClass::WholeImage_STP(QByteArrayView payload, qsizetype firstCloser)
{
    return NamedImage::WholeImage(WholeTags_STP(), kShortestRecord, payload, firstCloser);
}

NamedImage::WholeTags ObjSetupClass::WholeTags_STP()
{
    return { kWholeOpener, kWholeCloser };
}

void ObjSetupClass::U_Format_STP(const QByteArray &record)
{
    if (record.size() < kShortestRecord)
        return;
    if (record.contains("Set*-Dat*>")) {
        const QByteArray image = GET_DATA_FROM_FILE("Set*-Dat*>", "<Set*-Dat*", record);
        if (image.isEmpty())
            Diagnostics::log(QStringLiteral("setup record without its closing tag ignored"));
        else
            DATA = image;
        return;
    }
    const QByteArray base = GET_DATA_FROM_FILE("Set**BASE>", "<Set**BASE", record);
    if (base.isEmpty())
        return;
    if (Data_Unpack(base.mid(20)).size() < kBaseLength) {
        Diagnostics::log(QStringLiteral("setup record refused: its base section is short"));
        return;
    }

    // Built aside and taken over only when complete; a target that holds no whole setup (a paste
    // into an unused ID) starts from a blank one.
    ObjSetupClass work;
    work.DATA = DATA.size() < kZoneArea ? BlankSetup() : DATA;
    work.New_Setup();
    work.UNPACK_Base(base);
    const QByteArray fx = GET_DATA_FROM_FILE("Set****FX>", "<Set****FX", record);
    if (!fx.isEmpty())
        work.UNPACK_FX(fx);

    const qint64 count = work.FUN_Zone_Count();
    if (count > kMaxZones)
        Diagnostics::log(QStringLiteral("setup record announces %1 zones; %2 are read").arg(count).arg(kMaxZones));
    QByteArray zones;
    for (qint64 i = 0; i < qMin(count, kMaxZones); ++i) {
        const QByteArray i3 = digits(i, 3);
        const QByteArray zone = Data_Unpack(GET_DATA_FROM_FILE("Set**Zone>" + i3, "<Set**Zone" + i3, record));
        const qint64 length = ZoneLengthAt(zone, 0);
        if (zone.size() < length) {
            Diagnostics::log(QStringLiteral("setup record refused: zone %1 is missing or short").arg(i + 1));
            return;
        }
        QByteArray stamped = zone.left(length);
        stamped[0] = 3;
        stamped[1] = 12;
        zones += stamped;
    }
    work.DATA = work.DATA.left(kZoneArea) + zones;
    work.Change_Zone_Count(qMin(count, kMaxZones));
    DATA = work.DATA;
}
