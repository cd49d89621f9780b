#pragma once
#include <array>

class VyxClass;
class MasterClass;
class FXChainClass;

// The editor's current selection and the single instances of the model, for the whole run.
// Objects of other areas are held by pointer so that this module depends on none of them;
// the model's start-up creates them.
namespace Declaration_Module {

inline int CUR_CHANNEL = 0;                 // 0-15: the channel whose program edit buffer the editors show
inline int CUR_LAYER = 0;                   // 0-32
inline int CUR_Zone = 0;                    // 0-15
inline std::array<int, 17> CUR_Prg{};       // program ID per channel 0-15; element 16 stays 0
inline int CUR_SetNo = 0;                   // current setup ID
inline int MSC_channel = 0;                 // channel byte (1-16) of a newly inserted zone
inline std::array<bool, 16> Qrn_MODE{};     // per channel: the program is a tonewheel-organ program

inline VyxClass *VyxOBJ = nullptr;          // the object store
inline MasterClass *VyxMASTER = nullptr;    // the master settings buffer
inline constexpr int kChainBuffers = 501;
inline std::array<FXChainClass *, kChainBuffers> VyxChain{};  // FX chain edit buffers by chain context

}  // namespace Declaration_Module
