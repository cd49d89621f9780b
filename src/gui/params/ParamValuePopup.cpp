#include "ParamValuePopup.h"

#include <QApplication>

#include "app/Diagnostics.h"
#include "controls/Cnt_POP.h"
#include "controls/SingleWindows.h"
#include "controls/ValuePopup.h"
#include "params/ControlValueList.h"
#include "params/LastEditorWindow.h"
#include "params/QmSVirPRGCont.h"

namespace ParamValuePopup {

void Install()
{
    SingleWindows::AddUndo([] { ::Cnt_POP::Show_Me = nullptr; });
    ::Cnt_POP::Show_Me = [](QmSVirPRGCont &control, qint64 c1, qint64 c2, qint64 value, qint64 screenX,
                             qint64 screenY, qint64 width) {
        ValueList list;
        const bool built = ControlValueList(control, c1, value, list);
        QmSVirPRGCont *target = &control;
        std::weak_ptr<const int> alive = control.Alive();
        // The picker stands over the window that shows the control, not whichever is active, and
        // gives the front back to the editor window activated last.
        QWidget *shown = control.Host ? control.Host->window() : QApplication::activeWindow();
        ValuePopup::Cnt_POP().open(
            built, list,
            [target, alive, c1, c2](qint64 v) {
                if (alive.expired())
                    Diagnostics::log(QStringLiteral("value picked for a control that is gone"));
                else
                    target->PutValue(c1, c2, v);
            },
            QRect(int(screenX), int(screenY), int(width), 20), New_ProgramModule::PickerReturnWindow(shown),
            shown);
    };
}

}  // namespace ParamValuePopup
