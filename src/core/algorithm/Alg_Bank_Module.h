#pragma once
#include <QtGlobal>

// What the algorithm bank window asks of a layer.
namespace Alg_Bank_Module {

// The range of the layer page's "Alg ID" value.
inline constexpr qint64 kFirstId = 1;
inline constexpr qint64 kLastId = 5120;

// Makes stored algorithm `id` the algorithm of a layer of a channel's program: the layer's
// parameter 300 takes it and goes to the instrument, which is asked for that algorithm object,
// the layer and the layer's algorithm again. An id outside the "Alg ID" range changes nothing:
// false.
bool ChooseAlgorithm(qint64 channel, qint64 layer, qint64 id);

// The algorithm a layer of a channel's program uses now (its parameter 300); 0 for none.
qint64 LayerAlgorithm(qint64 channel, qint64 layer);

}  // namespace Alg_Bank_Module
