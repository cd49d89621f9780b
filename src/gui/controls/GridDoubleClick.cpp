#include "GridDoubleClick.h"

#include <QObject>

#include "GuiState.h"
#include "app/Notify.h"
#include "protocol/ClockWin.h"

namespace GridDoubleClick {

void Open()
{
    // The timer's end is told by the core; the window listens from its first opening on.
    static const QMetaObject::Connection ended
        = QObject::connect(&NOTIFY(), &Notify::doubleClickWindowEnded, [] { Close(); });
    GuiState::Double_Click_ON = true;
    ClockWin().TW_Cancel_DnlCick().start();
}

void Close()
{
    GuiState::Double_Click_ON = false;
}

}  // namespace GridDoubleClick
