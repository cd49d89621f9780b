/*
 * Holds the one pointer to the in-process MIDI device, null until the ports are installed, and the
 * helpers that reach the program store. The model check has to run before a slot lookup, which
 * dereferences the store pointer directly.
 */
#include "FuzzModel.h"

#include <QCoreApplication>

#include "app/Declaration_Module.h"
#include "midi/VirtualMidiBackend.h"
#include "model/ObjImage.h"
#include "model/Program_Banks_Module.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "protocol/ObjectKinds.h"

namespace FuzzTargets {

namespace {
VirtualMidiPeer *device = nullptr;
}

void installPorts()
{
    device = &VirtualMidiBackend::installWithInstrument(QStringLiteral("VyxK"));
}

VirtualMidiPeer *instrument()
{
    return device;
}

void ensureModel()
{
    // One missing piece triggers the whole initialiser; element 0 stands for its entire array
    // here.
    if (!Vyx_Program_Setup_Module::VyxOBJ() || !Declaration_Module::VyxChain[0]
        || !Vyx_Program_Setup_Module::VyxMASTER() || !Program_Banks_Module::VyxEDIT[0]
        || !Program_Banks_Module::VyxSET)
        Vyx_Program_Setup_Module::InitializeVyxClass();
}

QByteArray slotData(qint64 kind, qint64 id)
{
    const ObjImage *slot = ObjectKinds::Slot(*Vyx_Program_Setup_Module::VyxOBJ(), kind, id);
    return slot ? slot->DATA : QByteArray();
}

void settle()
{
    QCoreApplication::processEvents();
}

}  // namespace FuzzTargets
