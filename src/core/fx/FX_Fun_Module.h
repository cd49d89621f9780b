#pragma once
#include <QString>
#include <QtGlobal>

// Texts of FX values.
namespace FX_Fun_Module {

// A gain step: -128 "OFF"; -127 to -96 whole decibels from -79.0 dB to -48.0 dB; above that half
// decibels (-47.5 dB at -95, 24.0 dB at 48). Always one decimal, a "-" for a loss, no sign for a
// gain, then " dB".
QString FXF_Gain(qint64 value);

}  // namespace FX_Fun_Module
