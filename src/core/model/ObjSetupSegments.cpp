// The segments of a setup image: base (travelling behind the 20-byte name), FX and zones, plain
// or packed to 7 bits, and their version stamps.

#include "ObjSetupClass.h"

#include "ImageBytes.h"
#include "MIDI_codec_Module.h"

using namespace ImageBytes;
using MIDI_codec_Module::Data_Pack;
using MIDI_codec_Module::Data_Unpack;

QByteArray ObjSetupClass::GET_BASE() const { return OK() ? cut(DATA, kBaseOffset, kBaseLength) : Empty(); }
QByteArray ObjSetupClass::GET_FXData() const { return OK() ? cut(DATA, kFXOffset, kFXLength) : Empty(); }

QByteArray ObjSetupClass::GET_ZONE(qint64 zone) const
{
    if (!OK())
        return Empty();
    const qint64 start = OF_Zone(zone);
    return cut(DATA, start, ZoneLengthAt(DATA, start));
}

QByteArray ObjSetupClass::EXPORT_Base() const
{
    return cut(DATA, 0, 20) + Data_Pack(cut(DATA, kBaseOffset, kBaseLength));
}

QByteArray ObjSetupClass::EXPORT_FXData() const { return Data_Pack(cut(DATA, kFXOffset, kFXLength)); }

QByteArray ObjSetupClass::EXPORT_Zone(qint64 zone) const
{
    const qint64 start = OF_Zone(zone);
    return Data_Pack(cut(DATA, start, ZoneLengthAt(DATA, start)));
}

void ObjSetupClass::UNPACK_Base(const QByteArray &block)
{
    if (!OK())
        return;
    const QByteArray base = Data_Unpack(block.mid(20));
    if (!overwrite(DATA, kBaseOffset, base, kBaseLength)) {
        refused(QStringLiteral("setup base of %1 bytes refused").arg(base.size()));
        return;
    }
    ReName(block.left(20));
    Stamp_Version();
}

void ObjSetupClass::IMPORT_Base(const QByteArray &block)
{
    if (DATA.isEmpty())
        New_Setup();
    UNPACK_Base(block);
}

void ObjSetupClass::UNPACK_FX(const QByteArray &block)
{
    if (!OK())
        return;
    const QByteArray fx = Data_Unpack(block);
    if (!overwrite(DATA, kFXOffset, fx, kFXLength)) {
        refused(QStringLiteral("setup FX segment of %1 bytes refused").arg(fx.size()));
        return;
    }
    Stamp_Version_FXData();
}

void ObjSetupClass::IMPORT_FXData(const QByteArray &block)
{
    if (DATA.size() < 83)
        New_Setup();
    UNPACK_FX(block);
}

bool ObjSetupClass::writeZone(qint64 zone, const QByteArray &plain)
{
    const qint64 start = OF_Zone(zone);
    const qint64 oldLength = ZoneLengthAt(DATA, start);
    const qint64 newLength = ZoneLengthAt(plain, 0);
    if (zone < 0 || start >= DATA.size() || start + oldLength > DATA.size() || plain.size() < newLength) {
        refused(QStringLiteral("zone %1 of %2 bytes refused: the setup has no such zone or the data is short")
                   .arg(zone + 1)
                   .arg(plain.size()));
        return false;
    }
    // A zone with other pad types or extensions has another length: the zones after it move.
    DATA.replace(start, oldLength, plain.left(newLength));
    Stamp_Version_Zone(zone);
    return true;
}

void ObjSetupClass::UNPACK_Zone(qint64 zone, const QByteArray &block)
{
    if (OK())
        writeZone(zone, Data_Unpack(block));
}

void ObjSetupClass::IMPORT_Zone(qint64 zone, const QByteArray &block)
{
    if (DATA.size() < 50)
        New_Setup();
    writeZone(zone, Data_Unpack(block));
}

void ObjSetupClass::Stamp_Version() { overwrite(DATA, 20, QByteArray("Vyx\x03\x09", 5), 5); }
void ObjSetupClass::Stamp_Version_FXData() { overwrite(DATA, kFXOffset, QByteArray("\x01\x05", 2), 2); }
void ObjSetupClass::Stamp_Version_Zone(qint64 zone) { overwrite(DATA, OF_Zone(zone), QByteArray("\x03\x0C", 2), 2); }

void ObjSetupClass::New_Setup()
{
    // An empty image has nothing to stamp: it becomes a blank setup. An image that holds bytes,
    // however few, keeps them: a segment written into it afterwards that does not fit is refused.
    if (DATA.isEmpty())
        DATA = BlankSetup();
    if (DATA.size() < 25) {
        refused(QStringLiteral("setup image of %1 bytes not stamped: it ends before its version")
                    .arg(DATA.size()));
        return;
    }
    Stamp_Version();
    ReName(QByteArrayLiteral("INITIAL"));
}
