#include "SetupFXWindows.h"

#include "app/Notify.h"
#include "controls/SingleWindows.h"
#include "setup/SetupEQCOMP.h"
#include "setup/Setup_AFX.h"

namespace SetupFXWindows {

namespace {

void bringUp(QWidget &window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace

void Install()
{
    ShowEQComp = [] { bringUp(SetupEQCOMP()); };
    ShowAFX = [] { bringUp(Setup_AFX()); };
    // An EQ or compressor edit reaches its window through the accessor: with none there it makes
    // one, hidden, which from then on shows the blocks that come.
    const QMetaObject::Connection edits
        = QObject::connect(&NOTIFY(), &Notify::setupEQChanged, [] { SetupEQCOMP(); });
    SingleWindows::AddUndo([edits] {
        QObject::disconnect(edits);
        ShowEQComp = nullptr;
        ShowAFX = nullptr;
    });
}

}  // namespace SetupFXWindows
