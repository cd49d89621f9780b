/*
 * Checks how a parameter change becomes MIDI controller messages, both as built values and as
 * bytes reaching the virtual instrument. A message joins an address (channel, domain, layer,
 * segment, instance, page) with a value that travels as value + 8192 in two seven-bit halves, on
 * controllers 118 and 119. The senders leave out address parts the instrument already holds, so
 * the held address is static state shared by consecutive sends, and several tables here depend on
 * the order of their rows. Builders such as AnyMessage and LayerMessage send nothing; the
 * Send_NRPN functions and the Master_Module steps do. Further tests check the address tables.
 */
#include <functional>
#include <map>
#include <set>

#include "EditProtocolFixture.h"
#include "HexBytes.h"
#include "ParameterStream.h"
#include "midi/MIDIInThruClass.h"
#include "midi/MIDI_OSX_Module.h"
#include "protocol/Master_Module.h"
#include "protocol/NRPN_Addresses.h"

namespace {

using NRPN_Module::Send_NRPN_Any;

// Names the suite; buffers, virtual port and the take functions come from the base fixture.
class ParameterMessages : public EditProtocolFixture
{
};

// A built controller stream as the hex of its messages one after the other.
std::string streamHex(const QList<QByteArray> &stream)
{
    // A message that may not be sent builds an empty list, which ends up here as an empty string,
    // so a table row can expect "" for it.
    QByteArray all;
    for (const QByteArray &m : stream)
        all += m;
    return hex(all);
}

// A built message as "channel DOM LAY SEG INS PAG MSB LSB", or "none".
QString messageText(const std::optional<NRPN_Module::Message> &m)
{
    if (!m)
        return QStringLiteral("none");
    // The last two numbers are the halves of the value: 64 0 is 0, 63 127 is -1, and 66 44 is 66 *
    // 128 + 44 - 8192 = 300.
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
        .arg(m->to.channel)
        .arg(m->to.dom)
        .arg(m->to.lay)
        .arg(m->to.seg)
        .arg(m->to.ins)
        .arg(m->to.pag)
        .arg(m->msb)
        .arg(m->lsb);
}

}  // namespace

// The controller stream of a message is a value of the address the instrument holds and the message.
TEST_F(ParameterMessages, ControllerStreamsAreBuiltAsValues)
{
    using NRPN_Module::Address;
    using NRPN_Module::AnyMessage;
    using NRPN_Module::Controllers;
    // The fields are channel, domain, layer, segment, instance and page. This address differs from
    // the built messages in its domain, which is enough to force all five address controllers out.
    const Address otherDomain{0, 1, 0, 0, 0, 0};
    const Address start{};
    struct Case { const char *what; Address held; NRPN_Module::Message m; const char *stream; };
    // The rows show what a change brings with it. Another channel or domain sends the full
    // address, 6E to 72. Another layer sends layer, segment, instance and page. Another segment or
    // instance sends itself and the page. The page (72) goes out even when nothing changed. The
    // value follows as two halves: 5 becomes 8197 = 64 * 128 + 5, so 40 05, and -1 becomes 8191,
    // so 3F 7F. A channel above 15 has no status byte and builds nothing.
    const Case cases[] = {
        {"after a message to another domain", otherDomain, AnyMessage(0, 2, 0, 3, 1, 10, 5),
         "B0 6E 02 B0 6F 00 B0 70 03 B0 71 01 B0 72 0A B0 76 40 B0 77 05"},
        {"all zeros at start-up", start, AnyMessage(0, 0, 0, 0, 0, 0, 0), "B0 72 00 B0 76 40 B0 77 00"},
        {"algorithm step up", otherDomain, AnyMessage(0, 11, 5, 0, 3, 1, 1),
         "B0 6E 0B B0 6F 05 B0 70 00 B0 71 03 B0 72 01 B0 76 40 B0 77 01"},
        {"algorithm step down", otherDomain, AnyMessage(0, 11, 5, 0, 3, 1, -1),
         "B0 6E 0B B0 6F 05 B0 70 00 B0 71 03 B0 72 01 B0 76 3F B0 77 7F"},
        {"the same parameter again", {0, 2, 0, 3, 1, 10}, AnyMessage(0, 2, 0, 3, 1, 10, 6), "B0 72 0A B0 76 40 B0 77 06"},
        {"only the page differs", {0, 2, 0, 3, 1, 10}, AnyMessage(0, 2, 0, 3, 1, 11, 6), "B0 72 0B B0 76 40 B0 77 06"},
        {"same address on another channel", {0, 2, 0, 3, 1, 10}, AnyMessage(4, 2, 0, 3, 1, 10, 6),
         "B4 6E 02 B4 6F 00 B4 70 03 B4 71 01 B4 72 0A B4 76 40 B4 77 06"},
        {"new layer", {0, 2, 0, 3, 1, 10}, AnyMessage(0, 2, 2, 3, 1, 10, 6),
         "B0 6F 02 B0 70 03 B0 71 01 B0 72 0A B0 76 40 B0 77 06"},
        {"new segment", {0, 2, 0, 3, 1, 10}, AnyMessage(0, 2, 0, 4, 1, 10, 6), "B0 70 04 B0 72 0A B0 76 40 B0 77 06"},
        {"new instance", {0, 2, 0, 3, 1, 10}, AnyMessage(0, 2, 0, 3, 2, 10, 6), "B0 71 02 B0 72 0A B0 76 40 B0 77 06"},
        {"new segment and instance", {0, 2, 0, 3, 1, 10}, AnyMessage(0, 2, 0, 4, 2, 10, 6),
         "B0 70 04 B0 71 02 B0 72 0A B0 76 40 B0 77 06"},
        {"held domain forgotten", {0, 0, 0, 3, 1, 10}, AnyMessage(0, 2, 0, 3, 1, 10, 6),
         "B0 6E 02 B0 6F 00 B0 70 03 B0 71 01 B0 72 0A B0 76 40 B0 77 06"},
        {"lowest value", start, AnyMessage(0, 0, 0, 0, 0, 0, -8192), "B0 72 00 B0 76 00 B0 77 00"},
        {"highest value", start, AnyMessage(0, 0, 0, 0, 0, 0, 8191), "B0 72 00 B0 76 7F B0 77 7F"},
        {"channel beyond 15", start, AnyMessage(16, 2, 0, 3, 1, 10, 5), ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(streamHex(Controllers(c.held, c.m)), c.stream);
    }
    // Building sends nothing and leaves the held address alone.
    EXPECT_TRUE(vyx->takeReceived().isEmpty());
    // NRPN_1 takes part in the held address that the senders compare with; setting it to 0
    // elsewhere in these tests forces a full address.
    EXPECT_EQ(NRPN_Module::NRPN_1, 0);
}

// The setup, master and organ messages as values: the fixed parts of the domain around the parameter's page.
TEST_F(ParameterMessages, DomainMessagesAreBuiltAsValues)
{
    using namespace NRPN_Module;
    struct Case { const char *what; std::optional<Message> m; const char *text; };
    // The parameter number picks the page, and for master MIDI, EQ, compressor and organ the other
    // fixed parts stay with the domain. Numbers between valid ones can lack an address: master
    // common 2 has page 0, while 3 gives no message. Callers have to handle the empty optional.
    // Values are offset as usual: 255 gives 8447 = 65 * 128 + 127.
    const Case cases[] = {
        {"setup base", SetupBaseMessage(2, 0, 7, 0), "0 4 0 2 0 7 64 0"},
        {"setup effects", SetupFXMessage(1, 2, 3, -1), "0 6 0 1 2 3 63 127"},
        {"master common 2", MasterCommonMessage(2, 1), "0 14 0 0 0 0 64 1"},
        {"master common 70", MasterCommonMessage(70, 1), "0 14 0 0 0 22 64 1"},
        {"master common 3 has no address", MasterCommonMessage(3, 1), "none"},
        {"master MIDI 42", MasterMIDIMessage(42, 0), "0 14 0 1 0 0 64 0"},
        {"master MIDI 62", MasterMIDIMessage(62, 0), "0 14 0 1 0 15 64 0"},
        {"master EQ 189", MasterEQMessage(189, 0), "0 15 0 3 0 3 64 0"},
        {"master EQ 190 has no address", MasterEQMessage(190, 0), "none"},
        {"master compressor 233", MasterCOMPMessage(233, 0), "0 15 0 5 0 4 64 0"},
        {"master compressor 255", MasterCOMPMessage(255, 0), "0 15 0 5 0 15 64 0"},
        {"routing order", MasterCERouteMessage(282, 1), "0 15 0 0 0 8 64 1"},
        {"routing bypass", MasterCERouteMessage(283, 1), "0 15 0 0 0 9 64 1"},
        {"master FX", MasterFXMessage(4, 1, 2, 300), "0 15 0 4 1 2 66 44"},
        {"organ 2", QrnMessage(0, 2, 0), "0 3 0 0 0 1 64 0"},
        {"organ 38 below zero", QrnMessage(0, 38, -1), "0 3 0 1 0 0 63 127"},
        {"organ 64 at 255", QrnMessage(0, 64, 255), "0 3 0 0 0 27 65 127"},
        {"organ 26 has no address", QrnMessage(0, 26, 0), "none"},
        {"organ 151 is out of range", QrnMessage(0, 151, 0), "none"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(messageText(c.m), c.text);
    }
    EXPECT_TRUE(vyx->takeReceived().isEmpty());
}

// A layer message is built from the edit buffer it is handed, not from the editor's own buffers.
TEST_F(ParameterMessages, LayerMessagesAreBuiltFromTheBufferHanded)
{
    using NRPN_Module::LayerMessage;
    // The buffer belongs to the test alone, and layer 1 of it is filled through l; LayerMessage
    // gets its address together with the channel 6 and the layer 1.
    VyxProgClass b;
    LayerIntClass &l = b.LAY_X[1];
    // An image a byte short of a whole one: every value is kept apart from its bytes, so the
    // stored values and the image bytes can be set independently.
    l.MLbL = QByteArray(LayerIntClass::kImageSize - 1, '\0');
    // Writes a stored value directly. The rows share one buffer, so what a row sets stays set for
    // those after it, and a row whose result depends on a stored value sets that value itself.
    const auto set = [&l](int n, qint64 v) { l.SetValue(n, v); };
    struct Case { const char *what; std::function<void()> prepare; qint64 p; qint64 value; bool organ; const char *text; };
    // Some parameters are not sent as the value passed in. Parameter 11 goes out as a whole byte:
    // 65 93 is 221, which is the image byte 197 plus 3 * 8. Parameter 2 ignores the 99 and sends
    // its stored 0. Parameter 137 at 200 goes out as 200 - 256 = -56 (63 72) on a normal program
    // but as 200 (65 72) on an organ layer. Parameter 8 puts its 3 into bits 1 and 2 of 169,
    // giving 175 (65 47).
    const Case cases[] = {
        {"11 sent at the address of 10", [&] { set(10, 2); set(11, 3); l.MLbL[4] = char(197); }, 11, 3, false,
         "6 2 1 1 0 5 65 93"},
        {"2 sends its stored value", [&] { set(2, 0); }, 2, 99, false, "6 2 1 10 0 1 64 0"},
        {"137 above 127 on a normal program", [] {}, 137, 200, false, "msb 63 lsb 72"},
        {"137 above 127 on an organ layer", [] {}, 137, 200, true, "msb 65 lsb 72"},
        {"5 at 1 travels as 32", [] {}, 5, 1, false, "msb 64 lsb 32"},
        {"5 at 0", [] {}, 5, 0, false, "msb 64 lsb 0"},
        {"8 keeps the other bits", [&] { set(8, 3); l.MLbL[159] = char(169); }, 8, 3, false, "msb 65 lsb 47"},
        {"organ 20 at 127", [&] { set(20, 127); }, 20, 127, true, "msb 64 lsb 0"},
        {"organ 20 at -1", [&] { set(20, -1); }, 20, -1, true, "msb 64 lsb 127"},
        {"organ 20 at 0", [&] { set(20, 0); }, 20, 0, true, "msb 65 lsb 1"},
        {"organ 19 at -64", [&] { set(19, -64); }, 19, -64, true, "msb 64 lsb 127"},
        {"organ 19 at 10", [&] { set(19, 10); }, 19, 10, true, "msb 65 lsb 74"},
        {"organ 218 with 7", [&] { set(218, 2); set(7, -1); }, 218, 2, true, "msb 64 lsb 1"},
        {"81 has no address", [] {}, 81, 5, false, "none"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Has to run before the message is built, because the builder reads the stored values and
        // image bytes at that moment.
        c.prepare();
        const std::optional<NRPN_Module::Message> m = LayerMessage(&b, 6, 1, c.p, c.value, c.organ);
        const QString text = QString::fromLatin1(c.text);
        // Texts starting with "msb" compare the value halves alone, for rows where the value is
        // the point; the other texts include the address.
        if (text.startsWith(QLatin1String("msb")))
            EXPECT_EQ(m ? QStringLiteral("msb %1 lsb %2").arg(m->msb).arg(m->lsb) : QStringLiteral("none"), text);
        else
            EXPECT_EQ(messageText(m), text);
    }
    // Without a buffer there is nothing to combine a grouped value from.
    QString why;
    // The optional stays empty instead of the call crashing on the null buffer, and the last
    // argument receives a text saying why.
    EXPECT_FALSE(LayerMessage(nullptr, 6, 1, 11, 3, false, &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_TRUE(vyx->takeReceived().isEmpty());
}

// Which address controllers go out depends on the address of the message before.
TEST_F(ParameterMessages, SenderLeavesOutTheAddressPartsTheInstrumentHolds)
{
    struct Case { const char *what; std::function<void()> send; const char *controllers; };
    // The rows form one sequence, since each is judged against the address left by the row before;
    // moving or removing one changes what the next should send. The text gives the status byte and
    // then the controller numbers in decimal, without their values. Setup, master and algorithm
    // messages go through the same held address as Send_NRPN_Any, which is why a step after a
    // master message needs the full address and a second step of the same block just page and
    // value.
    const Case cases[] = {
        {"first message after start", [] { Send_NRPN_Any(0, 2, 0, 10, 0, 1, 5); }, "B0 110 111 112 113 114 118 119"},
        {"same parameter again", [] { Send_NRPN_Any(0, 2, 0, 10, 0, 1, 6); }, "B0 114 118 119"},
        {"only the page differs", [] { Send_NRPN_Any(0, 2, 0, 10, 0, 3, 6); }, "B0 114 118 119"},
        {"new segment", [] { Send_NRPN_Any(0, 2, 0, 9, 0, 3, 6); }, "B0 112 114 118 119"},
        {"new instance", [] { Send_NRPN_Any(0, 2, 0, 9, 1, 3, 6); }, "B0 113 114 118 119"},
        {"new segment and instance", [] { Send_NRPN_Any(0, 2, 0, 11, 2, 3, 6); }, "B0 112 113 114 118 119"},
        {"new layer, same segment and instance", [] { Send_NRPN_Any(0, 2, 4, 11, 2, 3, 6); },
         "B0 111 112 113 114 118 119"},
        {"same address on another channel", [] { Send_NRPN_Any(5, 2, 4, 11, 2, 3, 6); }, "B5 110 111 112 113 114 118 119"},
        {"another domain", [] { Send_NRPN_Any(5, 1, 4, 11, 2, 3, 6); }, "B5 110 111 112 113 114 118 119"},
        {"cache forgotten from outside", [] { NRPN_Module::NRPN_1 = 0; Send_NRPN_Any(5, 1, 4, 11, 2, 3, 6); },
         "B5 110 111 112 113 114 118 119"},
        {"setup parameter after it", [] { NRPN_Module::Send_NRPN_SetB(2, 0, 7, 0); }, "B0 110 111 112 113 114 118 119"},
        {"master parameters in one segment", [] { NRPN_Module::Send_NRPN_MstComm(2, 1); },
         "B0 110 111 112 113 114 118 119"},
        {"the next master parameter", [] { NRPN_Module::Send_NRPN_MstComm(4, 1); }, "B0 114 118 119"},
        {"algorithm step after a message of another domain", [] { Send_NRPN_Any(0, 11, 5, 0, 3, 1, 1); },
         "B0 110 111 112 113 114 118 119"},
        {"a second step of the same block", [] { Send_NRPN_Any(0, 11, 5, 0, 3, 1, -1); }, "B0 114 118 119"},
        {"a step of another block", [] { Send_NRPN_Any(0, 11, 5, 0, 4, 1, 1); }, "B0 113 114 118 119"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.send();
        // Comparing with a list of one entry also proves that a call sends a single message and
        // nothing besides.
        EXPECT_EQ(takeControllerRuns(), QStringList{QString::fromLatin1(c.controllers)});
    }
}

// Every algorithm-edit step is a value: DOM 11, LAY the layer, SEG 0, the step's instance and page,
// the value + 8192 as the pair; a count's button state other than 0 or 1 is no message at all.
TEST_F(ParameterMessages, AlgorithmStepsAreBuiltAsValues)
{
    using namespace Master_Module;
    struct Case { const char *what; std::optional<NRPN_Module::Message> built; const char *bytes; };
    // Block and connection numbers count from 0 but travel as instances from 1: input block 2 is
    // sent as 03 and connection 9 as 0A. Instance 0 is used by the steps that concern the whole
    // algorithm, such as output mode, begin, store and end. A button state of 1 becomes the step
    // +1 and 0 becomes -1. The channel counts from 0 too, so 3 gives the status byte B3. For
    // storing, 2560 + 8192 = 10752 = 84 * 128, hence 54 00.
    const Case cases[] = {
        {"one input more", InputCountMessage(0, 5, 2, 1),
         "B0 6E 0B B0 6F 05 B0 70 00 B0 71 03 B0 72 01 B0 76 40 B0 77 01"},
        {"one input fewer", InputCountMessage(0, 5, 2, 0),
         "B0 6E 0B B0 6F 05 B0 70 00 B0 71 03 B0 72 01 B0 76 3F B0 77 7F"},
        {"input, state 2", InputCountMessage(0, 5, 2, 2), "none"},
        {"one output more", OutputCountMessage(0, 5, 0, 1),
         "B0 6E 0B B0 6F 05 B0 70 00 B0 71 01 B0 72 03 B0 76 40 B0 77 01"},
        {"one output fewer, last block", OutputCountMessage(0, 5, 3, 0),
         "B0 6E 0B B0 6F 05 B0 70 00 B0 71 04 B0 72 03 B0 76 3F B0 77 7F"},
        {"output, state -1", OutputCountMessage(0, 5, 3, -1), "none"},
        {"last connection up", ConnectionMessage(0, 5, 9, 1),
         "B0 6E 0B B0 6F 05 B0 70 00 B0 71 0A B0 72 05 B0 76 40 B0 77 01"},
        {"first connection down", ConnectionMessage(0, 5, 0, -1),
         "B0 6E 0B B0 6F 05 B0 70 00 B0 71 01 B0 72 05 B0 76 3F B0 77 7F"},
        {"output mode 1", OutModeMessage(0, 5, 1),
         "B0 6E 0B B0 6F 05 B0 70 00 B0 71 00 B0 72 04 B0 76 40 B0 77 01"},
        {"begin editing", ALGEnterMessage(0, 5),
         "B0 6E 0B B0 6F 05 B0 70 00 B0 71 00 B0 72 06 B0 76 40 B0 77 00"},
        {"begin editing, channel 4, last layer", ALGEnterMessage(3, 31),
         "B3 6E 0B B3 6F 1F B3 70 00 B3 71 00 B3 72 06 B3 76 40 B3 77 00"},
        {"store as 2560", ALGSaveMessage(0, 5, 2560),
         "B0 6E 0B B0 6F 05 B0 70 00 B0 71 00 B0 72 07 B0 76 54 B0 77 00"},
        {"store as 1", ALGSaveMessage(0, 5, 1),
         "B0 6E 0B B0 6F 05 B0 70 00 B0 71 00 B0 72 07 B0 76 40 B0 77 01"},
        {"end editing", ALGLeaveMessage(0, 5),
         "B0 6E 0B B0 6F 05 B0 70 00 B0 71 00 B0 72 08 B0 76 40 B0 77 00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fullStream(c.built), c.bytes);
    }
    EXPECT_TRUE(vyx->takeReceived().isEmpty());  // building sends nothing
}

// The algorithm-edit example: a step message after a message of another domain, byte by byte.
TEST_F(ParameterMessages, FullAddressMessageBytes)
{
    // Leaves the instrument holding channel 1 and domain 2, so that the step below differs in both
    // and has to carry its full address. These bytes are then dropped.
    Send_NRPN_Any(1, 2, 0, 0, 0, 0, 0);
    vyx->clearReceived();
    // Input block 2 with state 1: layer 5, instance 3, page 1 and a value of +1, the same bytes
    // the built message has.
    Master_Module::AL_Input_no(0, 5, 2, 1);
    QByteArray all;
    for (const QByteArray &m : vyx->takeReceived())
        all += m;
    EXPECT_EQ(hex(all), "B0 6E 0B B0 6F 05 B0 70 00 B0 71 03 B0 72 01 B0 76 40 B0 77 01");
}

TEST_F(ParameterMessages, ValuePairsAndTheirLimits)
{
    struct Case { qint64 value; const char *pair; };
    // Values are limited to -8192 to 8191 before they are split, so 12000 ends at 7F 7F and -20000
    // at 00 00 instead of wrapping round to some other value.
    const Case cases[] = {
        {0, "B0 76 40 B0 77 00"},      {-8192, "B0 76 00 B0 77 00"}, {8191, "B0 76 7F B0 77 7F"},
        {-1, "B0 76 3F B0 77 7F"},     {1, "B0 76 40 B0 77 01"},     {12000, "B0 76 7F B0 77 7F"},
        {-20000, "B0 76 00 B0 77 00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        Send_NRPN_Any(0, 2, 0, 1, 0, 5, c.value);
        QByteArray tail;
        for (const QByteArray &m : vyx->takeReceived())
            tail += m;
        // The last six bytes are the two value controllers. What comes before them varies, because
        // the first send needs more of the address than those after it.
        EXPECT_EQ(hex(tail.right(6)), c.pair);
    }
    // Bytes that arrive out of range stay data bytes; a channel beyond 15 sends nothing at all.
    NRPN_Module::Send_NRPN(0, 2, 200, 1, 0, 5, 130, -3);
    QByteArray all;
    for (const QByteArray &m : vyx->takeReceived())
        all += m;
    // The domain controller 6E is absent because the loop above left domain 2 held on this
    // channel. Layer 200 and the half 130 are cut to 7F and the half -3 to 00, so no byte has its
    // top bit set and could be read as a status byte.
    EXPECT_EQ(hex(all), "B0 6F 7F B0 70 01 B0 71 00 B0 72 05 B0 76 7F B0 77 00");
    NRPN_Module::Send_NRPN(16, 2, 0, 1, 0, 5, 64, 0);
    EXPECT_TRUE(vyx->takeReceived().isEmpty());
}

// Address controllers passed on from a thru input change what the instrument holds.
TEST_F(ParameterMessages, ThruAddressControllersForceTheFullAddress)
{
    struct Thru : MIDIInThruClass
    {
        // Everything that comes in is passed on without an echo, so the events below reach the
        // instrument's port.
        Action Rule(Kind) const override { return Action::PassNoEcho; }
        bool SysexEcho() const override { return false; }
    } thru;
    Send_NRPN_Any(0, 2, 0, 10, 0, 1, 5);
    vyx->clearReceived();
    // Controller 7 is not an address controller. It reaches the instrument, but the held address
    // stays valid and the next message can stay short.
    thru.Event_Read({bytes("B0 07 64")});
    EXPECT_EQ(hex(vyx->takeReceived().value(0)), "B0 07 64");
    Send_NRPN_Any(0, 2, 0, 10, 0, 1, 5);
    EXPECT_EQ(takeControllerRuns(), QStringList{"B0 114 118 119"});
    // Controller 70 hex is 112, the segment. The instrument now points at segment 3 while the
    // sender last sent 10, so a short message would change the wrong parameter; the sender has to
    // forget what it held.
    thru.Event_Read({bytes("B0 70 03")});
    EXPECT_EQ(hex(vyx->takeReceived().value(0)), "B0 70 03");
    Send_NRPN_Any(0, 2, 0, 10, 0, 1, 5);
    EXPECT_EQ(takeControllerRuns(), QStringList{"B0 110 111 112 113 114 118 119"});
}

// The instrument on an output opened anew (the same one chosen again, or another) has heard none of
// the earlier messages: the next one carries its full address.
TEST_F(ParameterMessages, AnOutputOpenedAnewIsSentTheFullAddress)
{
    Send_NRPN_Any(0, 2, 0, 10, 0, 1, 5);
    // Discards the first message, so that the run checked next belongs to the send after the
    // output was opened.
    takeControllerRuns();
    MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
    Send_NRPN_Any(0, 2, 0, 10, 0, 1, 5);
    EXPECT_EQ(takeControllerRuns(), QStringList{"B0 110 111 112 113 114 118 119"});
    // The full address was needed once; after it the sender may shorten again.
    Send_NRPN_Any(0, 2, 0, 10, 0, 1, 6);
    EXPECT_EQ(takeControllerRuns(), QStringList{"B0 114 118 119"});
}

// The worked cases of every domain sender, as the instrument receives them.
TEST_F(ParameterMessages, DomainSendersWorkedCases)
{
    // Both image blocks are given their full size first, because grouped parameters read bytes
    // from them and are refused without them. The references l and b stay in use by the rows
    // below, which change single values and bytes.
    LayerIntClass &l = layer(0, 0);
    l.MLbL = QByteArray(LayerIntClass::kImageSize, '\0');
    VyxProgClass &b = edit(0);
    b.DAT_C = QByteArray(VyxProgClass::kCommonSize, '\0');
    using namespace NRPN_Module;
    // The message text is channel, domain, layer, segment, instance, page and the value as a
    // signed number. For senders without a result the function returns the expected flag itself,
    // so there the message comparison is the real check.
    struct Case { const char *what; std::function<bool()> send; bool sent; const char *message; };
    const Case cases[] = {
        // program common
        { "53 negated", [] { return Send_NRPN_Prg(0, 0, 53, 12); }, true, "0 1 0 1 0 19 -12" },
        { "186 with its send",
            [&] {
                // Two parameters share one message: 100 from parameter 86 plus 128 for the flag in
                // 186 gives 228. Sending 86 in the next row gives the same result, because the
                // flag is still stored.
                b.CMN_E[86] = 100;
                b.CMN_E[186] = 1;
                return Send_NRPN_Prg(0, 0, 186, 1);
            },
            true, "0 1 0 5 0 2 228" },
        { "86 the same group", [] { return Send_NRPN_Prg(0, 0, 86, 100); }, true, "0 1 0 5 0 2 228" },
        { "177 inside 83",
            [&] {
                // The three stored values make up one number, so sending any one of them has to
                // include the other two.
                b.CMN_E[83] = 1;
                b.CMN_E[176] = 0;
                b.CMN_E[177] = 1;
                return Send_NRPN_Prg(0, 0, 177, 1);
            },
            true, "0 1 0 5 0 0 5" },
        { "95 keeps the byte's upper bits",
            [&] {
                // Parameter 95 occupies bit 0 of its byte and the rest comes from the image: 10
                // with the bit set is 11.
                b.CMN_E[95] = 1;
                b.DAT_C[95] = 10;
                return Send_NRPN_Prg(0, 0, 95, 1);
            },
            true, "0 1 0 5 1 0 11" },
        { "95 with bit 0 already set",
            [&] {
                // The bit is replaced, not added: with 11 already in the image the result is 11
                // again and not 12.
                b.DAT_C[95] = 11;
                return Send_NRPN_Prg(0, 0, 95, 1);
            },
            true, "0 1 0 5 1 0 11" },
        { "95 cleared",
            [&] {
                // Clearing leaves the remaining bits alone, so the byte goes out as 10 and not as
                // 0.
                b.CMN_E[95] = 0;
                b.DAT_C[95] = 10;
                return Send_NRPN_Prg(0, 0, 95, 0);
            },
            true, "0 1 0 5 1 0 10" },
        { "103 inverted",
            [&] {
                // The instrument's sense of this switch is the reverse of the editor's: 1 goes out
                // as 0, and the next row sends 0 as 1.
                b.CMN_E[103] = 1;
                return Send_NRPN_Prg(0, 0, 103, 1);
            },
            true, "0 1 0 1 0 27 0" },
        { "103 inverted back",
            [&] {
                b.CMN_E[103] = 0;
                return Send_NRPN_Prg(0, 0, 103, 0);
            },
            true, "0 1 0 1 0 27 1" },
        { "100 at the address of 36",
            [&] {
                // The address sent is segment 1, page 2, whereas the table lookup for 100 gives
                // segment 5, instance 1, page 4. The sender redirects some parameters, so the
                // table alone does not tell where a message goes.
                b.CMN_E[100] = 1;
                return Send_NRPN_Prg(0, 0, 100, 1);
            },
            true, "0 1 0 1 0 2 1" },
        { "102 from the stored value",
            [&] {
                // The argument is 0 but the stored value 1 is what goes out, so callers have to
                // store the new value before sending.
                b.CMN_E[102] = 1;
                return Send_NRPN_Prg(0, 0, 102, 0);
            },
            true, "0 1 0 1 0 24 1" },
        { "84 at its widest", [] { return Send_NRPN_Prg(0, 0, 84, 5120); }, true, "0 1 0 5 0 1 5120" },
        { "10 has no address", [] { return Send_NRPN_Prg(0, 0, 10, 3); }, false, "" },
        { "200 has no address", [] { return Send_NRPN_Prg(0, 0, 200, 3); }, false, "" },
        // layers
        { "11 inside the velocity pair",
            [&] {
                // The byte for parameters 10 and 11 starts as 197; with 3 * 8 added for parameter
                // 11 it is 221. The page 5 is the one the table lists for both parameters.
                l.MLbL[4] = char(197);
                l.SetValue(10, 2);
                l.SetValue(11, 3);
                return Send_NRPN_Layer(0, 0, 11, 3);
            },
            true, "0 2 0 1 0 5 221" },
        { "2 from the stored value",
            [&] {
                // As with program parameter 102, the 9 passed in does not matter; the stored 0 is
                // sent.
                l.SetValue(2, 0);
                return Send_NRPN_Layer(0, 0, 2, 9);
            },
            true, "0 2 0 10 0 1 0" },
        { "12 at the address of 6",
            [&] {
                // The address table gives zeros for parameter 12, yet it is sent, at page 8. The
                // row fixes several stored values and image byte 12 beforehand because the layer
                // is shared with other rows. The result 361 does not fit in one byte; the two
                // halves carry it as 8553 = 66 * 128 + 105.
                l.SetValue(6, 1);
                l.SetValue(12, 1);
                l.SetValue(13, 1);
                l.SetValue(18, 0);
                l.SetValue(21, 1);
                l.SetValue(85, 0);
                l.MLbL[12] = char(197);
                return Send_NRPN_Layer(0, 0, 12, 1);
            },
            true, "0 2 0 1 0 8 361" },
        { "23 inside the pedal flags",
            [&] {
                // Bit 6 of this byte is none of the six flags and has to survive, which
                // contributes the 64.
                l.MLbL[6] = char(0x40);
                // Odd numbers get 1 and even ones 0, so straight and inverted flags are both
                // tested with either value. The sum is 64 + 1 + 2 + 8 + 32 = 107.
                for (int p = 22; p <= 27; ++p)
                    l.SetValue(p, p % 2);
                return Send_NRPN_Layer(0, 0, 23, 1);
            },
            true,
            // 64 + D25 1 + 2 inv(D22 0) + 4 inv(D23 1) + 8 inv(D24 0) + 16 D26 0 + 32 D27 1
            "0 2 0 1 0 7 107" },
        { "137 source above 127", [] { return Send_NRPN_Layer(0, 0, 137, 200); }, true, "0 2 0 6 0 8 -56" },
        { "137 on an organ-mode layer", [] { return Send_NRPN_LayerSTQrn(0, 0, 137, 200); }, true,
            "0 2 0 6 0 8 200" },
        { "5 value 1", [] { return Send_NRPN_Layer(0, 0, 5, 1); }, true, "0 2 0 10 0 9 32" },
        { "5 value 0", [] { return Send_NRPN_Layer(0, 0, 5, 0); }, true, "0 2 0 10 0 9 0" },
        { "8 keeps bits 3-7 and 0",
            [&] {
                // 169 is 128 + 32 + 8 + 1, with bits 1 and 2 clear. The value 3 fills those two
                // bits with 6, and 169 + 6 = 175.
                l.MLbL[159] = char(169);
                l.SetValue(8, 3);
                return Send_NRPN_Layer(0, 0, 8, 3);
            },
            true, "0 2 0 10 0 25 175" },
        { "81 has no address", [] { return Send_NRPN_Layer(0, 0, 81, 1); }, false, "" },
        { "133 would land on AMP Env Mode", [] { return Send_NRPN_Layer(0, 0, 133, 10); }, false, "" },
        { "organ 20 at 127",
            [&] {
                // On an organ layer parameter 20 is shifted before it is sent. The three rows pin
                // the places where that is easy to get wrong: -1 goes out as 127 and 0 as 129,
                // with 128 left out, and 127 goes out as 0.
                l.SetValue(20, 127);
                return Send_NRPN_LayerSTQrn(0, 0, 20, 127);
            },
            true, "0 2 0 1 0 10 0" },
        { "organ 20 at -1",
            [&] {
                l.SetValue(20, -1);
                return Send_NRPN_LayerSTQrn(0, 0, 20, -1);
            },
            true, "0 2 0 1 0 10 127" },
        { "organ 20 at 0",
            [&] {
                l.SetValue(20, 0);
                return Send_NRPN_LayerSTQrn(0, 0, 20, 0);
            },
            true, "0 2 0 1 0 10 129" },
        { "organ 19 at -64",
            [&] {
                // The low end of parameter 19 goes out as 127, while 10 goes out as 202, which is
                // 192 higher. On a normal layer, a few rows down, the same 10 is sent unchanged.
                l.SetValue(19, -64);
                return Send_NRPN_LayerSTQrn(0, 0, 19, -64);
            },
            true, "0 2 0 1 0 0 127" },
        { "organ 19 at 10",
            [&] {
                l.SetValue(19, 10);
                return Send_NRPN_LayerSTQrn(0, 0, 19, 10);
            },
            true, "0 2 0 1 0 0 202" },
        { "19 on a normal layer", [] { return Send_NRPN_Layer(0, 0, 19, 10); }, true, "0 2 0 1 0 0 10" },
        { "organ 218 plus timbre shift",
            [&] {
                // The message carries the sum of both stored values, 2 + -1 = 1, so a change of
                // either parameter alters what is sent for 218.
                l.SetValue(218, 2);
                l.SetValue(7, -1);
                return Send_NRPN_LayerSTQrn(0, 0, 218, 2);
            },
            true, "0 2 0 10 0 15 1" },
        { "a layer of another channel", [&] { return Send_NRPN_Layer(3, 7, 76, 99); }, true,
            "3 2 7 11 0 1 99" },
        // organ block
        { "organ 2", [] { return Send_NRPN_Qrn(0, 2, 0); }, true, "0 3 0 0 0 1 0" },
        { "organ 38 at page 0", [] { return Send_NRPN_Qrn(0, 38, -1); }, true, "0 3 0 1 0 0 -1" },
        { "organ 64", [] { return Send_NRPN_Qrn(0, 64, 255); }, true, "0 3 0 0 0 27 255" },
        { "organ 1 at segment 0, page 0", [] { return Send_NRPN_Qrn(0, 1, 4); }, true, "0 3 0 0 0 0 4" },
        { "organ 26 has no address", [] { return Send_NRPN_Qrn(0, 26, 4); }, false, "" },
        { "organ 151 is outside the table", [] { return Send_NRPN_Qrn(0, 151, 4); }, false, "" },
        // setup
        { "setup base",
            [] {
                Send_NRPN_SetB(2, 0, 7, 0);
                return true;
            },
            true, "0 4 0 2 0 7 0" },
        { "setup effects",
            [] {
                Send_NRPN_SetFX(1, 3, 0, -5);
                return true;
            },
            true, "0 6 0 1 3 0 -5" },
        { "zone parameter from the setup definitions",
            [] {
                // The zone takes the place of the layer in the address: zone 3 is sent as layer 3,
                // and the page 36 comes from the definition of parameter 40.
                Send_NRPN_Setup_Zone(0, 3, 40, 9);
                return true;
            },
            true, "0 5 3 0 0 36 9" },
        { "velocity scale",
            [] {
                // Parameter 31 lies in segment 1, unlike 40 and 93. Its value -300 is sent whole,
                // since the two halves have room for negative numbers beyond a byte.
                Send_NRPN_Setup_Zone(0, 3, 31, -300);
                return true;
            },
            true, "0 5 3 1 0 0 -300" },
        { "program assign",
            [] {
                Send_NRPN_Setup_Zone(0, 3, 93, 1030);
                return true;
            },
            true, "0 5 3 0 0 14 1030" },
        { "zone parameter without a definition",
            [] {
                // A number without a definition is passed over quietly: no message and no
                // exception.
                Send_NRPN_Setup_Zone(0, 3, 41, 9);
                return false;
            },
            false, "" },
        { "parameter 10 has no definition",
            [] {
                Send_NRPN_Setup_Zone(0, 3, 10, 9);
                return false;
            },
            false, "" },
        { "riff start field has no address",
            [] {
                Send_NRPN_Setup_Zone(0, 3, 250, 9);
                return false;
            },
            false, "" },
        { "riff tempo in hundredths",
            [] {
                // Tempos above 1000 are taken as hundredths, so 12000 becomes 120.
                Send_NRPN_Setup_Zone(0, 0, 276, 12000);
                return true;
            },
            true, "0 5 0 6 0 14 120" },
        { "riff tempo 1000",
            [] {
                // 1000 itself is still sent as it stands; the division starts at 1001.
                Send_NRPN_Setup_Zone(0, 0, 276, 1000);
                return true;
            },
            true, "0 5 0 6 0 14 1000" },
        { "riff tempo 1001",
            [] {
                // Just over the limit the value is divided and the fraction dropped: 1001 / 100
                // gives 10.
                Send_NRPN_Setup_Zone(0, 0, 276, 1001);
                return true;
            },
            true, "0 5 0 6 0 14 10" },
        { "riff setting -2",
            [] {
                // Negative settings are not tempos to be scaled and go out unchanged.
                Send_NRPN_Setup_Zone(0, 0, 276, -2);
                return true;
            },
            true, "0 5 0 6 0 14 -2" },
        // master
        { "master common 26",
            [] {
                Send_NRPN_MstComm(26, 1);
                return true;
            },
            true, "0 14 0 0 0 13 1" },
        { "master common 29",
            [] {
                Send_NRPN_MstComm(29, 1);
                return true;
            },
            true, "0 14 0 0 0 15 1" },
        { "master common 28 is not a control",
            [] {
                // Parameter 28 lies between valid numbers, so gaps in the master table have to be
                // respected and not filled by counting pages on.
                Send_NRPN_MstComm(28, 1);
                return false;
            },
            false, "" },
        { "master MIDI 62",
            [] {
                Send_NRPN_MstMIDI(62, 3);
                return true;
            },
            true, "0 14 0 1 0 15 3" },
        { "master MIDI 44 is not a control",
            [] {
                Send_NRPN_MstMIDI(44, 3);
                return false;
            },
            false, "" },
        { "master EQ 217", [] { return Send_NRPN_MstEQ(217, -3); }, true, "0 15 0 3 0 17 -3" },
        { "master EQ 190 is not a control", [] { return Send_NRPN_MstEQ(190, -3); }, false, "" },
        { "master compressor 232", [] { return Send_NRPN_MstCOMP(232, 1); }, true, "0 15 0 5 0 3 1" },
        { "master compressor 279", [] { return Send_NRPN_MstCOMP(279, 1); }, true, "0 15 0 5 0 27 1" },
        { "master compressor 200 is not a control", [] { return Send_NRPN_MstCOMP(200, 1); }, false, "" },
        { "master routing 282", [] { return Send_NRPN_MstCERoute(282, 1); }, true, "0 15 0 0 0 8 1" },
        { "master mode 284 has no address", [] { return Send_NRPN_MstCERoute(284, 1); }, false, "" },
        { "master effects",
            [] {
                Send_NRPN_MstFX(1, 2, 0, 40);
                return true;
            },
            true, "0 15 0 1 2 0 40" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.send(), c.sent);
        const QStringList sent = takeParameters();
        // A row that sends nothing expects an empty list, which also catches address controllers
        // sent without a value.
        EXPECT_EQ(sent, c.sent ? QStringList{QString::fromLatin1(c.message)} : QStringList{});
    }
}

// A grouped parameter needs what it combines: without it nothing is sent and the reason is logged.
TEST_F(ParameterMessages, MessagesTheBufferCannotGiveAreRefused)
{
    struct Case { const char *what; std::function<bool()> send; };
    // The first two rows rely on buffers that hold no image yet, so they come before the row that
    // gives the layer one. Channel 16, layer 33 and parameter 513 lie outside their ranges and
    // have to be caught before they are used as an index.
    const Case cases[] = {
        {"layer image not yet arrived", [] { return NRPN_Module::Send_NRPN_Layer(0, 0, 12, 1); }},
        {"common block not yet arrived", [] { return NRPN_Module::Send_NRPN_Prg(0, 0, 95, 1); }},
        {"no such channel", [] { return NRPN_Module::Send_NRPN_Prg(16, 0, 86, 1); }},
        {"no such layer", [] { return NRPN_Module::Send_NRPN_Layer(0, 33, 2, 1); }},
        // A whole image holds the flag in one bit; an image too short to carry it keeps the value.
        {"a pedal flag outside 0-1", [this] { layer(0, 0).MLbL = QByteArray(100, '\0'); layer(0, 0).SetValue(22, 2);
                                              // The image of 100 bytes is too short to be a whole
                                              // one, so the stored 2 is not reduced to a single
                                              // bit; the sender is then the one that has to refuse
                                              // it.
                                              return NRPN_Module::Send_NRPN_Layer(0, 0, 22, 2); }},
        {"a layer parameter beyond the table", [] { return NRPN_Module::Send_NRPN_Layer(0, 0, 513, 1); }},
    };
    // Each ends the call with the senders' error, not the false of a parameter without an
    // address: its caller then sends no whole block and asks for no algorithm.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each row with an empty log, so that a line found below was written by this call.
        Diagnostics::clear();
        // Tests for the exact exception type, as callers tell a refusal apart from the plain false
        // checked after the loop.
        EXPECT_THROW(c.send(), NRPN_Module::SendRefused);
        EXPECT_TRUE(takeParameters().isEmpty());
        EXPECT_FALSE(Diagnostics::lines().isEmpty());
    }
    // A parameter without an address is no error: false, nothing sent.
    EXPECT_FALSE(NRPN_Module::Send_NRPN_Prg(0, 0, 10, 1));
    // Parameter 10 has no address although it lies among valid numbers; together with 200 it shows
    // that false is the answer in such cases.
    EXPECT_FALSE(NRPN_Module::Send_NRPN_Prg(0, 0, 200, 1));
    EXPECT_TRUE(takeParameters().isEmpty());
}

TEST_F(ParameterMessages, LayerAddressTable)
{
    // The addresses are there before any layer message has been sent.
    struct Case { int p; int seg; int ins; int pag; };
    // Each row is parameter, segment, instance and page. Three zeros mean that the table has no
    // address, as for 12, 133 and 512; parameter 12 can still be sent because the layer sender
    // gives it another parameter's address. Parameters 10 and 11 share one address. From 127 to
    // 143 every fourth number moves one page on.
    const Case cases[] = {
        {300, 10, 0, 26}, {12, 0, 0, 0},   {19, 1, 0, 0},   {10, 1, 0, 5},   {11, 1, 0, 5},  {127, 7, 0, 0},
        {131, 7, 0, 1},   {135, 7, 0, 2},  {139, 7, 0, 3},  {143, 7, 0, 4},  {124, 6, 0, 1}, {126, 6, 0, 10},
        {142, 6, 0, 13},  {164, 11, 1, 1}, {175, 0, 0, 0},  {177, 11, 1, 12}, {512, 0, 0, 0}, {34, 9, 0, 14},
        {40, 9, 0, 11},   {50, 9, 1, 14},  {57, 9, 1, 13},  {73, 9, 2, 13},  {115, 4, 3, 1}, {123, 4, 3, 0},
        {217, 11, 0, 10}, {227, 10, 0, 24}, {265, 11, 4, 12}, {283, 12, 0, 7}, {394, 11, 4, 0}, {100, 5, 0, 3},
        {133, 0, 0, 0},   {134, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.p);
        EXPECT_EQ(NRPN_Module::Get_Layer_NRPN(c.p), (std::array<qint64, 3>{c.seg, c.ins, c.pag}));
    }
    // Numbers below and above the table give the same zeros as an unused entry, so the lookup must
    // not index with them.
    for (qint64 p : {-1, 513, 100000})
        EXPECT_EQ(NRPN_Module::Get_Layer_NRPN(p), (std::array<qint64, 3>{0, 0, 0})) << p;
}

TEST_F(ParameterMessages, OrganAndProgramCommonAddresses)
{
    // The organ addresses are there before any organ message has been sent.
    struct Organ { int p; const char *address; };
    // For the organ, zeros are a real address: parameter 1 lies at segment 0, instance 0, page 0.
    // A lack of address therefore shows as an empty optional. Page numbers do not follow parameter
    // numbers throughout; 25 has page 24 but 29 has page 26.
    for (const Organ &c : {Organ{1, "0 0 0"}, {25, "0 0 24"}, {29, "0 0 26"}, {64, "0 0 27"}, {35, "0 0 33"},
                           {65, "0 0 36"}, {38, "1 0 0"}, {63, "1 0 24"}, {70, "1 0 29"}, {85, "1 0 43"},
                           {87, "1 0 44"}, {26, "none"}, {0, "none"}, {150, "none"}, {151, "none"}}) {
        SCOPED_TRACE(c.p);
        const std::optional<NRPN_Module::Message> m = NRPN_Module::QrnMessage(0, c.p, 0);
        EXPECT_EQ(m ? QStringLiteral("%1 %2 %3").arg(m->to.seg).arg(m->to.ins).arg(m->to.pag) : QStringLiteral("none"),
                  QString::fromLatin1(c.address));
    }
    struct Common { qint64 p; std::array<qint64, 3> address; };
    // Here three zeros mean no address, as in the layer table. The pairs 84 and 85, 96 and 97, and
    // 108 and 109 share an address. The numbers from 1102 up do not follow their pages: 1103 has
    // page 27, after 1104 and 1105 with 25 and 26.
    const Common cases[] = {
        {5, {0, 0, 0}},     {6, {0, 0, 1}},     {7, {0, 0, 0}},     {8, {0, 0, 2}},     {53, {1, 0, 19}},
        {54, {0, 0, 0}},    {55, {1, 0, 20}},   {56, {1, 0, 0}},    {57, {1, 0, 21}},   {84, {5, 0, 1}},
        {85, {5, 0, 1}},    {96, {5, 1, 1}},    {97, {5, 1, 1}},    {108, {5, 2, 1}},   {109, {5, 2, 1}},
        {100, {5, 1, 4}},   {115, {5, 2, 7}},   {116, {0, 0, 0}},   {1102, {1, 0, 24}}, {1104, {1, 0, 25}},
        {1105, {1, 0, 26}}, {1103, {1, 0, 27}}, {1199, {1, 0, 28}}, {1101, {0, 0, 0}},  {1106, {0, 0, 0}},
        {1198, {0, 0, 0}},  {69, {0, 0, 0}},    {79, {3, 1, 2}},    {-4, {0, 0, 0}},    {91, {5, 0, 7}},
    };
    for (const Common &c : cases) {
        SCOPED_TRACE(c.p);
        EXPECT_EQ(NRPN_Module::Get_Prog_NRPN(c.p), c.address);
    }
}

// Within a domain no two parameters share an address, but for the pairs the instrument defines so.
TEST_F(ParameterMessages, NoTwoParametersOfADomainShareAnAddress)
{
    // Expands the runs of one domain into single parameters and reports any two that meet at an
    // address without being listed as an allowed pair.
    const auto check = [](const auto &runs, const auto &allowed, const char *domain) {
        std::map<std::array<int, 3>, int> seen;
        for (const NRPN_Addresses::Run &r : runs)
            for (int p = r.first; p <= r.last; ++p) {
                // A run describes consecutive parameters by a start address and steps. The
                // parameter's distance from the first one is multiplied by the steps, so a step of
                // 0 keeps the instance or page the same for the whole run.
                const std::array<int, 3> address{r.seg, r.ins + r.insStep * (p - r.first), r.pag + r.pagStep * (p - r.first)};
                // emplace keeps an existing entry, so the map holds the first parameter met at an
                // address, and a later one is compared with that.
                const auto [it, fresh] = seen.emplace(address, p);
                if (fresh)
                    continue;
                // A pair counts in one order: the parameter met first in the runs has to be its
                // first number. Reordering the runs can therefore make a listed pair fail.
                bool shared = false;
                for (const auto &pair : allowed)
                    shared = shared || (pair[0] == it->second && pair[1] == p);
                EXPECT_TRUE(shared) << domain << ": " << p << " shares the address of " << it->second;
            }
    };
    check(NRPN_Addresses::kLayer, NRPN_Addresses::kLayerSharedAddresses, "layer");
    // The empty list allows the organ domain no shared addresses at all.
    check(NRPN_Addresses::kQrn, std::array<std::array<int, 2>, 0>{}, "organ");
    check(NRPN_Addresses::kProgramCommon, NRPN_Addresses::kProgramSharedAddresses, "program common");
    // Within a master table the page is what tells the rows apart, so a repeated page would make
    // two parameters the same one. insert returns false in second when the page is already in the
    // set.
    const auto pagesOnce = [](const auto &table, const char *domain) {
        std::set<int> pages;
        for (const NRPN_Addresses::Page &row : table)
            EXPECT_TRUE(pages.insert(row.pag).second) << domain << " page " << row.pag;
    };
    pagesOnce(NRPN_Addresses::kMasterCommon, "master common");
    pagesOnce(NRPN_Addresses::kMasterMIDI, "master MIDI");
}

TEST_F(ParameterMessages, AlgorithmEditSteps)
{
    using namespace Master_Module;
    struct Case { const char *what; std::function<void()> send; const char *message; };
    // The same steps as in the table of built messages, here actually sent and read back as
    // channel, domain, layer, segment, instance, page and value. A button state other than 0 or 1
    // has to leave the port silent.
    const Case cases[] = {
        {"editing begins", [] { COM_ALGEnter(0, 5); }, "0 11 5 0 0 6 0"},
        {"one input fewer", [] { AL_Input_no(0, 5, 2, 0); }, "0 11 5 0 3 1 -1"},
        {"an input button with a third state", [] { AL_Input_no(0, 5, 2, 2); }, ""},
        {"one output more", [] { AL_Output_no(0, 5, 1, 1); }, "0 11 5 0 2 3 1"},
        {"an output button with a third state", [] { AL_Output_no(0, 5, 1, 3); }, ""},
        {"last connection one step down", [] { AL_Connect_no(0, 5, 9, -1); }, "0 11 5 0 10 5 -1"},
        {"output mode", [] { AL_Out_Mode(0, 5, 1); }, "0 11 5 0 0 4 1"},
        {"store as 2560", [] { COM_ALGSave(0, 5, 2560); }, "0 11 5 0 0 7 2560"},
        {"store as 1", [] { COM_ALGSave(0, 5, 1); }, "0 11 5 0 0 7 1"},
        {"editing ends", [] { COM_ALGLeave(0, 5); }, "0 11 5 0 0 8 0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.send();
        const QStringList sent = takeParameters();
        // An empty text stands for no message, and the test of its first character turns it into
        // an empty list.
        EXPECT_EQ(sent, *c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList{});
    }
    // 2560 travels as 118 = 84, 119 = 0.
    COM_ALGSave(0, 5, 2560);
    // The loop has already emptied the port, so this holds the messages of the one store step. Its
    // address may be shortened, which is why the pair is taken from the end.
    const QList<QByteArray> pair = vyx->takeReceived();
    // Stops the test here if there are fewer than two messages, because the index size() - 2 would
    // then be negative.
    ASSERT_GE(pair.size(), 2);
    EXPECT_EQ(hex(pair[pair.size() - 2] + pair.last()), "B0 76 54 B0 77 00");
}
