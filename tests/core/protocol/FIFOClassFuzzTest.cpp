/*
 * Feeds 20,000 random or mutated messages to FIFOClass::Receive and checks that a waiting object's
 * slot changes only on a reply that names that object. The builders and corpus supply well-formed
 * messages, mutate damages copies of them, and about one message in four is plain noise instead.
 * Every seventh round the shared static state (dispatcher, send queue, FX step, channel, layer,
 * receive walk) is set up afresh at random, so the messages in between act on whatever the earlier
 * ones left behind. Counters checked at the end show that the run really exercised handlers and
 * walks.
 */
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QtGlobal>

#include "FuzzModel.h"
#include "HexBytes.h"
#include "ProtocolFixture.h"
#include "RecordingProgressView.h"
#include "app/Declaration_Module.h"
#include "fx/RecFX_Module.h"
#include "midi/VirtualMidiBackend.h"
#include "model/MIDI_codec_Module.h"
#include "model/New_FXModule.h"
#include "model/ObjImage.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/Write_Module.h"
#include "protocol/FIFOClass.h"
#include "protocol/IOClass.h"
#include "protocol/ObjectKinds.h"
#include "protocol/ObjectMessages.h"
#include "protocol/ObjectModule.h"
#include "protocol/Opcode_Module.h"
#include "protocol/SpoolClass.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"

namespace {

// The size travels as three septets, which hold values up to 2,097,151; 3000 splits into 23 * 128
// + 56. The name field always takes 20 bytes, here 11 letters and 9 spaces.
QByteArray objectInfo(int kind, int id, int size)
{
    QByteArray m = ObjectMessages::Head(ObjectMessages::kInfo, kind, id);
    ObjectMessages::appendSeptets(m, size, 3);
    return m + QByteArray("Fuzz Object").leftJustified(20, ' ') + char(0) + char(0xF7);
}

QByteArray objectData(int kind, int id, const QByteArray &piece)
{
    QByteArray m = ObjectMessages::Head(ObjectMessages::kData, kind, id);
    ObjectMessages::appendSeptets(m, 0, 3);
    // The length field counts the bytes before packing, while the checksum further down covers the
    // packed bytes. Swapping the two would turn this seed into a malformed reply.
    ObjectMessages::appendSeptets(m, piece.size(), 3);
    const QByteArray packed = MIDI_codec_Module::Data_Pack_NoF7(piece);
    m += packed;
    ObjectMessages::appendSeptets(m, ObjectMessages::CheckSum(packed), 2);
    return m + char(0xF7);
}

// The code is written as one raw byte, so it must stay below 128 to be a legal MIDI data byte;
// corpus uses 4 and 9.
QByteArray objectRefusal(int kind, int id, int code)
{
    return ObjectMessages::Head(ObjectMessages::kNack, kind, id) + char(code) + char(0xF7);
}

// Valid messages of every kind the dispatcher takes apart; the fuzzer mutates them.
QList<QByteArray> corpus()
{
    using MIDI_codec_Module::Data_Pack;
    // Edit messages pad the 20-byte name with NULs, whereas objectInfo pads with spaces.
    const QByteArray name = QByteArray("Fuzz").leftJustified(20, '\0');
    QByteArray common(133, 0);
    common[35] = 3;
    QByteArray base(27, 0);
    base[26] = 2;
    return {
        bytes("F0 7E 00 06 02 07 00 00 00 0F 31 2E 30 32 F7"),
        bytes("F0 7E 00 06 02 07 00 00 00 0B 31 2E 31 00 F7"),
        bytes("F0 07 0F 00 5A 00 00 00 00 00 00 F7"),
        editMessage(2, 5, 0, 0, 0, 0x00),
        editMessage(2, 5, 0, 0, 0, 0x03),
        editMessage(0x33, 0, 2, 0, 0, 0x00),
        editMessageWith(2, 0, 1, 0, 0, 1, name + Data_Pack(common).chopped(1)),
        editMessageWith(2, 0, 1, 1, 4, 1, Data_Pack(QByteArray(318, 7)).chopped(1)),
        editMessageWith(2, 0, 1, 2, 0, 1, Data_Pack(QByteArray(92, 0x78)).chopped(1)),
        editMessageWith(2, 0, 1, 3, 0, 1, QByteArray(1, 2) + Data_Pack(QByteArray(104, 9)).chopped(1)),
        editMessageWith(2, 0, 1, 4, 0, 1, Data_Pack(bytes("00 00 00 08 01 02 03 04 05 06 07 08")).chopped(1)),
        editMessageWith(2, 0, 1, 5, 0, 1, Data_Pack(bytes("00 00 00 02 01 02 03 04 05 06 07 08")).chopped(1)),
        editMessageWith(5, 0, 1, 1, 2, 1, Data_Pack(QByteArray(24, 1)).chopped(1)),
        editMessageWith(4, 0, 0, 0, 0, 1, Data_Pack(QByteArray(100, 1)).chopped(1)),
        editMessageWith(4, 0, 0, 3, 0, 1, Data_Pack(QByteArray(130, 1)).chopped(1)),
        editMessageWith(11, 0, 0, 0, 0, 1, name + Data_Pack(base).chopped(1)),
        editMessage(11, 0, 0, 1, 0, 1, 365),
        editMessage(11, 0, 0, 2, 1, 1, 200),
        editMessageWith(11, 0, 0, 3, 0, 1, QByteArray(1, 2) + Data_Pack(QByteArray(10, 1)).chopped(1)),
        editMessageWith(13, 0, 0, 0, 3, 1, name + Data_Pack(QByteArray(240, 1)).chopped(1)),
        editMessageWith(13, 0, 0, 18, 3, 1, Data_Pack(QByteArray(80, 1)).chopped(1)),
        editMessageWith(5, 7, 0x20, 0, 0, 1, Data_Pack(QByteArray(24, 1)).chopped(1)),
        editMessage(13, 12, 0x20, 0, 0, 1, 288),
        editMessage(13, 12, 0x20, 17, 0, 1, 40),
        editMessage(12, 7, 0x20, 2, 0, 1, 108),
        editMessage(2, 1, 0x20, 0, 0, 1, 172),
        editMessageWith(2, 1, 0x20, 3, 0, 1, QByteArray(1, 1) + Data_Pack(QByteArray(52, 1)).chopped(1)),
        editMessageWith(11, 1, 0x20, 3, 0, 1, QByteArray(1, 4) + Data_Pack(QByteArray(20, 1)).chopped(1)),
        // The object protocol's replies: info, data, refusals (object not found, busy), acknowledgement.
        objectInfo(133, 0, 10),
        objectInfo(138, 5, 3000),
        objectData(133, 0, QByteArray("0123456789")),
        objectData(138, 5, QByteArray(2048, 'p')),
        objectRefusal(133, 0, 4),
        objectRefusal(163, 517, 4),
        objectRefusal(138, 4, 4),
        objectRefusal(138, 5, 9),
        ObjectMessages::Head(ObjectMessages::kDack, 138, 5) + char(0xF7),
    };
}

// Takes the message by value, so the seed in the list stays intact for later rounds. One to four
// edits are stacked, and a later one may undo or compound an earlier one, for example framing a
// message that was just truncated.
QByteArray mutate(QRandomGenerator &rng, QByteArray m)
{
    const int edits = 1 + int(rng.bounded(4));
    for (int e = 0; e < edits; ++e) {
        switch (rng.bounded(6)) {
        case 0:  // any byte, header included, to any value
            // An earlier truncation can leave nothing, and an index into an empty array would be
            // out of range.
            if (!m.isEmpty())
                m[rng.bounded(int(m.size()))] = char(rng.bounded(256));
            break;
        case 1:  // truncated
            // The bound is size + 1, so the result ranges from an empty message to an unchanged
            // one.
            m.truncate(rng.bounded(int(m.size()) + 1));
            break;
        case 2:  // grown
            // Inserts 1 to 40 copies of one data byte (0 to 127) anywhere from the front to just
            // past the end; this works on an empty message too.
            m.insert(rng.bounded(int(m.size()) + 1), QByteArray(1 + int(rng.bounded(40)), char(rng.bounded(128))));
            break;
        case 3:  // a header field to a small value that selects other handlers
            // Picks one of bytes 4 to 10, which in an edit message run from the type to the
            // operation, hence the need for at least 11 bytes.
            if (m.size() > 10)
                m[4 + rng.bounded(7)] = char(rng.bounded(40));
            break;
        case 4:  // the index or count byte to the edge of its range
            // Byte 9 is the index of an edit message and byte 11 its first payload byte. The
            // values sit on both sides of 16 and 32, and 255 is no legal MIDI data byte.
            if (m.size() > 11)
                m[rng.bounded(2) ? 9 : 11] = char(QList<int>{0, 15, 16, 17, 31, 32, 33, 127, 255}[rng.bounded(9)]);
            break;
        default:  // framed again, as the MIDI layer delivers it
            if (!m.isEmpty()) {
                // The order matters for a single byte: it becomes F0 and is then overwritten,
                // leaving a lone F7.
                m[0] = char(0xF0);
                m[m.size() - 1] = char(0xF7);
            }
            break;
        }
    }
    return m;
}

// Swallows Qt's log output during the run. A qFatal still aborts the process, but its text is not
// shown.
void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

class FIFOClassFuzz : public ProtocolFixture
{
protected:
    void SetUp() override
    {
        ProtocolFixture::SetUp();
        VirtualMidiBackend::installWithInstrument(QStringLiteral("VyxK"));
        previous = qInstallMessageHandler(quiet);
    }
    void TearDown() override
    {
        // The handler is global to the process, so it is put back before the base class tears down
        // and its messages become visible again.
        qInstallMessageHandler(previous);
        ProtocolFixture::TearDown();
    }
    QtMessageHandler previous = nullptr;
};

}  // namespace

TEST_F(FIFOClassFuzz, RandomAndMutatedMessagesAreHandledOrDroppedSafely)
{
    // A fixed seed repeats the same choices on each run of a build, so a failing message comes
    // back in the same round.
    QRandomGenerator rng(0x5EED);
    const QList<QByteArray> seeds = corpus();
    const qint64 recordTypes[] = {0, 205, 206, 10, 2006, 8, 9, 200, 201, 13, 300, 501, 502, 505};
    // A non-empty record of 20 + 24 bytes; clearing a slot that holds it shows up as a difference
    // in the comparison below.
    const QByteArray kept = QByteArray("Kept").leftJustified(20, ' ') + QByteArray(24, 2);
    int walks = 0, walkSlotsChanged = 0;
    RecordingProgressView view;
    for (int round = 0; round < 20000; ++round) {
        // Every few messages the dispatcher's situation changes: a sequence, a queue, an FX step.
        if (round % 7 == 0) {
            // Round 0 passes this test too, so the dispatcher and the walk object exist before the
            // first Receive. The reference is taken after the reset and used only within this
            // block.
            Vyx_MIDI_Declarations_Module::Reset_FIFO();
            FIFOClass &fifo = *Vyx_MIDI_Declarations_Module::FIFO;
            fifo.StartRec(recordTypes[rng.bounded(int(std::size(recordTypes)))], rng.bounded(20), rng.bounded(40),
                          rng.bounded(2) ? &view : nullptr);
            fifo.FON = rng.bounded(2);
            New_FXModule::RecFX_ON = rng.bounded(2);
            RecFX_Module::FlagX = QList<int>{0, 110, 111, 113, 114, 115, 116, 117}[rng.bounded(8)];
            // Draws 0 to 17, one more than the highest box number, 16, that Receive passes on for
            // a chain box message.
            RecFX_Module::Exchange_A = rng.bounded(18);
            RecFX_Module::Exchange_B = rng.bounded(18);
            Opcode_Module::ACK_OPCODE = QList<int>{0, -1, 1301, 3011}[rng.bounded(4)];
            Write_Module::SendSpool = std::make_shared<SpoolClass>();
            // The queue gets one entry before the flag may mark it as running, so a running queue
            // does not start out empty.
            Write_Module::SendSpool->Add(editMessage(2, 0, 0, 4, 0, 1, 4), "queued", 0);
            Write_Module::SendSpoolON = rng.bounded(2);
            Declaration_Module::CUR_CHANNEL = int(rng.bounded(16));
            Declaration_Module::CUR_LAYER = int(rng.bounded(33));
            // Half the time an object receive walk waits for a key map or a program, its slots
            // holding something a wrong refusal would empty.
            ObjectModule::I_O_I = std::make_unique<IOClass>();
            if (rng.bounded(2)) {
                const int kind = rng.bounded(2) ? ObjectKinds::kKeyMap : ObjectKinds::kProgram;
                // IDs run from 0 to 7 at most: first is 0 to 5 and three neighbouring slots are
                // filled. They are filled before the request, so the walk starts out waiting for
                // an object whose slot already holds data.
                const int first = int(rng.bounded(6));
                for (int id = first; id <= first + 2; ++id)
                    ObjectKinds::Slot(*Vyx_Program_Setup_Module::VyxOBJ(), kind, id)->CopyFrom(kept);
                ObjectModule::I_O_I->PREPARE_CONTROLS(&view);
                if (rng.bounded(2))
                    ObjectModule::I_O_I->REQUEST_ROM_ONE(kind, first, first, 0, 0);
                else
                    ObjectModule::I_O_I->REQUEST_ROM_BANK(kind, first, first + 2, 0, 0);
                // With 2,858 setups in 20,000 rounds and even odds, about 1,400 walks are
                // expected, far above the 100 demanded at the end.
                ++walks;
            }
        }
        QByteArray msg;
        if (rng.bounded(4) == 0) {
            // Lengths run from 0 to 599, and half of the non-empty messages get a valid frame so
            // that noise also passes the F0/F7 check.
            msg = QByteArray(int(rng.bounded(600)), 0);
            for (auto &b : msg)
                b = char(rng.bounded(256));
            if (rng.bounded(2) && !msg.isEmpty()) {
                msg[0] = char(0xF0);
                msg[msg.size() - 1] = char(0xF7);
            }
        } else {
            msg = mutate(rng, seeds[rng.bounded(int(seeds.size()))]);
        }
        // While a walk waits, only a reply naming the awaited object may change its slot.
        const IOClass &io = *ObjectModule::I_O_I;
        // State, kind, ID and slot contents are copied before Receive, because handling the
        // message may finish the walk or move it on to the next object.
        const bool waiting = io.Receive_ON;
        const qint64 kind = io.Ob_Type, id = io.Ob_ID;
        const QByteArray before = waiting ? FuzzTargets::slotData(kind, id) : QByteArray();
        Vyx_MIDI_Declarations_Module::FIFO->Receive(msg);
        // A change is not an error in itself, since a genuine reply is meant to store its data; it
        // fails only if the message does not name the awaited object.
        if (waiting && FuzzTargets::slotData(kind, id) != before) {
            ++walkSlotsChanged;
            EXPECT_TRUE(ObjectMessages::Names(msg, kind, id))
                << hex(msg) << " changed the slot of kind " << kind << ", ID " << id;
        }
        // Lets queued events and due timers run now and then between messages, as they would in
        // the running program.
        if (round % 50 == 0)
            QCoreApplication::processEvents();
    }
    // The messages reached the handlers, not only the length checks.
    EXPECT_FALSE(ui.messages.isEmpty());
    // The program seed named "Fuzz" is addressed to location 1, so a name in this buffer shows
    // that a seed was taken apart and stored.
    EXPECT_FALSE(Program_Banks_Module::EditBuffer(1).pName.isEmpty());
    // Walks ran, and replies reached their stores.
    EXPECT_GT(walks, 100);
    // Without at least one change the naming check inside the loop would never have run, and the
    // test would pass without proving anything.
    EXPECT_GT(walkSlotsChanged, 0);
}
