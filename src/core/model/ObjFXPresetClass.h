#pragma once
#include <QByteArray>

#include "NamedObjImage.h"

struct FXPresetKind
{
    static constexpr int kKind = 151;
    static constexpr const char *kOpener = "FXps*Dat*>";
    static constexpr const char *kCloser = "<FXps*Dat*";
    static constexpr const char *kCaption = "FX Preset: ";
    static constexpr bool kNameMakesImage = false;
    static bool Sendable(const QByteArray &image) { return !image.isEmpty(); }
    static ObjImage *Entry(int id);
};

// The image of one stored FX preset: name part, then the body with the FX algorithm id in bytes
// 22-23.
class ObjFXPresetClass : public NamedObjImage<FXPresetKind>
{
public:
    // Every call queues a write: there is no comparison with the store.
    void Spool_Object(int id) { NamedObjImage::Spool_Object(id, false); }
    // The FX algorithm of the preset (bytes 22-23) and, from the FX algorithm name table, its
    // upper-case type code (empty for none) and the 21 name characters 2-22 of its record.
    int FXAlgId() const;
    QByteArray AlgType() const;
    QByteArray AlgName() const;
};
