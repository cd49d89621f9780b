// Sending a setup image as a stored object, and its FX segment alone.

#include "ObjSetupClass.h"

#include <memory>

#include "NamedImage.h"
#include "ObjectSend.h"
#include "VyxClass.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "app/UserInterface.h"
#include "objects/Write_Module.h"
#include "midi/MIDI_Module.h"
#include "protocol/Model_Module.h"
#include "protocol/SpoolClass.h"

namespace {

bool validStoreId(qint64 id) { return id >= 0 && id < VyxClass::kStoreEntries; }

}  // namespace

void ObjSetupClass::Spool_Object(qint64 id, bool changedOnly) const
{
    if (!OK() || !validStoreId(id))
        return;
    VyxClass *store = Declaration_Module::VyxOBJ;
    const bool changed = !changedOnly || !store || store->Setup(int(id)).DATA != DATA;
    if (changed) {
        const QString caption = NamedImage::Caption("Setup: ", int(id), Name());
        ObjectSend::Queue(DATA, Name(), kObjectKind, id, caption, [id, image = DATA] {
            if (Declaration_Module::VyxOBJ) {
                Declaration_Module::VyxOBJ->Setup(int(id)).CopyFrom(image);
                emit NOTIFY().storeObjectChanged(kObjectKind, int(id));
            }
        });
    }
    emit NOTIFY().storeObjectChanged(kObjectKind, int(id));
}

void ObjSetupClass::Spool_Object_USER(qint64 id) const
{
    if (!OK() || !validStoreId(id))
        return;
    const QString caption = NamedImage::Caption("Multi: ", int(id), Name());
    ObjectSend::Queue(DATA, Name(), kObjectKind, id, caption, [id, image = DATA] {
        if (Declaration_Module::VyxOBJ)
            Declaration_Module::VyxOBJ->Setup(int(id)).mCopyFrom(image);
    });
}

void ObjSetupClass::Send_ROM(qint64 id, bool newSpool) const
{
    if (newSpool || !Write_Module::SendSpool)
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
    const std::shared_ptr<SpoolClass> spool = Write_Module::SendSpool;
    Spool_Object(id, false);
    spool->Start(1);
}

void ObjSetupClass::Write_SetupFX(qint64 id) const
{
    if (id < 1) {
        UI().message(QStringLiteral("Cannot save object with ID# 0!"));
        return;
    }
    if (!OK())
        return;
    constexpr qint64 kSetup = 11;
    constexpr qint64 kStored = 0x20;
    constexpr qint64 kSubFX = 1;
    MIDI_Module::Send_sysex(false, Model_Module::Dump_Print(id, kSetup, kStored, kSubFX, 0, EXPORT_FXData(), 3));
}
