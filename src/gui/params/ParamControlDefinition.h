#pragma once

struct ParamDef;
struct ParamPlace;
class QmSVirPRGCont;

// Makes a drawn control from a definition row and a placement row with the control's three
// definition calls, bounds before parameters before look: the setup form (SetCont) for the
// setup and master domains, the program form (InitParams) for the others.
namespace ParamControlDefinition {

void Define(QmSVirPRGCont &control, int domain, const ParamDef &def, const ParamPlace &place);

}  // namespace ParamControlDefinition
