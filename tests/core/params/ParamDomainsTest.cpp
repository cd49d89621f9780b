#include <QCoreApplication>
#include <QSignalSpy>
#include <algorithm>

#include "app/Notify.h"
#include "app/ViewRegistry.h"
#include "core/protocol/EditProtocolFixture.h"
#include "model/New_FXModule.h"
#include "params/ParamDomain.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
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
    EXPECT_EQ(layer(0, 2).Value(76), -6);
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
        { "a riff start field sends the start position in two halves", 713, { .zone = 1 }, 250, 3,
            "0 5 1 6 0 17 0 | 0 5 1 6 0 18 6720" },
        { "bend range", 713, { .zone = 0 }, 95, -1, "0 5 0 0 0 34 -1" },
        { "rack parameter of layer 5's chain, layer 6 being edited", 705, { .chain = 4, .box = 2 }, 7, 300,
            "2 8 4 4 2 7 300" },
        { "rack parameter of the program's Aux 2 chain", 705, { .chain = 33, .box = 0 }, 1, -5,
            "2 7 1 4 0 1 -5" },
        { "rack parameter of another chain is kept only", 705, { .chain = 40, .box = 0 }, 1, 9, nullptr },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(domain(c.code).Change(c.at, c.number, c.value));
        EXPECT_EQ(takeParameters(),
            c.sent ? QString::fromLatin1(c.sent).split(QStringLiteral(" | ")) : QStringList {});
        EXPECT_EQ(domain(c.code).Value(c.at, c.number), c.value);
    }
}

// Each domain picks the text by its definition's value-text kind; the vocabulary itself is the
// installed formatter's.
TEST_F(ParamDomains, ValueTextsFollowTheDefinitionsKind)
{
    struct TracingTexts : ValueTextSource
    {
        QString setupText(qint64 kind, qint64 v) const override
        {
            return QStringLiteral("setup %1 %2").arg(kind).arg(v);
        }
        QString prgCommonText(qint64 ch, qint64 p, qint64 v) const override
        {
            return QStringLiteral("common %1 %2 %3").arg(ch).arg(p).arg(v);
        }
        QString layerText(qint64 ch, qint64 l, qint64 p, qint64 v) const override
        {
            return QStringLiteral("layer %1 %2 %3 %4").arg(ch).arg(l).arg(p).arg(v);
        }
    } texts;
    ViewRegistry::Register<ValueTextSource>(texts);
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
    ViewRegistry::Withdraw<ValueTextSource>(texts);
}

// A page or a test may put its own domain under a code; Reset brings the editor's own back.
TEST_F(ParamDomains, RegistryKeyedByDomainCode)
{
    for (int code : { 701, 703, 704, 705, 707, 709, 711, 713 })
        ASSERT_NE(ParamDomain::Find(code), nullptr) << code;
    EXPECT_EQ(ParamDomain::Find(799), nullptr);
    ParamDomain *setup = ParamDomain::Find(713);
    ParamDomain::Register(713, ParamDomain::Find(701));
    EXPECT_EQ(ParamDomain::Find(713)->code(), 701);
    ParamDomain::Register(713, nullptr);
    EXPECT_EQ(ParamDomain::Find(713), setup);
}

// The one registry also keeps the windows' half of a code: beside a core domain, through a domain
// put in its place and Reset, and under a code the core keeps no domain for (the virtual
// parameters); detached, a code has none, and its core domain stays.
TEST_F(ParamDomains, RegistryKeepsTheWindowsHalfOfACode)
{
    ParamDomainHooks layerHalf, virtualHalf;
    ParamDomain *layer = ParamDomain::Find(709);
    ParamDomain::Attach(709, &layerHalf);
    ParamDomain::Attach(799, &virtualHalf);
    EXPECT_EQ(ParamDomain::Hooks(709), &layerHalf);
    EXPECT_EQ(ParamDomain::Hooks(799), &virtualHalf);
    EXPECT_EQ(ParamDomain::Find(799), nullptr);
    EXPECT_EQ(ParamDomain::Hooks(701), nullptr);
    ParamDomain::Register(709, ParamDomain::Find(701));
    EXPECT_EQ(ParamDomain::Hooks(709), &layerHalf);
    ParamDomain::Reset();
    EXPECT_EQ(ParamDomain::Find(709), layer);
    EXPECT_EQ(ParamDomain::Hooks(709), &layerHalf);
    ParamDomain::Attach(709, nullptr);
    EXPECT_EQ(ParamDomain::Hooks(709), nullptr);
    EXPECT_EQ(ParamDomain::Find(709), layer);
    ParamDomain::DetachAll();
    EXPECT_EQ(ParamDomain::Hooks(799), nullptr);
    const std::vector<ParamDomain *> own = ParamDomain::All();
    EXPECT_EQ(std::count(own.begin(), own.end(), nullptr), 0);
}

// What each domain says of its drawn controls: what a page's context numbers (3, 5) become for
// the domain's handler (the FX rack's controls hand on none), and whether its rows carry their
// message address (the setup and master rows do; the program pages' addresses are tables of
// their own).
TEST_F(ParamDomains, EachDomainSaysHowItsControlsAreMade)
{
    using Pair = std::pair<qint64, qint64>;
    struct Case
    {
        int code;
        std::optional<Pair> contexts;
        bool addressInRows;
    };
    const Case cases[] = {
        { 701, Pair { 3, 0 }, false },
        { 703, Pair { 3, 5 }, false },
        { 704, Pair { 3, 5 }, false },
        { 705, std::nullopt, false },
        { 707, Pair { 3, 0 }, false },
        { 709, Pair { 3, 5 }, false },
        { 711, Pair { 0, 0 }, true },
        { 713, Pair { 0, 5 }, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        const ParamDomain *domain = ParamDomain::Find(c.code);
        ASSERT_NE(domain, nullptr);
        EXPECT_EQ(domain->PageContexts(3, 5), c.contexts);
        EXPECT_EQ(domain->RowsCarryAddress(), c.addressInRows);
    }
}

// One parameter of each family, changed in a zone, reaches the instrument on MIDI channel 1 at
// the address its definition gives, and the instrument files it under the same number.
TEST_F(ParamDomains, SetupEveryFamilyLeavesAtItsAddress)
{
    SimInstrument sim(*vyx);
    SimParameters instrument(sim);
    struct Case
    {
        const char *what;
        int zone, number;
        qint64 value;
        const char *arrives;
    };
    const Case cases[] = {
        { "Sync Type of the arpeggiator", 3, 1058, 4, "channel 1: DOM 5 LAY 3 SEG 5 INS 0 PAG 19 = 4" },
        { "zone status", 0, 2, 6, "channel 1: DOM 5 LAY 0 SEG 0 INS 0 PAG 0 = 6" },
        { "velocity scale", 1, 31, -300, "channel 1: DOM 5 LAY 1 SEG 1 INS 0 PAG 0 = -300" },
        { "input channel", 2, 40, 34, "channel 1: DOM 5 LAY 2 SEG 0 INS 0 PAG 36 = 34" },
        { "MIDI bank", 4, 11, 0, "channel 1: DOM 5 LAY 4 SEG 0 INS 0 PAG 8 = 0" },
        { "bend range down in cents", 5, 96, -1, "channel 1: DOM 5 LAY 5 SEG 0 INS 0 PAG 35 = -1" },
        { "scale of slider A", 6, 442, 150, "channel 1: DOM 5 LAY 6 SEG 2 INS 4 PAG 1 = 150" },
        { "curve of knob 15", 15, 646, 3, "channel 1: DOM 5 LAY 15 SEG 2 INS 24 PAG 7 = 3" },
        { "exit state of foot switch 1", 7, 755, -1, "channel 1: DOM 5 LAY 7 SEG 3 INS 5 PAG 5 = -1" },
        { "dest. type of the arp switch", 8, 737, 1, "channel 1: DOM 5 LAY 8 SEG 3 INS 3 PAG 14 = 1" },
        { "dest. type of the last program switch", 9, 887, 1,
            "channel 1: DOM 5 LAY 9 SEG 3 INS 18 PAG 14 = 1" },
        { "riff tick offset", 10, 291, -8000, "channel 1: DOM 5 LAY 10 SEG 6 INS 0 PAG 23 = -8000" },
        { "arp shift pattern", 11, 1054, 2559, "channel 1: DOM 5 LAY 11 SEG 5 INS 0 PAG 18 = 2559" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        instrument.zoneMessages.clear();
        EXPECT_TRUE(domain(713).Change({ .zone = c.zone }, c.number, c.value));
        deliver();
        EXPECT_EQ(instrument.zoneMessages, QStringList { QString::fromLatin1(c.arrives) });
        EXPECT_EQ(instrument.zones[size_t(c.zone)][c.number], c.value);
        EXPECT_EQ(New_SetupModule::STP_PAR[size_t(c.zone)][size_t(c.number)], c.value);
        EXPECT_EQ(domain(713).Value({ .zone = c.zone }, c.number), c.value);
    }
    EXPECT_EQ(instrument.unknown, 0);
}

// A zone's program brings its MIDI program with it, whether or not a setup window is open: number
// 44 (kept one up, sent as the number), then the program itself; its bank 2 lies outside the range
// of the zone's MIDI bank (0 only) and is not put.
TEST_F(ParamDomains, SetupProgramAssignSetsTheZonesMidiBankAndProgram)
{
    SimInstrument sim(*vyx);
    SimParameters instrument(sim);
    EXPECT_TRUE(domain(713).Change({ .zone = 2 }, 93, 300));
    deliver();
    EXPECT_EQ(instrument.zoneMessages,
        QStringList({ "channel 1: DOM 5 LAY 2 SEG 0 INS 0 PAG 9 = 44",
            "channel 1: DOM 5 LAY 2 SEG 0 INS 0 PAG 14 = 300" }));
    EXPECT_EQ(New_SetupModule::STP_PAR[2][93], 300);
    EXPECT_EQ(New_SetupModule::STP_PAR[2][11], 0);
    EXPECT_EQ(New_SetupModule::STP_PAR[2][12], 45);
}

// Numbers no table defines, and values past the ID tables' ends, are refused: nothing is stored
// or sent.
TEST_F(ParamDomains, SetupUndefinedNumbersAndOutOfRangeValuesSendNothing)
{
    struct Case
    {
        int number;
        qint64 value;
    };
    const Case cases[] = { { 1, 0 }, { 10, 0 }, { 407, 0 }, { 708, 0 }, { 1038, 0 }, { 11, 16 }, { 93, 0 },
        { 93, 5121 }, { 1054, 5121 }, { 1054, -1 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_FALSE(domain(713).Change({ .zone = 3 }, c.number, c.value));
        EXPECT_TRUE(takeParameters().isEmpty());
        EXPECT_EQ(New_SetupModule::STP_PAR[3][size_t(c.number)], 0);
    }
}
