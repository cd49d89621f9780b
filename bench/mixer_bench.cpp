// The channel mixer against the 16 ms of one frame: a whole paint of the window (sixteen strips,
// buttons and headers), the refresh of all sixteen columns that a read of all channels ends in,
// and the open mixer window following a program change on every channel: each channel's program
// selected and its program common block arriving from the instrument through the receive
// dispatcher, up to the repaint of the sixteen strips. Goal for each: under one frame.
#include <benchmark/benchmark.h>

#include "GuiBenchMain.h"

#include "BenchGoal.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <array>

#include "midi/VirtualMidiBackend.h"
#include "mixer/ChanButClass.h"
#include "mixer/Mix_Module.h"
#include "mixer/MixerVyxClass.h"
#include "mixer/MixerWindow.h"
#include "model/MIDI_codec_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/Select_Prg_Program.h"
#include "model/VyxProgClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "program/ProgramCommonValues.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"

namespace {

constexpr double kFrameMs = 16;

MixerVyxClass &mixer()
{
    static MixerVyxClass *mix = [] {
        VirtualMidiBackend::install();
        Vyx_Program_Setup_Module::InitializeVyxClass();
        for (int ch = 0; ch < 16; ++ch) {
            New_ProgramModule::PRG_COM[size_t(ch)][86] = 10 * ch;
            New_ProgramModule::PRG_COM[size_t(ch)][58] = ch - 8;
            New_ProgramModule::PRG_COM[size_t(ch)][55] = -5 * ch;
        }
        auto *m = new MixerVyxClass;
        m->resize(MixerVyxClass::kWidth, MixerVyxClass::kHeight);
        return m;
    }();
    return *mix;
}

void BM_MixerFullPaint(benchmark::State &state)
{
    MixerVyxClass &mix = mixer();
    QImage picture(mix.size(), QImage::Format_ARGB32_Premultiplied);
    BenchGoal::Rounds rounds;
    for (auto _ : state) {
        picture.fill(Qt::transparent);
        rounds.start();
        mix.render(&picture);
        rounds.stop();
    }
    // The strips were drawn: the picture is no longer clear where the first strip stands.
    if (picture.pixelColor(picture.width() / 32, picture.height() / 2).alpha() == 0)
        return state.SkipWithError("the paint drew no strip");
    rounds.reportMs(state, kFrameMs);
}
BENCHMARK(BM_MixerFullPaint)->Unit(benchmark::kMillisecond);

void BM_MixerUpChannelAll(benchmark::State &state)
{
    MixerVyxClass &mix = mixer();
    // The channels' programs take turns at two names, so every refresh changes each strip's caption.
    BenchGoal::Rounds rounds;
    int turn = 0, wrong = 0;
    for (auto _ : state) {
        turn ^= 1;
        for (int ch = 0; ch < 16; ++ch)
            Program_Banks_Module::EditBuffer(ch).Rename(
                (turn ? "Strip " : "Column ") + QByteArray::number(ch));
        rounds.start();
        for (int ch = 0; ch < 16; ++ch)
            mix.UpChannel(ch);
        QApplication::processEvents();
        rounds.stop();
        for (int ch = 0; ch < 16; ++ch)
            wrong += mix.ChanBut(ch)->nCaption
                != QString::fromLatin1((turn ? "Strip " : "Column ") + QByteArray::number(ch));
    }
    if (wrong)
        return state.SkipWithError("the strips do not show their channels' programs");
    rounds.reportMs(state, kFrameMs);
}
BENCHMARK(BM_MixerUpChannelAll)->Unit(benchmark::kMillisecond);

// The program common block of channel `channel` as the instrument sends it after a program
// change: the edit-protocol header, the name and the packed block, F7.
QByteArray commonReply(int channel, int program, const QByteArray &name, int level)
{
    QByteArray block(VyxProgClass::kCommonSize, '\0');
    block[86] = char(level);
    block[58] = char(channel);
    QByteArray m = QByteArray::fromHex("F0070F0002");
    m += char(program / 128);
    m += char(program % 128);
    m += char(channel);
    m += QByteArray::fromHex("000001");
    m += name.leftJustified(VyxProgClass::kNameField, '\0', true);
    m += MIDI_codec_Module::Data_Pack(block);
    return m;
}

void BM_MixerWindowFollowsAProgramChangeOnEveryChannel(benchmark::State &state)
{
    mixer();
    Vyx_MIDI_Declarations_Module::Reset_FIFO();
    MixerPWindow &window = MixerP();
    window.showMe();
    QApplication::processEvents();
    // The window's own read of all channels is over; what arrives now follows program changes.
    Mix_Module::Reset();
    std::array<std::array<QByteArray, 16>, 2> replies;
    for (int round = 0; round < 2; ++round)
        for (int ch = 0; ch < 16; ++ch)
            replies[size_t(round)][size_t(ch)] = commonReply(ch, 1024 + 16 * round + ch,
                "Changed " + QByteArray::number(16 * round + ch), 20 * round + ch);
    int round = 0;
    BenchGoal::Rounds rounds;
    for (auto _ : state) {
        rounds.start();
        for (int ch = 0; ch < 16; ++ch) {
            Vyx_Program_Setup_Module::Select_Prg_Program(ch, 1024 + 16 * round + ch);
            Vyx_MIDI_Declarations_Module::FIFO->Receive(replies[size_t(round)][size_t(ch)]);
        }
        QApplication::processEvents();
        rounds.stop();
        round = 1 - round;
    }
    const bool taken = window.Mix().ChanBut(15)->nCaption.contains(QStringLiteral("Changed"));
    window.close();
    QApplication::processEvents();
    if (!taken)
        return state.SkipWithError("the strips did not take the program changes");
    rounds.reportMs(state, kFrameMs);
}
BENCHMARK(BM_MixerWindowFollowsAProgramChangeOnEveryChannel)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunGuiBenchmarks(argc, argv);
}
