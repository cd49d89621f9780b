#include <QDir>
#include <QFile>

#include "EditorSession.h"
#include "app/Declaration_Module.h"
#include "app/Folders.h"
#include "app/Global_Module.h"
#include "app/MacModule.h"
#include "files/Vyx_File_Module.h"
#include "midi/MIDI_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/Write_Module.h"
#include "protocol/IOClass.h"
#include "protocol/ObjectKinds.h"
#include "protocol/ObjectModule.h"
#include "protocol/SpoolClass.h"

namespace {

struct Range
{
    int kind, first, last;
};

// A bank of 128 programs and a few objects of every other kind, each with bytes of its own.
QList<Range> ranges()
{
    QList<Range> r{{ObjectKinds::kProgram, 1024, 1151}};
    for (int kind : ObjectKinds::kAll)
        if (kind != ObjectKinds::kProgram)
            r.append({kind, 1, 3});
    return r;
}

// The bytes behind an object's 20-byte name; a program's of no layers and a setup's of no zones,
// whole as their counts give them.
QByteArray body(int kind, int id, int size)
{
    if (kind == ObjectKinds::kSetup)
        size = qMax(size, 369 - 20);
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 31 + id * 7 + kind) & 0xFF);
    if (kind == ObjectKinds::kProgram)
        b[60 - 20] = 0;
    if (kind == ObjectKinds::kSetup)
        b[49 - 20] = 0;
    return b;
}

}  // namespace

// A bank of programs and a range of every other kind come in byte-identical to what the
// instrument holds; sent back, they leave the instrument holding the same objects.
TEST_F(EditorSession, BanksOfEveryKindArriveIdenticalAndGoBackUnchanged)
{
    ASSERT_TRUE(goOnLine());
    int total = 0;
    for (const Range &r : ranges())
        for (int id = r.first; id <= r.last; ++id, ++total)
            objectReads->objects[{r.kind, id}] = {QByteArray("Obj ") + QByteArray::number(id), body(r.kind, id, 300 + id % 50)};
    const auto held = objectReads->objects;

    IOClass &io = *ObjectModule::I_O_I;
    for (const Range &r : ranges()) {
        io.PREPARE_CONTROLS(&view);
        io.REQUEST_ROM_BANK(r.kind, r.first, r.last, 0, 0);
        ASSERT_TRUE(pumpUntil([&] { return !io.Receive_ON; })) << r.kind;
    }
    VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
    for (auto o = held.cbegin(); o != held.cend(); ++o) {
        const ObjImage *slot = ObjectKinds::Slot(store, o.key().first, o.key().second);
        ASSERT_TRUE(slot);
        const int nameSize = ObjectKinds::Unnamed(o.key().first) ? 0 : 20;
        EXPECT_EQ(slot->DATA.mid(nameSize), o->body) << o.key().first << " " << o.key().second;
        if (nameSize) {
            EXPECT_EQ(slot->DATA.left(nameSize).trimmed(), o->name) << o.key().first << " " << o.key().second;
        }
    }

    // Back to the instrument, all in one send queue.
    Write_Module::SendSpool = std::make_shared<SpoolClass>();
    for (auto o = held.cbegin(); o != held.cend(); ++o) {
        const ObjImage *slot = ObjectKinds::Slot(store, o.key().first, o.key().second);
        const int nameSize = ObjectKinds::Unnamed(o.key().first) ? 0 : 20;
        io.SPOOL_OBJECT(slot->DATA.mid(nameSize), slot->DATA.left(nameSize), o.key().first, o.key().second,
                        QStringLiteral("e2e"));
    }
    Write_Module::SendSpool->Start(1);
    ASSERT_TRUE(pumpUntil([&] { return objectWrites->saved.size() == total; }, 60000));
    settle();
    for (auto o = held.cbegin(); o != held.cend(); ++o) {
        const SimObjectWrites::Object saved = objectWrites->saved.value(o.key());
        EXPECT_EQ(saved.body, o->body) << o.key().first << " " << o.key().second;
    }
    ASSERT_EQ(objectReads->objects.keys(), held.keys());
    for (auto o = held.cbegin(); o != held.cend(); ++o)
        EXPECT_EQ(objectReads->objects.value(o.key()).body, o->body);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// Shut-down keeps the MIDI settings and the object store: the next start-up opens the same
// instrument ports from them, finds the instrument again and reads the same store from the data folder.
TEST_F(EditorSession, ShutDownKeepsThePortsAndTheNextStartUpFindsTheInstrumentAgain)
{
    QDir(Folders::data()).removeRecursively();
    Vyx_File_Module::PreLoad_Vyx();
    ASSERT_TRUE(goOnLine());
    objectReads->objects[{ ObjectKinds::kProgram, 1030 }]
        = { "Kept Pad", body(ObjectKinds::kProgram, 1030, 320) };
    objectReads->objects[{ ObjectKinds::kKeyMap, 4000 }]
        = { "Kept Map", body(ObjectKinds::kKeyMap, 4000, 200) };
    IOClass &io = *ObjectModule::I_O_I;
    for (const auto &[kind, id] :
        { std::pair { ObjectKinds::kProgram, 1030 }, std::pair { ObjectKinds::kKeyMap, 4000 } }) {
        io.PREPARE_CONTROLS(&view);
        io.REQUEST_ROM_BANK(kind, id, id, 0, 0);
        ASSERT_TRUE(pumpUntil([&] { return !io.Receive_ON; }));
    }
    // A receive of a small kind writes that kind's data file at once.
    Vyx_File_Module::FILE_OBJ_SAVE(ObjectKinds::kKeyMap);
    const QByteArray programs = Vyx_File_Module::S_Format_Vyx_Program_All();
    const QByteArray keyMaps = Vyx_File_Module::S_Format_Vyx_KeyMap_Bank();
    ASSERT_TRUE(Vyx_Program_Setup_Module::VyxOBJ()->Program(1030).OK());
    app->Close_Editor();
    for (const char *name :
        { "Program Data.dat", "Setup Data.dat", "FX Chain Data.dat", "Alg Data.dat", "KeyMap Data.dat" })
        EXPECT_TRUE(QFile::exists(Vyx_File_Module::DataFilePath(QLatin1String(name)))) << name;
    QFile file(MacModule::app_pref_path + QStringLiteral("hvyxmed.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    file.close();
    EXPECT_EQ(written.split('\n').value(5), kInstrument.toUtf8());
    EXPECT_FALSE(peer->isListenedTo());

    MIDI_Module::MIDI_IN_STRING.clear();
    MIDI_Module::MIDI_OUT_STRING.clear();
    Global_Module::offline = false;
    sim->received.clear();
    app = std::make_unique<App>();
    app->Open_Editor();
    EXPECT_TRUE(peer->isListenedTo());
    EXPECT_EQ(MIDI_Module::MIDI_OUT_STRING, kInstrument);
    MIDI_Module::POLL();
    ASSERT_TRUE(pumpUntil([] { return Global_Module::offline; }));
    // The splash window's first tick: the store of the last run, from the data folder.
    EXPECT_FALSE(Vyx_Program_Setup_Module::VyxOBJ()->Program(1030).OK());
    Vyx_File_Module::PreLoad_Vyx();
    EXPECT_EQ(Vyx_File_Module::S_Format_Vyx_Program_All(), programs);
    EXPECT_EQ(Vyx_File_Module::S_Format_Vyx_KeyMap_Bank(), keyMaps);
    EXPECT_EQ(Vyx_Program_Setup_Module::VyxOBJ()->Program(1030).Name().trimmed(), "Kept Pad");
    EXPECT_TRUE(Vyx_Program_Setup_Module::VyxOBJ()->Program(4096).OK());
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();

    app->Close_Editor();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), written);
    QDir(Folders::data()).removeRecursively();
}
