// Sending a setup image as a stored object, and its FX segment alone.

#include "ObjSetupClass.h"

#include "ModelSender.h"
#include "Model_Module.h"
#include "NamedImage.h"
#include "ObjectSend.h"
#include "VyxClass.h"
#include "Vyx_Program_Setup_Module.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "app/UserInterface.h"

namespace {

bool validStoreId(qint64 id) { return id >= 0 && id < VyxClass::kStoreEntries; }

}  // namespace

void ObjSetupClass::Spool_Object(qint64 id, bool changedOnly, std::function<void()> taken) const
{
    if (!OK() || !validStoreId(id))
        return;
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    // The null test comes before the comparison, so without a store the image counts as changed.
    // When changedOnly finds equal bytes, nothing is queued and taken does not run.
    const bool changed = !changedOnly || !store || store->Setup(int(id)).DATA != DATA;
    if (changed) {
        const QString caption = NamedImage::Caption("Setup: ", int(id), Name());
        // The callback owns a copy of the image and looks the store up again, because it runs on a
        // later acknowledgement, when this object may have been edited or destroyed.
        ObjectSend::Queue(
            DATA, Name(), kObjectKind, id, caption, [id, image = DATA, taken = std::move(taken)] {
                // Sent from the store as it stands (a bank sent back), the store keeps what it has
                // and the windows have nothing new to show.
                if (Vyx_Program_Setup_Module::VyxOBJ()
                    && Vyx_Program_Setup_Module::VyxOBJ()->Setup(int(id)).DATA != image) {
                    Vyx_Program_Setup_Module::VyxOBJ()->Setup(int(id)).CopyFrom(image);
                    emit NOTIFY().storeObjectChanged(kObjectKind, int(id));
                }
                if (taken)
                    taken();
            });
    }
    // Signalled at once, whether or not anything was queued; the callback signals again if the
    // store's bytes then change.
    emit NOTIFY().storeObjectChanged(kObjectKind, int(id));
}

void ObjSetupClass::Spool_Object_USER(qint64 id) const
{
    if (!OK() || !validStoreId(id))
        return;
    const QString caption = NamedImage::Caption("Multi: ", int(id), Name());
    ObjectSend::Queue(DATA, Name(), kObjectKind, id, caption, [id, image = DATA] {
        // Unlike Spool_Object, the store takes the image without a comparison and no
        // storeObjectChanged is emitted here.
        if (Vyx_Program_Setup_Module::VyxOBJ())
            Vyx_Program_Setup_Module::VyxOBJ()->Setup(int(id)).mCopyFrom(image);
    });
}

void ObjSetupClass::Send_ROM(qint64 id, bool newSpool, std::function<void()> taken) const
{
    // The queue must exist before Spool_Object runs, since ObjectSend::Queue refuses without one.
    // An existing queue is kept unless newSpool is set, so several objects can share it.
    if (newSpool || !SENDER().HasSpool())
        SENDER().NewSpool();
    // With changedOnly false, an image equal to the store's is sent too.
    Spool_Object(id, false, std::move(taken));
    SENDER().StartSpool();
}

void ObjSetupClass::Write_SetupFX(qint64 id) const
{
    // ID 0 is refused here, although Spool_Object accepts it.
    if (id < 1) {
        UI().message(QStringLiteral("Cannot save object with ID# 0!"));
        return;
    }
    // StoredFXMessage does not check the image itself, so this must come first.
    if (!OK())
        return;
    SENDER().Send_sysex(true, StoredFXMessage(id));
}

QByteArray ObjSetupClass::StoredFXMessage(qint64 id) const
{
    constexpr qint64 kSetup = 11;
    constexpr qint64 kStored = 0x20;
    constexpr qint64 kSubFX = 1;
    return Model_Module::Dump_Print(id, kSetup, kStored, kSubFX, 0, EXPORT_FXData(), 3);
}
