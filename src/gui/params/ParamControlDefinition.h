#pragma once

struct ParamDef;
struct ParamPlace;
class QmSVirPRGCont;

// Makes a drawn control from a definition row and a placement row with the control's three
// definition calls, bounds before parameters before look. The parameters take the setup form
// (SetCont) in the setup and master domains and the program form (InitParams) in the others.
// A table routine that defines now and places later (the setup tables and their page placers)
// calls the parts on their own, always Bounds before Look.
namespace ParamControlDefinition {

void Define(QmSVirPRGCont &control, int domain, const ParamDef &def, const ParamPlace &place);

void Params(QmSVirPRGCont &control, int domain, const ParamDef &def);
void Bounds(QmSVirPRGCont &control, const ParamDef &def, const ParamPlace &place);
void Look(QmSVirPRGCont &control, const ParamDef &def, const ParamPlace &place);

}  // namespace ParamControlDefinition
