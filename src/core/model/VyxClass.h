#pragma once
#include <vector>

#include "ObjAlgClass.h"
#include "ObjFXChainClass.h"
#include "ObjFXPresetClass.h"
#include "ObjKeyMapClass.h"
#include "ObjPatIntClass.h"
#include "ObjPatShiftClass.h"
#include "ObjPatVelClass.h"
#include "ObjProgramClass.h"
#include "ObjSampleClass.h"
#include "ObjSetupClass.h"
#include "ObjSongClass.h"

// The object store: one image per object kind and ID. Entries are references into the store:
// changing what an accessor returns changes the store. An ID outside an array throws
// std::out_of_range, which ends the caller's event handler and leaves the store untouched.
class VyxClass
{
public:
    static constexpr int kStoreEntries = 5121;       // IDs 0-5120 for every kind but FX chains
    static constexpr int kChainEntries = 7001;       // IDs 0-7000

    VyxClass();

    ObjAlgClass &Alg(int id) { return alg_.at(id); }
    ObjPatIntClass &Patt_Int(int id) { return pattInt_.at(id); }
    ObjPatShiftClass &Patt_Shift(int id) { return pattShift_.at(id); }
    ObjPatVelClass &Patt_Vel(int id) { return pattVel_.at(id); }
    ObjProgramClass &Program(int id) { return program_.at(id); }
    ObjSetupClass &Setup(int id) { return setup_.at(id); }
    ObjSongClass &Song(int id) { return song_.at(id); }
    ObjFXChainClass &FXXChain(int id) { return fxChain_.at(id); }
    ObjSampleClass &Sample(int id) { return sample_.at(id); }
    ObjKeyMapClass &KeyMap(int id) { return keyMap_.at(id); }
    ObjFXPresetClass &FXpreset(int id) { return fxPreset_.at(id); }

    // Tells this store from every other one made in the run, a copy included: tables built from
    // one store are never read as another's.
    quint64 Serial() const { return serial_.value; }

private:
    struct StoreSerial
    {
        static quint64 next()
        {
            static quint64 last = 0;
            return ++last;
        }
        quint64 value = next();
        StoreSerial() = default;
        StoreSerial(const StoreSerial &) : value(next()) {}
        StoreSerial &operator=(const StoreSerial &)
        {
            value = next();
            return *this;
        }
    };
    StoreSerial serial_;

    std::vector<ObjAlgClass> alg_;
    std::vector<ObjPatIntClass> pattInt_;
    std::vector<ObjPatShiftClass> pattShift_;
    std::vector<ObjPatVelClass> pattVel_;
    std::vector<ObjProgramClass> program_;
    std::vector<ObjSetupClass> setup_;
    std::vector<ObjSongClass> song_;
    std::vector<ObjFXChainClass> fxChain_;
    std::vector<ObjSampleClass> sample_;
    std::vector<ObjKeyMapClass> keyMap_;
    std::vector<ObjFXPresetClass> fxPreset_;
};
