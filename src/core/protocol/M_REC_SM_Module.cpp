#include "M_REC_SM_Module.h"

#include "FIFOClass.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "app/OpenViews.h"
#include "librarian/Lib_Prg_Module.h"
#include "model/ObjProgramClass.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxProgClass.h"
#include "objects/Paste_Module_Layer.h"
#include "params/GEN_StrLayer_Module.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"

namespace M_REC_SM_Module {

namespace {

// The layer's effect and output parameters: a column showing one of them is refilled.
constexpr qint64 kMixParameters[] = {275, 277, 278, 279, 281, 282, 283, 290, 291, 292, 293, 323, 325, 326};

}  // namespace

void Start(const Request &request, ProgressView *view)
{
    Vyx_MIDI_Declarations_Module::Reset_FIFO();
    Vyx_MIDI_Declarations_Module::FIFO->StartRec(request.RecType, 0, request.ChanX, view);
}

void Cancel()
{
    if (FIFOClass *fifo = Vyx_MIDI_Declarations_Module::FIFO.get()) {
        fifo->RecType = 0;
        fifo->TIMR_ON = false;
        fifo->FON = false;
    }
}

QList<int> LMixColumns()
{
    QList<int> columns;
    for (int i = 0; i < int(GEN_StrLayer_Module::PARAMLAY.size()) && i < 5; ++i)
        for (qint64 p : kMixParameters)
            if (GEN_StrLayer_Module::PARAMLAY[i] == p)
                columns.append(i);
    return columns;
}

void Actions(const Request &request)
{
    Cancel();
    if (request.FunctionX == QLatin1String("LMix")) {
        if (VIEWS().IsOpen(OpenViews::LayMix))
            for (int column : LMixColumns())
                emit NOTIFY().layerMixerColumnChosen(column, int(GEN_StrLayer_Module::PARAMLAY[column]));
    } else if (request.FunctionX == QLatin1String("saveas")) {
        if (SaveAs)
            SaveAs(request.RecType, request.ChanX, request.PrNo);
    } else if (request.FunctionX == QLatin1String("RemLay")) {
        if (request.ChanX >= 0 && request.ChanX <= 15 && Program_Banks_Module::VyxEDIT[size_t(request.ChanX)])
            Paste_Module_Layer::DeleteLayer(*Program_Banks_Module::VyxEDIT[size_t(request.ChanX)], request.ChanX,
                                            request.LayerX);
    } else if (request.FunctionX == QLatin1String("AddLib")) {
        // The program as just read from the instrument, in its main category.
        if (request.ChanX >= 0 && request.ChanX <= 15
            && Program_Banks_Module::VyxEDIT[size_t(request.ChanX)]) {
            ObjProgramClass image;
            image.CopyFrom(Program_Banks_Module::VyxEDIT[size_t(request.ChanX)]->Render_Obj());
            Lib_Prg_Module::Add_Program_To_Lib(image, image.CatM());
        }
    } else if (request.FunctionX == QLatin1String("LoadToPrgLoader")) {
        // The arrangement window is not built yet.
        Diagnostics::log(QStringLiteral("deferred action %1 not built").arg(request.FunctionX));
    }
}

}  // namespace M_REC_SM_Module
