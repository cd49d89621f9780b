#include "ListCatalogues.h"

// Setup-wide names and their numbers in the setup page table. "Arp Sync" is offered as the
// common set's fifth row, so every name the map knows can be reached.
namespace ListCatalogues {

namespace {

constexpr Name kCommonSet[] = {
    { "Arp Global", 1020 },
    { "AUX FX Channel", 1022 },
    { "Mutes", 1016 },
    { "Qrn Channel", 1024 },
    { "Arp Sync", 1021 },
};
constexpr Name kSetupTempo[] = {
    { "Tempo", 1025 },
    { "Clock Source", 1026 },
};
constexpr Name kRibbonConfig[] = {
    { "Number of Sections", 1015 },
    { "Section 1 Position Mode", 1003 },
    { "Section 1 Spring ", 1004 },
    { "Section 1 Center", 1005 },
    { "Section 2 Position Mode", 1007 },
    { "Section 2 Spring ", 1008 },
    { "Section 2 Center", 1009 },
    { "Section 3 Position Mode", 1011 },
    { "Section 3 Spring ", 1012 },
    { "Section 3 Center", 1013 },
};
constexpr Name kEQCompressorMode[] = {
    { "Master or Setup", 2284 },
    { "EQ Compressor Order", 2282 },
    { "EQ Compressor Bypass", 2283 },
};
constexpr Group kSetupCommonGroups[] = {
    { "Common Set", "Common Set Parameter", kCommonSet },
    { "Setup Tempo", "Setup Tempo Parameter", kSetupTempo },
    { "Ribbon Configuration", "Ribbon Configuration Parameter", kRibbonConfig },
    { "Setup EQ and Compressor Mode", "EQ and Compressor Mode parameter", kEQCompressorMode },
};

}  // namespace

std::span<const Group> SetupCommonGroups()
{
    return kSetupCommonGroups;
}

}  // namespace ListCatalogues
