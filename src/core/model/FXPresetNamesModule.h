#pragma once
#include <QByteArray>

// Names of the FX presets of the object store, for the boxes of FX chains.
namespace FXPresetNamesModule {

// The name of FX preset id in the object store; empty for an id the store does not have.
QByteArray FXPresetName(int id);

}  // namespace FXPresetNamesModule
