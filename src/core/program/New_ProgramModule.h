#pragma once
#include "OrganValues.h"
#include "ProgramCommonValues.h"
#include "SharedLayout.h"

// The program pages in the core: the common and organ values of each channel's program, the
// layout of the shared controls; the definition tables in ProgramCommonDefinitions.h (701),
// OrganDefinitions.h (707) and LayerDefinitions.h (709), the domains in ProgramDomains.h and
// LayerDomain.h. The drawn controls that show them are the GUI's (params/ProgramControlTables.h).
