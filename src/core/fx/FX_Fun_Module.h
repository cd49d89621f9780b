#pragma once
#include <QString>
#include <QtGlobal>

// Value texts of the FX parameters that other pages share.
namespace FX_Fun_Module {

// A gain on the FX gain scale: -128 is off, -127 to -96 whole decibels from -79 to -48, above that
// half decibels (value / 2) up to 24 dB; always one decimal and " dB".
QString FXF_Gain(qint64 value);

}  // namespace FX_Fun_Module
