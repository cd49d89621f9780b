#include <QElapsedTimer>
#include <cstdio>

#include "LibrarianWork.h"
#include "app/Diagnostics.h"
#include "controls/GuiState.h"
#include "core/model/FXChainFixtures.h"
#include "files/FileKinds.h"
#include "files/Loader_Functions.h"
#include "files/Vyx_File_Module.h"
#include "fx/New_FXModuleSlots.h"
#include "model/FXChainClass.h"
#include "objects/LoadedSetSend.h"
#include "objects/Write_Module.h"
#include "protocol/IOClass.h"
#include "protocol/ObjectKinds.h"
#include "protocol/ObjectModule.h"

// The transfers a musician runs, over a line that loses a message now and then, at the editor's
// own waits: each ends by itself with the instrument, the editor's store and the data folder
// holding what was asked for, and nobody is asked anything.
namespace {

using namespace ObjectKinds;

struct Loss
{
    const char *name;
    int every;  // the last `run` of every `every` object-protocol messages are lost; 0: none
    int run;
    bool answers;  // the instrument acts on the messages, their answers are lost on the way back
};

constexpr Loss kLosses[] = {
    { "Clean", 0, 1, false },
    { "OneIn50Lost", 50, 1, false },
    { "TwoInARowLost", 50, 2, false },
    { "OneAnswerIn50Lost", 50, 1, true },
    { "TwoAnswersInARowLost", 50, 2, true },
};

// Long enough for the slowest transfer under the sanitizers; a transfer that needs it is stuck.
constexpr int kLimit_ms = 240000;

// A program's bytes behind its 20-byte name, of no layers: whole as its count gives it.
QByteArray body(int id, int size)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 31 + id * 7 + i / 251) & 0xFF);
    b[60 - 20] = 0;
    return b;
}

class LossyWire : public LibrarianWorkT<EditorSession>, public ::testing::WithParamInterface<Loss>
{
protected:
    // The line starts losing; the first loss lands on message `firstAt` of what follows, counted
    // as the fault counts (requests and answers together, or the instrument's requests alone).
    void loseFrom(int firstAt, bool editToo = false)
    {
        const Loss &loss = GetParam();
        sim->faults.dropEditToo = editToo;
        sim->dropped = sim->answersLost = 0;
        sim->faults.dropEvery = loss.answers ? 0 : loss.every;
        sim->faults.answerLossEvery = loss.answers ? loss.every : 0;
        sim->faults.dropRun = sim->faults.answerLossRun = loss.run;
        const qint64 start
            = loss.every > 0 ? (loss.every - loss.run - firstAt + 1 + loss.every) % loss.every : 0;
        sim->objectMessages = sim->objectRequests = start;
    }
    // Whether the line lost what it was set to lose.
    void expectLosses() const
    {
        if (GetParam().every > 0) {
            EXPECT_GE(sim->dropped + sim->answersLost, GetParam().run);
        }
    }
    void report(const char *transfer, const QElapsedTimer &clock) const
    {
        std::printf("[  timing  ] %s, %s: %.2f s, %d lost\n", transfer, GetParam().name,
            clock.elapsed() / 1000.0, sim->dropped + sim->answersLost);
        std::fflush(stdout);
    }
    // The saves the instrument heard, one heard again right after itself counted once.
    QStringList savesInOrder() const
    {
        QStringList heard;
        for (const QString &save : savesHeard())
            if (heard.isEmpty() || heard.last() != save)
                heard << save;
        return heard;
    }
    void expectNobodyAsked() const
    {
        EXPECT_TRUE(ui.questions.isEmpty()) << ui.questions.join(" | ").toStdString();
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
    }
};

}  // namespace

// A bank of 256 programs comes in whole, and the data folder written at its end holds them.
TEST_P(LossyWire, ABankOf256ProgramsComesInWhole)
{
    ASSERT_TRUE(goOnLine());
    constexpr int kFirst = 1024, kLast = kFirst + 255;
    for (int id = kFirst; id <= kLast; ++id)
        objectReads->objects[{ kProgram, id }] = { "In " + QByteArray::number(id), body(id, 300 + id % 64) };
    // The data folder as the splash window loads it at start-up.
    Vyx_File_Module::PreLoad_Vyx();
    loseFrom(25);

    IOClass &io = *ObjectModule::I_O_I;
    QElapsedTimer clock;
    clock.start();
    io.PREPARE_CONTROLS(&view);
    io.REQUEST_ROM_BANK(kProgram, kFirst, kLast, 0, 0);
    ASSERT_TRUE(pumpUntil([&] { return !io.Receive_ON; }, kLimit_ms));
    report("256-program receive", clock);
    settle();
    expectLosses();
    EXPECT_EQ(io.MES, "Done");

    // As shut-down does; then the store is read back from the folder.
    Vyx_File_Module::PreSave_App();
    for (int id = kFirst; id <= kLast; ++id)
        io.Clean_Object(kProgram, id);
    Vyx_File_Module::PreLoad_Vyx();
    VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
    for (int id = kFirst; id <= kLast; ++id)
        ASSERT_EQ(store.Program(id).DATA,
            QByteArray("In " + QByteArray::number(id)).leftJustified(20, ' ') + body(id, 300 + id % 64))
            << id;
    expectNobodyAsked();
}

// A bank of 128 programs goes out whole and in order: the instrument holds each as the editor does.
TEST_P(LossyWire, ABankOf128ProgramsGoesOutWhole)
{
    ASSERT_TRUE(goOnLine());
    constexpr int kFirst = 1024, kLast = kFirst + 127;
    VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
    QStringList expected;
    for (int id = kFirst; id <= kLast; ++id) {
        store.Program(id).CopyFrom(
            ObjProgramTestImages::unlinked(1 + id % 3, "Out " + QByteArray::number(id)));
        expected << QStringLiteral("138:%1").arg(id);
    }
    sim->received.clear();
    loseFrom(25);

    QElapsedTimer clock;
    clock.start();
    Write_Module::SpoolProgram_ALL(store, kFirst, kLast, false);
    ASSERT_TRUE(pumpUntil([] { return !Write_Module::SendSpoolON; }, kLimit_ms));
    report("128-program transmit", clock);
    settle();
    expectLosses();
    EXPECT_EQ(savesInOrder(), expected);
    EXPECT_EQ(objectWrites->saved.size(), 128);
    for (int id = kFirst; id <= kLast; ++id)
        ASSERT_EQ(objectWrites->saved.value({ kProgram, id }).body, store.Program(id).DATA.mid(20)) << id;
    expectNobodyAsked();
}

// Two library programs sent into the user bank from the librarian, the first loss landing on the
// answer to the first program's save.
TEST_P(LossyWire, LibraryProgramsGoToTheUserBankOnce)
{
    ASSERT_TRUE(goOnLine());
    const qint64 size = ObjProgramTestImages::unlinked(2, "Lib One").size() - 20;
    const int perProgram = int(2 + (size + ObjectModule::Chunk_Size_OUT - 1) / ObjectModule::Chunk_Size_OUT);
    loseFrom(GetParam().answers ? perProgram : 2 * perProgram);

    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(sendLibraryProgramsToTheUserBank());
    ASSERT_TRUE(pumpUntil([] { return !Write_Module::SendSpoolON; }, kLimit_ms));
    report("librarian send of 2 programs", clock);
    settle();
    expectLosses();
    EXPECT_EQ(savesInOrder(), (QStringList { "138:1034", "138:1035" }));
    EXPECT_EQ(objectWrites->saved.keys(),
        (QList<QPair<int, int>> { { kProgram, kTarget }, { kProgram, kTarget + 1 } }));
    VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
    for (const auto &[id, name] :
        { std::pair { kTarget, "Lib One" }, std::pair { kTarget + 1, "Lib Two" } }) {
        EXPECT_EQ(store.Program(id).Name(), QByteArray(name));
        EXPECT_EQ(objectWrites->saved.value({ kProgram, id }).body, store.Program(id).DATA.mid(20)) << id;
    }
    // Nothing but the move's own question before anything was sent.
    EXPECT_EQ(ui.questions.size(), 1) << ui.questions.join(" | ").toStdString();
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// Programs sent one by one from the librarian's SEND column into the channel's edit buffer, a
// line that loses edit-protocol messages as well: the instrument hears each program whole and in
// its order, as it does over a line that loses nothing, and ends holding the last one.
TEST_P(LossyWire, LibraryProgramsSentOneByOneReachTheEditBuffer)
{
    ASSERT_TRUE(goOnLine());
    constexpr int kCategory = 3, kPrograms = 8;
    for (int i = 0; i < kPrograms; ++i) {
        ObjProgramClass p;
        p.CopyFrom(ObjProgramTestImages::unlinked(2, "Send " + QByteArray::number(i)));
        ASSERT_TRUE(Lib_Prg_Module::Append(kCategory, p));
    }
    Prg_LIBWindow &lib = Prg_LIB();
    lib.Show_Me();
    lib.Libra_DisplayCat(kCategory);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lib));
    const auto sendAll = [&] {
        sim->writes.clear();
        for (int row = 0; row < kPrograms; ++row) {
            // One click each: a second click while the first may still count is a double click.
            EXPECT_TRUE(pumpUntil([] { return !GuiState::Double_Click_ON; }, 2000));
            QTest::mouseClick(lib.LIBGrid(), Qt::LeftButton, {}, QPoint(40 + 160 + 30, 24 + 20 * row + 8));
            EXPECT_TRUE(pumpUntil([] { return !Write_Module::SendSpoolON; }, kLimit_ms)) << row;
            settle();
        }
        return sim->writes;
    };
    const QList<QByteArray> whole = sendAll();
    ASSERT_EQ(whole.size(), kPrograms * 7);
    const SimEditBuffers::Blocks held = editBuffers->program[0];

    loseFrom(10, true);
    QElapsedTimer clock;
    clock.start();
    const QList<QByteArray> heard = sendAll();
    report("librarian SEND of 8 programs one by one", clock);
    expectLosses();
    QList<QByteArray> once;
    for (const QByteArray &m : heard)
        if (once.isEmpty() || once.last() != m)
            once.append(m);
    EXPECT_EQ(once, whole);
    EXPECT_EQ(editBuffers->program[0], held);
    expectNobodyAsked();
}

// The programs of a data file go out with the FX chains and algorithms beside them, each object
// landing at its own ID as the file holds it.
TEST_P(LossyWire, ADataFilesObjectsGoOutWhole)
{
    ASSERT_TRUE(goOnLine());
    constexpr int kPrograms = 24;
    VyxClass source;
    for (int i = 0; i < kPrograms; ++i)
        storeProgramWithUses(source, 1100 + i, 300 + i, 2000 + i, "File " + QByteArray::number(i));
    QByteArray file;
    for (const auto &[kind, first] :
        { std::pair { kProgram, 1100 }, std::pair { kFXChain, 300 }, std::pair { kAlgorithm, 2000 } }) {
        const FileKinds::Row &row = *FileKinds::Find(kind);
        file += FileKinds::BankOpener(row);
        for (int id = first; id < first + kPrograms; ++id)
            file += FileKinds::Record(source, row, id);
        file += FileKinds::BankCloser(row);
    }
    VyxClass loaded;
    Loader_Functions::Load_ALL_User(loaded, nullptr, file);
    loseFrom(25);

    QElapsedTimer clock;
    clock.start();
    // The data-file window's "Send All User Data".
    EXPECT_EQ(LoadedSetSend::Send(loaded, LoadedSetSend::Command::AllUserData), 3 * kPrograms);
    ASSERT_TRUE(pumpUntil([] { return !Write_Module::SendSpoolON; }, kLimit_ms));
    report("data-file send of 72 objects", clock);
    settle();
    expectLosses();
    EXPECT_EQ(objectWrites->saved.size(), 3 * kPrograms);
    for (int i = 0; i < kPrograms; ++i) {
        EXPECT_EQ(
            objectWrites->saved.value({ kProgram, 1100 + i }).body, source.Program(1100 + i).DATA.mid(20))
            << i;
        EXPECT_EQ(
            objectWrites->saved.value({ kFXChain, 300 + i }).body, source.FXXChain(300 + i).DATA.mid(20))
            << i;
        EXPECT_EQ(objectWrites->saved.value({ kAlgorithm, 2000 + i }).body, source.Alg(2000 + i).DATA) << i;
    }
    expectNobodyAsked();
}

// An FX chain of four boxes written to a user ID (a prepare, two chunks and a save over the object
// protocol) and sent into a channel's edit buffer (its base and four boxes), the first loss landing
// on the first chunk or on its answer: the send queue sends the message again after its reply wait,
// once for each loss, says so in the log, and the instrument ends holding the chain as it was sent.
TEST_P(LossyWire, AnFXChainWrittenWithAChunkOrItsAnswerLostArrivesWhole)
{
    constexpr int kChain = 600;
    ASSERT_TRUE(goOnLine());
    QList<FXChainFixtures::Box> boxes;
    for (int n = 0; n < 4; ++n) {
        QList<int> words;
        for (int w = 0; w < 200; ++w)
            words.append((n * 977 + w * 31) & 0xFFFF);
        boxes.append({ .presetId = 100 + n, .algorithm = 0x90, .words = words });
    }
    ObjFXChainClass chain;
    chain.CopyFrom(FXChainFixtures::image("Lossy Hall", boxes));
    const QString repeated = QStringLiteral("send queue: no reply to message");
    const auto repeats = [&] { return int(Diagnostics::lines().filter(repeated).size()); };
    // Each message lost, or each answer, costs one repeat.
    const int lostInARow = GetParam().every > 0 ? GetParam().run : 0;

    // To the user ID: the chunk is the instrument's second request, or message 3 on the line.
    Diagnostics::clear();
    loseFrom(GetParam().answers ? 2 : 3);
    chain.SendMe(kChain);
    ASSERT_TRUE(pumpUntil([] { return !Write_Module::SendSpoolON; }, kLimit_ms));
    settle();
    expectLosses();
    EXPECT_EQ(repeats(), lostInARow);
    EXPECT_EQ(objectWrites->saved.value({ kFXChain, kChain }).body, chain.DATA.mid(20));
    EXPECT_EQ(Vyx_Program_Setup_Module::VyxOBJ()->FXXChain(kChain).DATA, chain.DATA);
    expectNobodyAsked();

    // Into the edit buffer of channel 1's first insert chain, the edit protocol lossy too: the first
    // box is the instrument's second request, or message 3 on the line.
    FXChainClass *buffer = New_FXModule::ChainAt(0);
    ASSERT_NE(buffer, nullptr);
    ASSERT_TRUE(buffer->LoadImage(chain));
    Diagnostics::clear();
    loseFrom(GetParam().answers ? 2 : 3, true);
    buffer->Send_FX(0, 0, true);
    ASSERT_TRUE(pumpUntil([] { return !Write_Module::SendSpoolON; }, kLimit_ms));
    settle();
    expectLosses();
    EXPECT_EQ(repeats(), lostInARow);
    const auto &held = editBuffers->fxChain[0];
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(held.value({ 16 + n, 0 }), buffer->ChainBox[size_t(n)]) << n;
    expectNobodyAsked();
}

INSTANTIATE_TEST_SUITE_P(, LossyWire, ::testing::ValuesIn(kLosses),
    [](const ::testing::TestParamInfo<Loss> &info) { return std::string(info.param.name); });
