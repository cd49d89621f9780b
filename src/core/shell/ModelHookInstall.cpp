/*
 * Registers the feature areas' objects under the interfaces that ModelHooks declares, so the model
 * can call upward while knowing only those interfaces.
 */
#include "ModelHookInstall.h"

#include "algorithm/ALg_DSPModule.h"
#include "algorithm/DiagramShown.h"
#include "app/ViewRegistry.h"
#include "listmode/SpokenTextsShown.h"
#include "model/ModelHooks.h"
#include "program/ProgramPagesShown.h"
#include "protocol/ReceiveDispatch.h"
#include "setup/SetupPagesShown.h"
#include "vpt/ModToVP_Lookup.h"
#include "vpt/ParameterTablesShown.h"

namespace ModelHookInstall {

void InstallModelHooks()
{
    // The receive dispatcher serves two roles: InstallCoreHandlers later registers the same object
    // as the receiver of SysEx messages.
    ViewRegistry::Install<ModelHooks::CommonEcho>(ReceiveDispatch::Instance());
    ViewRegistry::Install<ModelHooks::ProgramPages>(ProgramPagesShown::Instance());
    ViewRegistry::Install<ModelHooks::ParameterTables>(ParameterTablesShown::Instance());
    ViewRegistry::Install<ModelHooks::SetupPages>(SetupPagesShown::Instance());
    ViewRegistry::Install<ModelHooks::SpokenTexts>(SpokenTextsShown::Instance());
    ViewRegistry::Install<ModelHooks::DiagramSource>(DiagramShown::Instance());
}

}  // namespace ModelHookInstall
