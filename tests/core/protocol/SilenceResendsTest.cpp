#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "EditRoadFixture.h"
#include "EditRoadWorld.h"
#include "HexBytes.h"
#include "VirtualClock.h"
#include "model/FXParameterBlock.h"
#include "objects/CommandModule.h"
#include "params/ParamDomain.h"
#include "protocol/DumpReq_Module.h"

using namespace EditRoad;

namespace {

// An instrument that falls silent from 1 s to 6 s and answers at once otherwise, the reply wait
// the real one: a read asked in the silence goes out again each second, three times.
class SilenceResends : public EditRoadInstrumentFixture
{
protected:
    SilenceResends()
        : EditRoadInstrumentFixture(silentFrom1To6(), 7)
    {
    }
    static Line silentFrom1To6()
    {
        Line line;
        line.silences = { { 1000, 6000 } };
        return line;
    }

    // What left the editor from `from` ms on, as hex, with "lost" for what the silence took.
    QStringList sentFrom(qint64 from, qint64 to) const
    {
        QStringList out;
        for (const Sent &s : instrument->sent)
            if (s.at >= from && s.at < to)
                out << QStringLiteral("%1 %2%3")
                           .arg(s.at)
                           .arg(QString::fromStdString(hex(s.bytes.left(12))))
                           .arg(s.lost ? " lost" : "");
        return out;
    }
};

}  // namespace

// A setup chosen 1.6 s into the silence: its command is lost, and so are the setup window's reads
// of its base. Before the read is asked again once the instrument hears again, the command goes
// again, so the base that answers is the chosen setup's, and the display names it.
TEST_F(SilenceResends, ASetupChosenInASilenceIsChosenAgainBeforeTheReadAskedAgain)
{
    clock.schedule(2600, [] { CommandModule::Select_Setup(3); });
    clock.schedule(3200, [] { DumpReq_Module::ASK_SETUP_BASE(0); });
    clock.runUntil(12000);
    const QString command = QStringLiteral("F0 07 0F 00 11 00 03 F7");
    const QString base = QStringLiteral("F0 07 0F 00 0B 00 00 00 00 00 00 F7");
    const QStringList sent = sentFrom(2600, 6300);
    EXPECT_TRUE(sent.contains(QStringLiteral("2600 ") + command + " lost")) << sent.join('\n').toStdString();
    EXPECT_EQ(sent.filter(base).size(), 4) << sent.join('\n').toStdString();
    const qsizetype again = sent.indexOf(QStringLiteral("6200 ") + command);
    ASSERT_GE(again, 0) << sent.join('\n').toStdString();
    EXPECT_EQ(sent.at(again + 1), QStringLiteral("6200 ") + base);
    EXPECT_EQ(sim().Setup(), 3);
    EXPECT_EQ(Program_Banks_Module::VyxSET->pName, QByteArray("Setup 3"));
}

// The aux 1 send dragged 3.5 s into the silence, while the setup FX window's read, asked 2.6 s into
// it, goes unanswered: the drag's last value goes again before each ask that follows, with its whole
// address, and the one after the silence is taken. Its answer holds the edit, and the window shows
// what the instrument holds from then on.
TEST_F(SilenceResends, AnEditDraggedIntoASilenceIsSentAgainBeforeTheReadAskedAgain)
{
    sim().Panel(SetupFX, 49, 0);
    DumpReq_Module::ASK_SETUP_FX(0);
    clock.runUntil(500);
    ASSERT_EQ(AuxSend1(Program_Banks_Module::VyxSET->DAT_F), 49);
    clock.schedule(3600, [] { DumpReq_Module::ASK_SETUP_FX(0); });
    for (int step = 0; step < 5; ++step)
        clock.schedule(
            4500 + 40 * step, [step] { ParamDomain::Find(713)->Change({}, 3300, 4 * (step + 1)); });
    clock.runUntil(6700);
    // Sent again before the third and the fourth ask, the whole address first (110 to 113).
    const QString again = QStringLiteral("B0 6E 06 B0 6F 00 B0 70 01 B0 71 00");
    const QStringList sent = sentFrom(5600, 6700);
    EXPECT_EQ(sent,
        (QStringList { "5600 " + again + " lost", "5600 F0 07 0F 00 0B 00 00 00 01 00 00 F7 lost",
            "6600 " + again, "6600 F0 07 0F 00 0B 00 00 00 01 00 00 F7" }));
    EXPECT_EQ(AuxSend1(sim().Holds(SetupFX)), 20);
    for (qint64 at : { 6700, 8600, 17600, 37600 }) {
        SCOPED_TRACE(at);
        clock.runUntil(at);
        EXPECT_EQ(AuxSend1(Program_Banks_Module::VyxSET->DAT_F), 20);
    }
}
