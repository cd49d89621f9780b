#include "LibrarianAreaHandlers.h"

#include "Lib_Prg_Module.h"
#include "PrgLibrarian.h"
#include "app/ViewRegistry.h"
#include "model/ObjProgramClass.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxProgClass.h"
#include "protocol/M_REC_SM_Module.h"

namespace LibrarianAreaHandlers {

namespace {

class AddToLibrary : public M_REC_SM_Module::AddLibAction
{
public:
    void Run(const M_REC_SM_Module::Request &request) override
    {
        // The program as just read from the instrument, in its main category.
        if (request.ChanX < 0 || request.ChanX > 15 || !Program_Banks_Module::VyxEDIT[size_t(request.ChanX)])
            return;
        ObjProgramClass image;
        image.CopyFrom(Program_Banks_Module::VyxEDIT[size_t(request.ChanX)]->Render_Obj());
        // A category byte the library does not show files the program under category 0.
        Lib_Prg_Module::Add_Program_To_Lib(image, PrgLibrarian::ShownCategory(image.CatM()));
    }
};

}  // namespace

void Install()
{
    static AddToLibrary addToLibrary;
    ViewRegistry::Install<M_REC_SM_Module::AddLibAction>(addToLibrary);
}

}  // namespace LibrarianAreaHandlers
