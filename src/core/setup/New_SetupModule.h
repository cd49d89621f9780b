#pragma once
#include <QtGlobal>
#include <array>

// The setup page table, as far as the parameter senders read it: the parameter-message address
// of each setup parameter's control. The setup pages fill it when they define their controls.
namespace New_SetupModule {

struct QmSVirPRGCont
{
    bool defined = false;  // the setup pages define a control under this number
    qint64 NRPN_s = 0;     // segment
    qint64 NRPN_i = 0;     // instance
    qint64 NRPN_p = 0;     // page
};

inline constexpr int kParameters = 4000;
inline std::array<QmSVirPRGCont, kParameters> STPPAR{};

}  // namespace New_SetupModule
