#include <QDir>
#include <QFile>
#include <utility>

#include "HexBytes.h"
#include "RecordingUserInterface.h"
#include "algorithm/AlgControl.h"
#include "algorithm/AlgEditSession.h"
#include "algorithm/Alg_Fun_Module.h"
#include "core/protocol/EditProtocolFixture.h"
#include "files/Preset_Module.h"
#include "model/MIDI_codec_Module.h"

namespace {

// The algorithm of layer 3 of channel 2 being edited, shown by a diagram of four one-block stages.
class AlgEdit : public EditProtocolFixture
{
protected:
    void SetUp() override
    {
        EditProtocolFixture::SetUp();
        Declaration_Module::CUR_CHANNEL = 2;
        Declaration_Module::CUR_LAYER = 3;
        session.Displayed = [this] { ++displays; };
    }
    void TearDown() override
    {
        Declaration_Module::CUR_LAYER = 0;
        Alg_Fun_Module::NewAlgCnt();
        EditProtocolFixture::TearDown();
    }

    // Reads what was sent since the last call: parameter messages as "ch dom lay seg ins pag
    // value" (into `sent`) and the number of requests for the algorithm of layer 3 of channel 2.
    int algorithmRequests()
    {
        const QList<QByteArray> messages = vyx->takeReceived();
        int asks = 0;
        for (const QByteArray &m : messages) {
            asks += m == bytes("F0 07 0F 00 05 00 00 02 01 03 00 F7");
            if (m.size() == 3 && (uchar(m[0]) & 0xF0) == 0xB0)
                pairs << uchar(m[2]);
        }
        sent << reader.read(messages);
        return asks;
    }
    QStringList takeSent()
    {
        algorithmRequests();
        return std::exchange(sent, {});
    }

    QStringList sent;
    QList<int> pairs;  // every controller value, in order
    ParameterReader reader;
    AlgControl &diagram = Alg_Fun_Module::NewAlgCnt();
    AlgEditSession session;
    int displays = 0;
};

}  // namespace

TEST_F(AlgEdit, OpenEntersActivateAsksAndCloseLeaves)
{
    session.Open();
    EXPECT_EQ(takeSent(), QStringList { "2 11 3 0 0 6 0" });
    NRPN_Module::NRPN_1 = 11;
    session.Activate();
    EXPECT_EQ(NRPN_Module::NRPN_1, 0);
    EXPECT_EQ(algorithmRequests(), 1);
    session.Close();
    EXPECT_EQ(takeSent(), QStringList { "2 11 3 0 0 8 0" });
}

// Each stage control changes the diagram at once, sends its message and asks for the algorithm.
TEST_F(AlgEdit, StageControlsSendTheirStepsAndAskBack)
{
    struct Case
    {
        const char *control;
        int n;
        qint64 value;
        const char *sent;  // empty: nothing sent
        bool edited;
    };
    // clang-format off
    const Case cases[] = {
        {"in",   0, 1, "2 11 3 0 1 1 1",  true},
        {"in",   2, 0, "2 11 3 0 3 1 -1", true},
        {"in",   4, 1, "2 11 3 0 0 4 1",  true},
        {"out",  0, 1, "2 11 3 0 1 3 1",  false},
        {"out",  3, 0, "2 11 3 0 4 3 -1", false},
        {"css0", 0, 1, "2 11 3 0 1 5 1",  true},
        {"css0", 4, 0, "",                true},
        {"css1", 1, 2, "2 11 3 0 7 5 1",  false},
        {"css1", 4, 1, "2 11 3 0 10 5 1", false},
    };
    // clang-format on
    for (const Case &c : cases) {
        AlgEditSession s;
        const QString control = QString::fromLatin1(c.control);
        if (control == "in")
            s.InputChanged(c.n, c.value);
        else if (control == "out")
            s.OutputChanged(c.n, c.value);
        else
            s.ConnectionChanged(control == "css0" ? 0 : 1, c.n, c.value);
        EXPECT_EQ(algorithmRequests(), 1) << c.control << c.n;
        EXPECT_EQ(takeSent().join(','), QString::fromLatin1(c.sent)) << c.control << c.n;
        EXPECT_EQ(s.Edited, c.edited) << c.control << c.n;
        NRPN_Module::Reset();
    }
    EXPECT_EQ(diagram.NoIns, (std::array<qint64, 5> { 1, 0, 0, 0, 1 }));
    EXPECT_EQ(diagram.NoOuts, (std::array<qint64, 4> { 1, 0, 0, 0 }));
}

// A step travels as the value plus 8192 in two seven-bit bytes: +1 is 64 1, -1 is 63 127.
TEST_F(AlgEdit, StepsTravelAsSignedPairs)
{
    session.InputChanged(0, 1);
    session.InputChanged(0, 0);
    algorithmRequests();
    // Full address once (DOM LAY SEG INS PAG), then the page again before each value pair.
    EXPECT_EQ(pairs, (QList<int> { 11, 3, 0, 1, 1, 64, 1, 1, 63, 127 }));
}

// A move sends one step towards the slider against the connection the diagram holds, whatever
// the distance, and the diagram takes the slider's value; a move onto the value held sends
// nothing but still asks; updates from a display send nothing.
TEST_F(AlgEdit, ConnectionSlidersStepOnceAgainstTheDiagram)
{
    struct Case
    {
        int row, n;
        qint64 held, moved;
        const char *sent;  // empty: nothing sent
    };
    // clang-format off
    const Case cases[] = {
        {0, 3, 1, 2, "2 11 3 0 4 5 1"},
        {0, 3, 1, 3, "2 11 3 0 4 5 1"},
        {0, 2, 3, 0, "2 11 3 0 3 5 -1"},
        {1, 1, 2, 2, ""},
        {1, 4, 0, 3, "2 11 3 0 10 5 1"},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(
            testing::Message() << "row " << c.row << " node " << c.n << " " << c.held << " to " << c.moved);
        diagram.ConnectIN[size_t(c.n)][size_t(c.row)] = c.held;
        session.ConnectionChanged(c.row, c.n, c.moved);
        EXPECT_EQ(algorithmRequests(), 1);
        EXPECT_EQ(takeSent().join(','), QString::fromLatin1(c.sent));
        EXPECT_EQ(diagram.ConnectIN[size_t(c.n)][size_t(c.row)], c.moved);
        NRPN_Module::Reset();
    }

    AlgEditSession quiet;
    quiet.Updating = true;
    quiet.ConnectionChanged(0, 2, 3);
    EXPECT_EQ(algorithmRequests(), 0);
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_FALSE(quiet.Edited);
    EXPECT_EQ(diagram.ConnectIN[2][0], 3);
}

// Columns and slider maxima by block structure; one more output left of a node raises its reach.
TEST(AlgStageLayoutTest, ColumnsAndMaximaFollowTheStructure)
{
    struct Case
    {
        qint64 structure;
        std::array<bool, 4> column;
        std::array<int, 5> maximum;
    };
    // clang-format off
    const Case cases[] = {
        {0, {true, true,  true,  true},  {1, 1, 2, 3, 4}},
        {1, {true, false, true,  true},  {1, 1, 1, 2, 3}},
        {2, {true, true,  false, true},  {1, 1, 2, 2, 3}},
        {3, {true, false, false, true},  {1, 1, 1, 1, 2}},
        {4, {true, true,  true,  false}, {1, 1, 2, 3, 3}},
        {5, {true, false, true,  false}, {1, 1, 1, 2, 2}},
        {6, {true, true,  false, false}, {1, 1, 2, 2, 2}},
        {7, {true, false, false, false}, {1, 1, 1, 1, 1}},
    };
    // clang-format on
    for (const Case &c : cases) {
        AlgControl alg;
        alg.AlgTypeNo = c.structure;
        const AlgStageLayout l = AlgStageLayout::Of(alg);
        EXPECT_EQ(l.column, c.column) << c.structure;
        EXPECT_EQ(l.maximum, c.maximum) << c.structure;
    }
    AlgControl alg;
    alg.NoOuts[0] = 1;
    alg.NoIns = { 1, 1, 0, 1, 1 };
    alg.AlgTypeNo = 0;
    const AlgStageLayout l = AlgStageLayout::Of(alg);
    EXPECT_EQ(l.maximum, (std::array<int, 5> { 1, 2, 3, 4, 5 }));
    EXPECT_EQ(l.second, (std::array<bool, 5> { true, true, false, true, true }));
    alg.AlgTypeNo = 1;
    EXPECT_FALSE(AlgStageLayout::Of(alg).second[1]);
}

// A template gives packed bytes: a record with an ID gives its last 29 bytes, a plain 24-byte
// algorithm is packed; anything else, or eight-bit bytes in packed data, gives nothing.
TEST(AlgTemplateTest, TemplateBytesTakeOnlyWholeAlgorithms)
{
    const QByteArray plain(24, '\x05');
    const QByteArray packed = MIDI_codec_Module::Data_Pack(plain);
    ASSERT_EQ(packed.size(), 29);
    const auto text = [](const QByteArray &payload) { return "Alg**Data>" + payload + "<Alg**Data"; };
    EXPECT_EQ(AlgEditSession::TemplateBytes(text("0006" + packed)), packed);
    EXPECT_EQ(AlgEditSession::TemplateBytes(text(plain)), packed);
    QByteArray eightBit = packed;
    eightBit[3] = char(0x85);
    EXPECT_TRUE(AlgEditSession::TemplateBytes(text("0006" + eightBit)).isEmpty());
    EXPECT_TRUE(AlgEditSession::TemplateBytes(text(QByteArray(30, '\x01'))).isEmpty());
    EXPECT_TRUE(AlgEditSession::TemplateBytes({}).isEmpty());
}

// The template follows the output mode; a damaged one is reported and nothing is sent.
TEST_F(AlgEdit, TemplatesFollowTheOutputModeAndDamagedOnesSendNothing)
{
    const QDir resources(
        QDir(qEnvironmentVariable("VYX_HOME")).absoluteFilePath(QStringLiteral("Resources")));
    ASSERT_TRUE(QDir().mkpath(resources.path()));
    const auto write = [&](const QString &name, const QByteArray &payload) {
        QFile f(resources.absoluteFilePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Alg**Data>" + payload + "<Alg**Data");
    };
    const QByteArray packed = MIDI_codec_Module::Data_Pack(QByteArray(24, '\x02'));
    write(QStringLiteral("algtempN3.vag"), QByteArray(30, '\x01'));
    write(QStringLiteral("algtempS3.vag"), "0004" + packed);
    Preset_Module::ForgetResources();
    RecordingUserInterface ui;

    EXPECT_FALSE(session.ApplyTemplate(3));
    EXPECT_TRUE(takeSysex().isEmpty());
    EXPECT_EQ(ui.messages,
        QStringList {
            QStringLiteral("Algorithm template algtempN3.vag is missing or damaged; nothing sent") });

    diagram.NoIns[4] = 1;
    EXPECT_TRUE(session.ApplyTemplate(3));
    const QList<QByteArray> sent = takeSysex();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent[0].endsWith(packed));
    EXPECT_EQ(hex(sent[0].mid(4, 7)), "05 00 00 02 01 03 01");

    QDir(resources).removeRecursively();
    Preset_Module::ForgetResources();
}
