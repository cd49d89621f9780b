#include "VyxClass.h"

VyxClass::VyxClass()
    : alg_(kStoreEntries), pattInt_(kStoreEntries), pattShift_(kStoreEntries), pattVel_(kStoreEntries),
      program_(kStoreEntries), setup_(kStoreEntries), song_(kStoreEntries), fxChain_(kChainEntries),
      sample_(kStoreEntries), keyMap_(kStoreEntries), fxPreset_(kStoreEntries)
{
    // The built-in key map every program can fall back on.
    KeyMap(0).CopyFrom(QByteArrayLiteral("HVA Sine              "));
}
