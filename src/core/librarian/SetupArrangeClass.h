#pragma once
#include <QByteArray>
#include <QtGlobal>
#include <array>

#include "model/ObjProgramClass.h"
#include "model/ObjSetupClass.h"

// An arrangement: a program or setup image with the objects it depends on, to be sent under a
// destination ID. Only what the write dialogs hand back is here so far: whether a destination was
// confirmed, the destination ID, and the name and main category of the arranged program or setup.
class SetupArrangeClass
{
public:
    bool WriteON = false;  // a write dialog confirmed the destination
    qint64 SetNo = 0;  // the destination ID of the arranged program or setup
    qint64 mCHAN = 0;  // the channel whose program is arranged
    std::array<ObjProgramClass, 16> ObjPrg;
    ObjSetupClass ObjSet;

    // The arranged program (of channel mCHAN) or setup takes the name, cut or NUL-padded to 20 bytes.
    void RenamePrg(const QByteArray &name)
    {
        if (mCHAN >= 0 && mCHAN < qint64(ObjPrg.size()) && ObjPrg[size_t(mCHAN)].OK())
            ObjPrg[size_t(mCHAN)].ReName(name);
    }
    void RenameSet(const QByteArray &name)
    {
        if (ObjSet.OK())
            ObjSet.ReName(name);
    }
    // The arranged program's main category.
    void ReCatMPrg(qint64 category)
    {
        if (mCHAN >= 0 && mCHAN < qint64(ObjPrg.size()) && ObjPrg[size_t(mCHAN)].OK())
            ObjPrg[size_t(mCHAN)].ReCatM(category);
    }
};
