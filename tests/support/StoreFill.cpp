/*
 * Builds repeatable object images and puts them into a store, through FileKinds::Take or straight
 * with CopyFrom. Payload chooses the image and wraps it in its kind's inner tags, Fill runs that
 * over the table of kinds, and WriteDataFolder saves a filled store as data files. Content and
 * length derive from kind and ID, so two runs give the same objects.
 */
#include "StoreFill.h"

#include <QDir>

#include "app/Folders.h"
#include "app/MacModule.h"
#include "files/FileKinds.h"
#include "files/Vyx_File_Module.h"
#include "model/Loader_declar.h"
#include "model/VyxClass.h"
#include "protocol/ObjectKinds.h"

namespace StoreFill {

QByteArray Image(int size, int seed)
{
    QByteArray b(size, '\0');
    // Seed 1 starts 10, 41, 72. The pattern repeats after 256 bytes, and seeds 256 apart give the
    // same image.
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 31 + seed * 7 + 3) & 0xFF);
    return b;
}

QByteArray WholeProgram(int size, int seed)
{
    QByteArray image = Image(qMax(size, 249), seed);
    image[60] = 0;  // no layers
    return image;
}

QByteArray WholeSetup(int size, int seed)
{
    QByteArray image = Image(qMax(size, 369), seed);
    image[49] = 0;  // no zones
    return image;
}

QByteArray Payload(int kind, int id, int size)
{
    switch (kind) {
    case ObjectKinds::kAlgorithm:
        return Image(24, id);
    case ObjectKinds::kProgram:
        return "Prog_Dat*>" + WholeProgram(249 + size, id) + "<Prog_Dat*";
    case ObjectKinds::kSetup:
        return "Set*-Dat*>" + WholeSetup(369 + size, id) + "<Set*-Dat*";
    case ObjectKinds::kFXChain:
        return "FX*-*Data>" + Image(size, id) + "<FX*-*Data";
    default:
        return Image(size, id + kind);
    }
}

void Fill(VyxClass &store, std::initializer_list<int> ids)
{
    for (const FileKinds::Row &row : FileKinds::kRows) {
        const auto one = [&](int id) {
            // The size asked for runs from 100 to 299: ID 250 asks for 150. Algorithms stay at 24
            // bytes whatever it is.
            if (id >= 1 && id <= row.lastId)
                FileKinds::Take(store, row, id, Payload(row.code, id, 100 + id % 200));
        };
        if (ids.size() == 0)
            for (int id = 1; id <= row.lastId; ++id)
                one(id);
        // Here -1 stands for the kind's last ID.
        for (int id : ids)
            one(id == -1 ? row.lastId : id);
    }
}

void NamedPrograms(VyxClass &store)
{
    for (int id = 1; id < VyxClass::kStoreEntries; ++id) {
        QByteArray image(300, '\0');  // no layers: whole as its count gives it
        // 7919 and 5120 share no factor, so IDs 1 to 5120 get each number once: ID 1 gets 2799, ID
        // 5120 gets 0.
        const QByteArray name = "Program " + QByteArray::number((id * 7919) % 5120);
        image.replace(0, name.size(), name);
        image[30] = char(id % 21);
        store.Program(id).CopyFrom(image);
    }
}

void FullLengthNames(VyxClass &store)
{
    for (int id = 1; id <= Loader_declar::OBJrange_Fxc; ++id)
        if (!store.FXXChain(id).OK())
            store.FXXChain(id).CopyFrom(
                QStringLiteral("Peer Chain %1 Hall").arg(id, 4, 10, QLatin1Char('0')).toLatin1()
                + QByteArray(120, '\0'));
    for (int id = 1025; id <= Loader_declar::OBJrange_Prg; ++id) {
        if (store.Program(id).OK())
            continue;
        QByteArray image(300, '\0');  // no layers: whole as its count gives it
        // The text is exactly 20 characters, so the image keeps its 300 bytes.
        image.replace(
            0, 20, QStringLiteral("Peer Program %1 Pd").arg(id, 4, 10, QLatin1Char('0')).toLatin1());
        image[30] = char(id % 21);
        store.Program(id).CopyFrom(image);
    }
}

void WriteDataFolder()
{
    MacModule::GetSystemFolders();
    QDir(Folders::data()).removeRecursively();
    QDir().mkpath(Folders::data());
    VyxClass full;
    Fill(full);
    for (const FileKinds::Row &row : FileKinds::kRows)
        MacModule::Save_File(Vyx_File_Module::DataFilePath(QLatin1String(row.dataFile)),
            Vyx_File_Module::S_Format_Section(full, row.code));
}

}  // namespace StoreFill
