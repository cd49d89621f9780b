#include <QCoreApplication>
#include <QSignalSpy>

#include "app/Notify.h"
#include "core/protocol/EditProtocolFixture.h"
#include "fx/New_FXModule.h"
#include "midi/Vyx_MIDI_Declarations_Module.h"
#include "params/ParamDomain.h"
#include "setup/New_SetupModule.h"
#include "sim/SimInstrument.h"
#include "sim/SimParameters.h"

namespace {

// The editor's domains over a fresh model, with the simulated instrument on the port.
class ParamDomains : public EditProtocolFixture
{
protected:
    void SetUp() override
    {
        EditProtocolFixture::SetUp();
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
        ParamDomain::Reset();
        New_SetupModule::STP_PAR = {};
        New_FXModule::QMS_FXR = {};
    }
    void TearDown() override
    {
        New_SetupModule::STP_PAR = {};
        New_FXModule::QMS_FXR = {};
        EditProtocolFixture::TearDown();
    }
    static void deliver()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    static ParamDomain &domain(int code) { return *ParamDomain::Find(code); }
};

}  // namespace

// No page is built here: the domains store, send and announce on their own, and the instrument
// applies what arrives.
TEST_F(ParamDomains, SetupCommonAndLayerChangesReachTheInstrument)
{
    SimInstrument sim(*vyx);
    SimParameters buffers(sim);
    buffers.common[0] = QByteArray(VyxProgClass::kCommonSize, '\0');
    buffers.layers[0][2] = QByteArray(LayerIntClass::kImageSize, '\0');
    QSignalSpy changed(&NOTIFY(), &Notify::parameterChanged);

    EXPECT_TRUE(domain(713).Change({ .zone = 3 }, 21, -12));  // "Transpose" of zone 4
    EXPECT_TRUE(domain(701).Change({ .channel = 0 }, 38, 20));  // "Portamento Rate"
    EXPECT_TRUE(domain(709).Change({ .channel = 0, .layer = 2 }, 76, -6));  // "Level" of layer 3
    // Each change names a new domain, so each carries its whole address.
    EXPECT_EQ(takeControllerRuns(),
        (QStringList { "B0 110 111 112 113 114 118 119", "B0 110 111 112 113 114 118 119",
            "B0 110 111 112 113 114 118 119" }));
    deliver();

    EXPECT_EQ(buffers.zones[3].at(21), -12);
    EXPECT_EQ(uchar(buffers.common[0][38]), 20);
    EXPECT_EQ(buffers.layerValue(0, 2, 76), -6);
    EXPECT_EQ(buffers.applied, 3);
    EXPECT_EQ(buffers.unknown, 0);

    EXPECT_EQ(New_SetupModule::STP_PAR[3][21], -12);
    EXPECT_EQ(edit(0).CMN_E[38], 20);
    EXPECT_EQ(layer(0, 2).DAT_L[76], -6);
    EXPECT_EQ(domain(713).Value({ .zone = 3 }, 21), -12);
    ASSERT_EQ(changed.count(), 4);  // the level also for its second control, 302
    EXPECT_EQ(changed.at(0), (QList<QVariant> { 713, 0, 3, 21 }));
    EXPECT_EQ(changed.at(1), (QList<QVariant> { 701, 0, 0, 38 }));
    EXPECT_EQ(changed.at(2), (QList<QVariant> { 709, 0, 2, 76 }));
}

// A change the domain cannot take is refused whole: nothing stored, sent or announced, one line logged.
TEST_F(ParamDomains, RefusedChangesLeaveEverythingAsItWas)
{
    struct Case
    {
        int code;
        ParamAt at;
        int number;
        qint64 value;
        const char *log;
    };
    const Case cases[] = {
        { 713, { .zone = 3 }, 10, 1, "setup parameter 10 has no definition: not changed" },
        { 713, { .zone = 3 }, 21, 128, "setup parameter 21 value 128 outside -128 to 127: not changed" },
        { 713, { .zone = 16 }, 21, 1, "setup parameter 21 of zone 16: no such zone" },
        { 701, { .channel = 0 }, 0, 1, "program-common parameter 0 has no definition: not changed" },
        { 701, { .channel = 0 }, 37, 124,
            "program-common parameter 37 value 124 outside -123 to 123: not changed" },
        { 701, { .channel = 16 }, 38, 1, "program-common parameter 38: channel 16 has no edit buffer" },
        { 709, { .channel = 0, .layer = 33 }, 76, 1, "layer parameter 76 of layer 33: no such layer" },
        { 711, {}, 44, 1, "master parameter 44 has no definition: not changed" },
        { 705, { .chain = 0, .box = 17 }, 3, 1,
            "FX rack parameter 3 of box 17 has no definition: not changed" },
    };
    QSignalSpy changed(&NOTIFY(), &Notify::parameterChanged);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.log);
        Diagnostics::clear();
        EXPECT_FALSE(domain(c.code).Change(c.at, c.number, c.value));
        EXPECT_EQ(Diagnostics::lines(), QStringList { QString::fromLatin1(c.log) });
        EXPECT_TRUE(takeParameters().isEmpty());
    }
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(New_SetupModule::STP_PAR[3][21], 0);
    EXPECT_EQ(edit(0).CMN_E[37], 0);
}

// Riff rules and the FX domains' message addresses.
TEST_F(ParamDomains, DomainSendRules)
{
    Declaration_Module::CUR_CHANNEL = 2;
    Declaration_Module::CUR_LAYER = 5;
    New_SetupModule::STP_PAR[1][277] = 40;
    struct Case
    {
        const char *what;
        int code;
        ParamAt at;
        int number;
        qint64 value;
        const char *sent;
    };
    const Case cases[] = {
        { "riff tempo in BPM travels as the tempo with its fraction", 713, { .zone = 1 }, 292, 130,
            "0 5 1 6 0 14 130" },
        { "riff start fields wait for their page", 713, { .zone = 1 }, 250, 3, nullptr },
        { "bend range", 713, { .zone = 0 }, 95, -1, "0 5 0 0 0 34 -1" },
        { "rack parameter of a layer chain", 705, { .chain = 4, .box = 2 }, 7, 300, "2 8 5 4 2 7 300" },
        { "rack parameter of the program's Aux 2 chain", 705, { .chain = 33, .box = 0 }, 1, -5,
            "2 7 1 4 0 1 -5" },
        { "rack parameter of another chain is kept only", 705, { .chain = 40, .box = 0 }, 1, 9, nullptr },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(domain(c.code).Change(c.at, c.number, c.value));
        EXPECT_EQ(takeParameters(), c.sent ? QStringList { QString::fromLatin1(c.sent) } : QStringList {});
        EXPECT_EQ(domain(c.code).Value(c.at, c.number), c.value);
    }
}

// Each domain picks the text by its definition's value-text kind; the vocabulary itself is the
// installed formatter's.
TEST_F(ParamDomains, ValueTextsFollowTheDefinitionsKind)
{
    ValueTexts &texts = ParamDomain::Texts();
    const ValueTexts saved = texts;
    texts.setup = [](qint64 kind, qint64 v) { return QStringLiteral("setup %1 %2").arg(kind).arg(v); };
    texts.prgCommon = [](qint64 ch, qint64 p, qint64 v) {
        return QStringLiteral("common %1 %2 %3").arg(ch).arg(p).arg(v);
    };
    texts.layer = [](qint64 ch, qint64 l, qint64 p, qint64 v) {
        return QStringLiteral("layer %1 %2 %3 %4").arg(ch).arg(l).arg(p).arg(v);
    };
    struct Case
    {
        int code;
        ParamAt at;
        int number;
        qint64 value;
        const char *text;
    };
    const Case cases[] = {
        { 713, { .zone = 2 }, 26, -1, "setup 16 -1" },
        { 713, {}, 17, 60, "setup 1000 60" },
        { 701, { .channel = 4 }, 50, -1, "NONE" },
        { 701, {}, 50, 64, "64" },
        { 701, {}, 52, 1, "1" },
        { 701, { .channel = 4 }, 55, -6, "common 4 55 -6" },
        { 709, { .channel = 1, .layer = 3 }, 76, 3, "layer 1 3 76 3" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(domain(c.code).ValueText(c.at, c.number, c.value), QString::fromLatin1(c.text));
    }
    texts = saved;
}

// A page or a test may put its own domain under a code; Reset brings the editor's own back.
TEST_F(ParamDomains, RegistryKeyedByDomainCode)
{
    for (int code : { 701, 703, 705, 707, 709, 711, 713 })
        ASSERT_NE(ParamDomain::Find(code), nullptr) << code;
    EXPECT_EQ(ParamDomain::Find(799), nullptr);
    ParamDomain *setup = ParamDomain::Find(713);
    ParamDomain::Register(713, ParamDomain::Find(701));
    EXPECT_EQ(ParamDomain::Find(713)->code(), 701);
    ParamDomain::Register(713, nullptr);
    EXPECT_EQ(ParamDomain::Find(713), setup);
}
