// The channel mixer against the 16 ms of one frame: a whole paint of the window (sixteen strips,
// buttons and headers), and the refresh of all sixteen columns that a read of all channels ends in.
#include <benchmark/benchmark.h>

#include "GuiBenchMain.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "midi/VirtualMidiBackend.h"
#include "mixer/MixerVyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "program/ProgramCommonValues.h"

namespace {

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
    for (auto _ : state) {
        mix.render(&picture);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_MixerFullPaint)->Unit(benchmark::kMillisecond);

void BM_MixerUpChannelAll(benchmark::State &state)
{
    MixerVyxClass &mix = mixer();
    for (auto _ : state) {
        for (int ch = 0; ch < 16; ++ch)
            mix.UpChannel(ch);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_MixerUpChannelAll)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunGuiBenchmarks(argc, argv);
}
