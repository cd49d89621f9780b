#pragma once
#include <QByteArray>
#include <QImage>
#include <QWidget>
#include <benchmark/benchmark.h>

#include "BenchGoal.h"
#include "model/FXChainClass.h"

// Two chain bases arrive in turn at an open window, which paints the next frame each time; the check
// (not timed) is given the turn, 0 or 1, and tells whether the window shows that base. Returns the
// number of turns the window got wrong; `rounds` holds the time of each arrival with its paint.
template <class Check>
int ChainArrivals(benchmark::State &state, FXChainClass &chain, int context, const QByteArray (&bases)[2],
    QWidget &window, BenchGoal::Rounds &rounds, Check &&shows)
{
    QImage target(window.size(), QImage::Format_ARGB32_Premultiplied);
    int turn = 0, wrong = 0;
    for (auto _ : state) {
        turn ^= 1;
        rounds.start();
        chain.SetChain(bases[turn], context);
        window.render(&target);
        rounds.stop();
        state.PauseTiming();
        wrong += !shows(turn);
        state.ResumeTiming();
    }
    return wrong;
}
